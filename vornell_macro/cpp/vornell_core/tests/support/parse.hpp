#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "vornell/syntax/parse.hpp"
#include "vornell/tokens/lexer.hpp"

namespace vornell::test {

// Rust text lexed at the call site, for tests that do not look at positions.
inline tokens::TokenStream lex(std::string_view text) {
  auto lexed = tokens::lex_at(text);
  if (auto* failure = std::get_if<tokens::LexError>(&lexed)) throw std::runtime_error(failure->message);
  return std::get<tokens::TokenStream>(std::move(lexed));
}

// All of `stream` parsed by `parser` (a syntax-layer parse function); throws when it fails.
template <class F>
auto parse_with(const tokens::TokenStream& stream, F&& parser) {
  auto parsed = syntax::parse_all(stream, [&](syntax::ParseStream& input) { return parser(input); });
  if (!parsed) throw std::runtime_error("does not parse: " + parsed.error().message());
  return std::move(parsed).value();
}

template <class F>
auto parse_text(std::string_view text, F&& parser) {
  return parse_with(lex(text), std::forward<F>(parser));
}

}  // namespace vornell::test
