#pragma once

#include <cstdint>
#include <vector>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::fuzz {

// Copies an identifier, punct or literal record, span included, into `out`.
void push_leaf(tokens::TokenStreamBuilder& out, const tokens::detail::Buffer& buffer,
               const tokens::detail::Record& record);

// The span handles that a stream's tokens carry, sorted, without repeats.
std::vector<std::uint32_t> handles_of(const tokens::TokenStream& stream);

}  // namespace vornell::fuzz
