#pragma once

// Parsing Rust text as one expression for the expression tests: what it prints back to, its
// kind and span, or the error with its position.
#include <string>
#include <string_view>
#include <variant>

#include "vornell/syntax/expr.hpp"
#include "vornell/syntax/nesting.hpp"
#include "vornell/syntax/print.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"
#include "vornell/tokens/source_map.hpp"

namespace vornell::syntax::expr_test {

using Parser = ParseResult<ExprPtr> (*)(ParseStream&);

struct Outcome {
  ExprPtr expr;          // null on failure
  std::string printed;   // canonical text of the printed expression
  std::string input;     // canonical text of the lexed input
  bool same_tokens = false;  // printing gave back the input tokens, spans included
  std::string error;     // the first message, on failure
  std::string error_at;  // "line:col" of the error's start
};

// "line:col" of where a span starts.
inline std::string start_of(const tokens::SourceMap& map, Span span) {
  auto at = map.start_of(span);
  return std::to_string(at.line) + ":" + std::to_string(at.column);
}

// "line:col-line:col" of a whole span.
inline std::string range_of(const tokens::SourceMap& map, Span span) {
  auto end = map.end_of(span);
  return start_of(map, span) + "-" + std::to_string(end.line) + ":" + std::to_string(end.column);
}

// Holds the source map, so that spans of the result can still be located.
class Fixture {
 public:
  // On a stack sized for the nesting limit, as the hosts run the core.
  Outcome parse(std::string_view source, Parser parser = &parse_expr) {
    return with_nesting_stack([&] { return parse_here(source, parser); });
  }

  std::string span(const ExprPtr& expr) const { return range_of(map_, span_of(expr)); }
  const tokens::SourceMap& map() const { return map_; }

 private:
  Outcome parse_here(std::string_view source, Parser parser) {
    Outcome outcome;
    auto file = map_.add_file("test.rs", std::string(source));
    auto lexed = tokens::lex(map_, file);
    if (auto* failure = std::get_if<tokens::LexError>(&lexed)) {
      outcome.error = "lex error: " + failure->message;
      return outcome;
    }
    const auto& stream = std::get<tokens::TokenStream>(lexed);
    outcome.input = tokens::to_string(stream);
    auto result = parse_all(stream, parser);
    if (!result) {
      outcome.error = result.error().message();
      outcome.error_at = start_of(map_, result.error().span());
      return outcome;
    }
    outcome.expr = *result;
    auto printed = to_token_stream(*outcome.expr);
    outcome.printed = tokens::to_string(printed);
    outcome.same_tokens = tokens::tokens_equal(printed, stream, true);
    return outcome;
  }

  tokens::SourceMap map_;
};

}  // namespace vornell::syntax::expr_test
