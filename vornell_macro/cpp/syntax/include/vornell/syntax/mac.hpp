#pragma once

#include "vornell/syntax/parse.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/syntax/token.hpp"
#include <utility>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::syntax {

// `path!(...)`, `path![...]` or `path!{...}`; the tokens inside stay unparsed.
struct Macro {
  Path path;
  Not bang;
  MacroDelimiter delimiter;
  tokens::TokenStream tokens;
};

// The delimited group after `path!`.
ParseResult<Macro> parse_macro_after_path(Path path, ParseStream& input);

void to_tokens(const Macro& mac, tokens::TokenStreamBuilder& out);
Span span_of(const Macro& mac) noexcept;

// Parses the group at the current position as a macro or meta-list delimiter and its contents
// ("expected delimiter" otherwise).
ParseResult<std::pair<MacroDelimiter, tokens::TokenStream>> parse_macro_delimited(ParseStream& input);
// Writes the delimiter around `inner`.
void delimited_to_tokens(const MacroDelimiter& delimiter, const tokens::TokenStream& inner,
                         tokens::TokenStreamBuilder& out);

}  // namespace vornell::syntax
