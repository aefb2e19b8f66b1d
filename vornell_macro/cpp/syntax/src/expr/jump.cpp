// `break`, `continue`, `return`, `yield` and `become`.
#include <utility>

#include "parser.hpp"

namespace vornell::syntax::expr_parser {
namespace {

// The value after `return` or `yield`, when one follows.
ParseResult<ExprPtr> optional_value(ParseStream& input) {
  // A null pointer in a successful result means that no value was written, as in `return;`, which
  // callers must tell from an error.
  if (!peek_expr(input)) return ExprPtr();
  return parse_expr(input);
}

}  // namespace

ParseResult<ExprPtr> expr_break(ParseStream& input, AllowStruct allow) {
  auto break_kw = input.parse_keyword("break");
  if (!break_kw) return std::move(break_kw).error();
  // `break 'a: loop {}` would break with a labeled loop as its value: Rust asks for parentheses.
  if (input.peek_lifetime() && input.peek_punct(':', 2)) {
    Span apostrophe = input.span();
    // The labeled expression is parsed only to find its end, so that the error covers all of it.
    // If it is malformed itself, that error is returned instead.
    auto value = parse_expr(input);
    if (!value) return value;
    return Error(apostrophe.join(input.prev_span()), "parentheses required");
  }
  std::optional<Lifetime> label;
  if (input.peek_lifetime()) {
    auto lifetime = parse_lifetime(input);
    if (!lifetime) return std::move(lifetime).error();
    label = std::move(*lifetime);
  }
  ExprPtr value;
  // Where struct literals are barred, a `{` belongs to the enclosing construct: in `while break
  // {}` the braces are the loop body, and the break has no value.
  if (peek_expr(input) && (allow == AllowStruct::Yes || !input.peek_group(Delimiter::Brace))) {
    auto parsed = parse_expr(input);
    if (!parsed) return parsed;
    value = std::move(*parsed);
  }
  return finish(ExprBreak{*break_kw, std::move(label), std::move(value)}, break_kw->span);
}

ParseResult<ExprPtr> expr_continue(ParseStream& input) {
  auto continue_kw = input.parse_keyword("continue");
  if (!continue_kw) return std::move(continue_kw).error();
  std::optional<Lifetime> label;
  if (input.peek_lifetime()) {
    auto lifetime = parse_lifetime(input);
    if (!lifetime) return std::move(lifetime).error();
    label = std::move(*lifetime);
  }
  // No value is ever read after `continue`, so the node has no expression child and needs no
  // finish.
  return make_node(ExprContinue{*continue_kw, std::move(label)});
}

ParseResult<ExprPtr> expr_return(ParseStream& input) {
  auto return_kw = input.parse_keyword("return");
  if (!return_kw) return std::move(return_kw).error();
  auto value = optional_value(input);
  if (!value) return value;
  return finish(ExprReturn{*return_kw, std::move(*value)}, return_kw->span);
}

ParseResult<ExprPtr> expr_yield(ParseStream& input) {
  auto yield_kw = input.parse_keyword("yield");
  if (!yield_kw) return std::move(yield_kw).error();
  auto value = optional_value(input);
  if (!value) return value;
  return finish(ExprYield{*yield_kw, std::move(*value)}, yield_kw->span);
}

// `become f()`: an unstable tail call, kept as tokens.
ParseResult<ExprPtr> expr_become(ParseStream& input) {
  // Taken before the keyword is skipped, so that the saved tokens include it.
  std::uint32_t begin = input.position();
  // Skips the current token without checking it, so the caller must already have seen `become`.
  input.advance();
  auto value = parse_expr(input);
  if (!value) return value;
  // The operand was parsed to check it and to find where it ends; its tree is dropped and only the
  // tokens are kept.
  return make_node(Verbatim{tokens_since(input, begin)});
}

}  // namespace vornell::syntax::expr_parser
