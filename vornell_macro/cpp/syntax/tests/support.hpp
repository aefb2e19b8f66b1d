#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "vornell/syntax/syntax.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"
#include "vornell/tokens/source_map.hpp"

namespace vornell::syntax::test {

// Rust text lexed into a source map, so that spans can be shown as line:col.
struct Source {
  std::shared_ptr<tokens::SourceMap> map = std::make_shared<tokens::SourceMap>();
  tokens::TokenStream tokens;

  explicit Source(std::string_view text) {
    auto file = map->add_file("test.rs", std::string(text));
    auto lexed = tokens::lex(*map, file);
    if (auto* error = std::get_if<tokens::LexError>(&lexed)) {
      ADD_FAILURE() << "lex error: " << error->message;
    } else {
      tokens = std::get<tokens::TokenStream>(std::move(lexed));
    }
  }

  // "line:col" of the start of `span`.
  std::string start(Span span) const {
    auto loc = map->start_of(span);
    return std::to_string(loc.line) + ":" + std::to_string(loc.column);
  }
  // "line:col" of the end of `span`.
  std::string end(Span span) const {
    auto loc = map->end_of(span);
    return std::to_string(loc.line) + ":" + std::to_string(loc.column);
  }
  // "line:col-line:col"
  std::string range(Span span) const { return start(span) + "-" + end(span); }
  // "MESSAGE at line:col"
  std::string describe(const Error& error) const { return error.message() + " at " + start(error.span()); }
};

// The canonical text of `text` after one lex, for comparing printed nodes.
inline std::string canonical(std::string_view text) {
  auto lexed = tokens::lex_at(text);
  if (auto* error = std::get_if<tokens::LexError>(&lexed)) return "lex error: " + error->message;
  return tokens::to_string(std::get<tokens::TokenStream>(lexed));
}

// Parses all of `source` with `parser`.
template <class F>
auto parse_source(const Source& source, F&& parser) {
  return parse_all(source.tokens, std::forward<F>(parser));
}

}  // namespace vornell::syntax::test
