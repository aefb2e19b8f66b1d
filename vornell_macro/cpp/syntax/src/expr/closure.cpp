// Closures: `|a, b: T| body`, `move || x`, `async move |x| -> T { .. }`, `for<'a> |x: &'a T| x`.
#include <utility>

#include "parser.hpp"

namespace vornell::syntax::expr_parser {
namespace {

// The result of parse_keyword is dereferenced without a check, relying on the peek for the same
// keyword just before it.
std::optional<Keyword> optional_keyword(ParseStream& input, std::string_view keyword) {
  if (!input.peek_keyword(keyword)) return std::nullopt;
  return *input.parse_keyword(keyword);
}

ParseResult<ClosureParam> parse_closure_param(ParseStream& input) {
  auto attrs = parse_outer_attributes(input);
  if (!attrs) return std::move(attrs).error();
  auto pat = parse_pat(input, PatContext::ClosureParam);
  if (!pat) return std::move(pat).error();
  // A parameter without `:` keeps this empty colon and null type, which is how an untyped
  // parameter is told from a typed one.
  ClosureParam param{std::move(*attrs), std::move(*pat), std::nullopt, nullptr};
  if (input.peek_punct(':')) {
    param.colon = *input.parse_op<Colon>();
    auto ty = parse_type(input);
    if (!ty) return std::move(ty).error();
    param.ty = std::move(*ty);
  }
  return param;
}

// Stops in front of the closing `|` and leaves it for expr_closure. A trailing comma is accepted:
// after `|a, b,` the loop condition sees the `|` and ends.
ParseStatus parse_closure_params(ParseStream& input, Punctuated<ClosureParam, Comma>& inputs) {
  // For `|| x` the caller has taken the first `|`, so the second one ends the loop before any
  // parameter is read.
  while (!input.peek_punct('|')) {
    auto param = parse_closure_param(input);
    if (!param) return std::move(param).error();
    inputs.push_value(std::move(*param));
    if (input.peek_punct('|')) break;
    auto comma = input.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    inputs.push_punct(*comma);
  }
  return Unit{};
}

// With a return type the body must be a block: `|x| -> u8 { x }`.
ParseStatus parse_closure_body(ParseStream& input, ExprClosure& closure, AllowStruct allow) {
  if (!input.peek_op<RArrow>()) {
    // The struct restriction is handed on because an unbraced body runs to the end of the closure:
    // in a condition, a `{` after it must stay available for the enclosing block.
    auto body = ambiguous_expr(input, allow);
    if (!body) return std::move(body).error();
    closure.body = std::move(*body);
    return Unit{};
  }
  closure.output.arrow = *input.parse_op<RArrow>();
  auto ty = parse_type(input);
  if (!ty) return std::move(ty).error();
  closure.output.ty = std::move(*ty);
  auto block = parse_block(input);
  if (!block) return std::move(block).error();
  // The block becomes an unlabeled block expression, so `body` has one type whether or not a
  // return type was written.
  closure.body = make_node(ExprBlock{std::nullopt, std::move(*block)});
  return Unit{};
}

}  // namespace

// Looks ahead without consuming and never tests offset 0, so the caller must already have seen
// `for` there. It tells the binder of `for<'a> |x| x` from a loop whose pattern starts with `<`.
bool peek_closure_lifetimes(const ParseStream& input) noexcept {
  if (!input.peek_punct('<', 1)) return false;
  // `for<>`, an attribute on the first parameter, or a `const` parameter settles the question at
  // once.
  if (input.peek_punct('>', 2) || input.peek_punct('#', 2) || input.peek_keyword("const", 2)) return true;
  std::size_t after = 0;
  if (input.peek_lifetime(2)) {
    // A lifetime fills two positions, the apostrophe and the name, so the token after it is at 2 +
    // 2 = 4; after a plain identifier it is at 3.
    after = 4;
  } else if (input.peek_ident(2)) {
    after = 3;
  } else {
    return false;
  }
  // These are the tokens that can follow a generic parameter's name. `::` is ruled out because
  // `<T::X ...` is a path inside a qualified type, not a bound on `T`.
  return input.peek_punct('>', after) || input.peek_punct(',', after) || input.peek_punct('=', after) ||
         (input.peek_punct(':', after) && !input.peek_op<PathSep>(after));
}

// The modifiers are read in the fixed order `const`, `static`, `async`, `move`. One that is out of
// order is left in the stream, and the parse of the opening `|` then fails on it.
ParseResult<ExprPtr> expr_closure(ParseStream& input, AllowStruct allow) {
  auto lifetimes = parse_bound_lifetimes_opt(input);
  if (!lifetimes) return std::move(lifetimes).error();
  ExprClosure closure;
  closure.lifetimes = std::move(*lifetimes);
  closure.const_kw = optional_keyword(input, "const");
  closure.static_kw = optional_keyword(input, "static");
  closure.async_kw = optional_keyword(input, "async");
  closure.move_kw = optional_keyword(input, "move");
  auto or1 = input.parse_op<Or>();
  if (!or1) return std::move(or1).error();
  closure.or1 = *or1;
  if (auto params = parse_closure_params(input, closure.inputs); !params) return std::move(params).error();
  auto or2 = input.parse_op<Or>();
  if (!or2) return std::move(or2).error();
  closure.or2 = *or2;
  if (auto body = parse_closure_body(input, closure, allow); !body) return std::move(body).error();
  // Copied out before the call, since argument evaluation order is unspecified and the closure is
  // moved from in the same call.
  Span at = closure.or1.span();
  return finish(std::move(closure), at);
}

}  // namespace vornell::syntax::expr_parser
