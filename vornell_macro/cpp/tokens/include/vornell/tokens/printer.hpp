#pragma once

#include <string>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::tokens {

// The one canonical text of a stream: single spaces between tokens, none after a joint punct,
// groups with their delimiters. An invisible group prints as `/*«*/ ... /*»*/`, visible in tests
// and lexing back as its contents.
std::string to_string(const TokenStream& stream);
std::string to_string(const TokenTree& tree);

}  // namespace vornell::tokens
