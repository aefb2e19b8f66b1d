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

// Rust's token grammar as the compiler's procedural-macro interface reports it (2021 edition
// rules: an identifier directly followed by `#`, `"` or `'` is an unknown prefix). Doc comments
// become `#` (`!` for inner ones) and a bracket group `[doc = "TEXT"]`, every token at the
// comment's span; a punct is joint exactly when the next token is a punct. The error is the first
// one found, with its message and the span of the offending text.

// Lexes `file` of `map`; every token gets a handle of its own in the map (the tokens of a doc
// comment and the two of a lifetime share one). A byte order mark at the start is skipped.
LexResult lex(SourceMap& map, SourceMap::FileId file);

// Lexes text with every token at `span` (a string literal's value, a quote template).
LexResult lex_at(std::string_view text, Span span = Span::call_site());

}  // namespace vornell::tokens
