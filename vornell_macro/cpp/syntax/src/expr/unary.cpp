// Prefix forms: outer attributes, `&`, `&mut`, `&raw const`, `&raw mut`, `*`, `!`, `-`.
#include <utility>

#include "parser.hpp"

namespace vornell::syntax::expr_parser {
namespace {

ParseResult<ExprPtr> reference_expr(ParseStream& input, std::vector<Attribute> attrs, AllowStruct allow) {
  auto and_token = input.parse_op<And>();
  if (!and_token) return std::move(and_token).error();
  std::optional<Keyword> raw_kw;
  // `raw` is also an ordinary name, so `&raw` and `&raw.x` borrow a variable. It counts as an
  // operator only when `mut` or `const` comes right after it.
  if (input.peek_keyword("raw") && (input.peek_keyword("mut", 1) || input.peek_keyword("const", 1))) {
    raw_kw = *input.parse_keyword("raw");
  }
  std::optional<Keyword> mut_kw;
  if (input.peek_keyword("mut")) mut_kw = *input.parse_keyword("mut");
  std::optional<Keyword> const_kw;
  // With `raw` read and no `mut` found, the lookahead above guarantees that `const` is next, so
  // the dereference holds.
  if (raw_kw && !mut_kw) const_kw = *input.parse_keyword("const");
  // The operand is again a unary expression: `&-x` nests, while `&a + b` leaves the `+ b` to the
  // caller.
  auto operand = unary_expr(input, allow);
  if (!operand) return operand;
  if (raw_kw) {
    ExprRawAddr raw{*and_token, *raw_kw, mut_kw.has_value(), mut_kw ? *mut_kw : *const_kw, std::move(*operand)};
    return finish(std::move(raw), and_token->span(), std::move(attrs));
  }
  ExprReference reference{*and_token, mut_kw, std::move(*operand)};
  return finish(std::move(reference), and_token->span(), std::move(attrs));
}

// The prefix operator at the current position, which the caller has seen.
template <class OpT>
UnOp take_unop(ParseStream& input, UnOpKind kind) {
  // Dereferenced without a check, so the caller must have peeked exactly this operator.
  OpT token = *input.parse_op<OpT>();
  return UnOp{kind, token.span(), token.spacing};
}

ParseResult<ExprPtr> prefix_op_expr(ParseStream& input, std::vector<Attribute> attrs, AllowStruct allow) {
  // The last case takes `-` without testing for it, as unary_expr only calls this on `*`, `!` or
  // `-`. Trailers bind tighter than the prefix: `-x.f()` negates the result of the call.
  UnOp op = input.peek_punct('*')   ? take_unop<Star>(input, UnOpKind::Deref)
             : input.peek_punct('!') ? take_unop<Not>(input, UnOpKind::LogicalNot)
                                     : take_unop<Minus>(input, UnOpKind::Neg);
  auto operand = unary_expr(input, allow);
  if (!operand) return operand;
  return finish(ExprUnary{op, std::move(*operand)}, op.span, std::move(attrs));
}

}  // namespace

// Outer attributes in front of an expression; a `#` inside invisible delimiters is not one.
ParseResult<std::vector<Attribute>> expr_attrs(ParseStream& input) {
  if (input.peek_group(Delimiter::None) || !input.peek_punct('#')) return std::vector<Attribute>{};
  return parse_outer_attributes(input);
}

ParseResult<ExprPtr> unary_expr(ParseStream& input, AllowStruct allow) {
  // Every nested prefix operator passes through here again, so a long run such as `!!!!x` ends in
  // an error once the depth limit is reached, instead of using up the stack.
  DepthGuard guard(input);
  if (!guard) return guard.error();
  // Taken before the attributes are read, so that trailer_expr can include them in verbatim
  // tokens.
  std::uint32_t begin = input.position();
  auto attrs = expr_attrs(input);
  if (!attrs) return std::move(attrs).error();
  // Must come before the operator tests. An expression a macro substituted may start with `-`
  // inside its invisible delimiters, and it has to stay one unit that trailers apply to as a
  // whole.
  if (input.peek_group(Delimiter::None)) return trailer_expr(input, begin, std::move(*attrs), allow);
  if (input.peek_punct('&')) return reference_expr(input, std::move(*attrs), allow);
  if (input.peek_punct('*') || input.peek_punct('!') || input.peek_punct('-')) {
    return prefix_op_expr(input, std::move(*attrs), allow);
  }
  return trailer_expr(input, begin, std::move(*attrs), allow);
}

}  // namespace vornell::syntax::expr_parser
