#pragma once

#include <cstdint>
#include <vector>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::fuzz {

// Copies an identifier, punct or literal record, span included, into `out`.
void push_leaf(tokens::TokenStreamBuilder& out, const tokens::detail::Buffer& buffer,
               const tokens::detail::Record& record);

// The locations that a stream's span handles name (the mixed-site flag taken off), sorted,
// without repeats: a derive may pass an input handle on with the flag set or not.
std::vector<std::uint32_t> handles_of(const tokens::TokenStream& stream);

}  // namespace vornell::fuzz
