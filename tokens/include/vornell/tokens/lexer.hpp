#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "vornell/tokens/source_map.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::tokens {

struct LexError {
  std::string message;
  Span span;
};

// A stream, or the first lex error.
using LexResult = std::variant<TokenStream, LexError>;

// Lexes `file` of `map`; every token gets a handle of its own in the map.
LexResult lex(SourceMap& map, SourceMap::FileId file);

// Lexes text with every token at `span` (a string literal's value, a quote template).
LexResult lex_at(std::string_view text, Span span = Span::call_site());

}  // namespace vornell::tokens
