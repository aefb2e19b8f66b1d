#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::expand {

using EntryPoint = std::function<tokens::TokenStream(const tokens::TokenStream&)>;
// Derive name to entry point.
using EntryTable = std::map<std::string, EntryPoint>;

// The seven entry points of the plug-in.
const EntryTable& plugin_entries();

// Exit codes.
inline constexpr int kExpanded = 0;
inline constexpr int kCompileErrors = 1;
inline constexpr int kUsage = 2;
// A file that cannot be read, or output that cannot be written.
inline constexpr int kCannotReadOrWrite = 2;
inline constexpr int kPanicked = 101;

// `vornell-expand [--tokens] [FILE]` with `args` the words after the program name: reads FILE (or
// `in`), expands the item that derives one of ours, writes the generated tokens to `out` and the
// compile errors, panics and usage problems to `err`, and flushes `out`. Returns the exit code.
int run(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
        const EntryTable& entries = plugin_entries());

}  // namespace vornell::expand
