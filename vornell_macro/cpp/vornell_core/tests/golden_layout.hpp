#pragma once

#include <string>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::derive_test {

// The tokens laid out for reading, as golden files record them: one statement or entry of a
// braced block per line. It lexes back to the same tokens.
std::string pretty(const tokens::TokenStream& stream);

}  // namespace vornell::derive_test
