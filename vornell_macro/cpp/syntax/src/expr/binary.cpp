// Binary operators by precedence climbing, assignment, ranges and casts.
#include <array>
#include <utility>

#include "parser.hpp"

namespace vornell::syntax {
namespace expr_parser {
namespace {

// One row of the operator table: the spelling to look for and the kind it stands for.
struct BinOpSpelling {
  std::string_view text;
  BinOpKind kind;
};

// Longest operators first, so that `<<=` is not read as `<` and `&&` not as `&`.
constexpr std::array<BinOpSpelling, 28> kBinOps{{
    {"+=", BinOpKind::AddAssign}, {"-=", BinOpKind::SubAssign}, {"*=", BinOpKind::MulAssign},
    {"/=", BinOpKind::DivAssign}, {"%=", BinOpKind::RemAssign}, {"^=", BinOpKind::BitXorAssign},
    {"&=", BinOpKind::BitAndAssign}, {"|=", BinOpKind::BitOrAssign}, {"<<=", BinOpKind::ShlAssign},
    {">>=", BinOpKind::ShrAssign}, {"&&", BinOpKind::LogicalAnd}, {"||", BinOpKind::LogicalOr},
    {"<<", BinOpKind::Shl}, {">>", BinOpKind::Shr}, {"==", BinOpKind::Equal},
    {"<=", BinOpKind::LessEq}, {"!=", BinOpKind::NotEqual}, {">=", BinOpKind::GreaterEq},
    {"+", BinOpKind::Add}, {"-", BinOpKind::Sub}, {"*", BinOpKind::Mul},
    {"/", BinOpKind::Div}, {"%", BinOpKind::Rem}, {"^", BinOpKind::BitXor},
    {"&", BinOpKind::BitAnd}, {"|", BinOpKind::BitOr}, {"<", BinOpKind::Less},
    {">", BinOpKind::Greater},
}};

// The first character of every binary operator.
constexpr std::string_view kOperatorChars = "+-*/%^&|<>=!";

// Returns the operator character at the cursor, or 0 when there is none. `peek_binop` uses it to
// give up early and to skip table rows that start differently.
char peek_operator_char(const ParseStream& input) noexcept {
  for (char ch : kOperatorChars) {
    if (input.peek_punct(ch)) return ch;
  }
  return 0;
}

// Leaves `=>` alone, so the guard of a match arm ends at its arrow. `==` is not excluded here;
// both callers try `peek_binop` first, which takes it.
bool peek_assign_eq(const ParseStream& input) noexcept {
  return input.peek_punct('=') && !input.peek_op<FatArrow>();
}

// A comparison may not take another comparison as its left operand: `a < b < c`.
bool is_comparison(const ExprPtr& e) noexcept {
  const auto* binary = e->get<ExprBinary>();
  return binary && precedence_of(binary->op.kind) == Precedence::Compare;
}

ParseResult<ExprPtr> apply_binop(ParseStream& input, ExprPtr lhs, BinOpKind kind, AllowStruct allow) {
  Precedence precedence = precedence_of(kind);
  // For `a < b < c` the right side of the first `<` stops at `b`, so `a < b` comes back as the
  // left operand of the second and is refused. `(a < b) < c` passes, as its left operand is a
  // parenthesized node. The check runs before the operator is consumed, so the cursor still stands
  // on it when the error is made.
  if (precedence == Precedence::Compare && is_comparison(lhs)) {
    return input.error("comparison operators cannot be chained");
  }
  BinOp op;
  op.kind = kind;
  std::string_view text = op.text();
  input.parse_chars(text.data(), text.size(), op.spans.data(), op.spacing);
  // The operator's own precedence is the limit for the right side: `a - b - c` reads just `b`
  // here, and the loop in `parse_binary` then builds `(a - b) - c`.
  auto rhs = parse_binop_rhs(input, allow, precedence);
  if (!rhs) return std::move(rhs).error();
  return finish(ExprBinary{std::move(lhs), op, std::move(*rhs)}, op.spans[0]);
}

ParseResult<ExprPtr> apply_assign(ParseStream& input, ExprPtr lhs, AllowStruct allow) {
  auto eq = input.parse_op<Eq>();
  if (!eq) return std::move(eq).error();
  // Passing `Assign` makes assignment group to the right, because `parse_binop_rhs` accepts an
  // equal precedence for it: `a = b = c` becomes `a = (b = c)`.
  auto rhs = parse_binop_rhs(input, allow, Precedence::Assign);
  if (!rhs) return std::move(rhs).error();
  return finish(ExprAssign{std::move(lhs), *eq, std::move(*rhs)}, eq->span());
}

ParseResult<ExprPtr> apply_range(ParseStream& input, ExprPtr lhs, AllowStruct allow) {
  auto limits = parse_range_limits(input);
  if (!limits) return std::move(limits).error();
  auto end = parse_range_end(input, *limits, allow);
  if (!end) return std::move(end).error();
  return finish(ExprRange{std::move(lhs), *limits, std::move(*end)}, limits->spans[0]);
}

// What may not follow a cast without parentheses: `x as T.f`, `x as T?`, `x as T[0]`, `x as T()`.
ParseStatus check_cast(const ParseStream& input) {
  std::string_view what;
  // A second dot makes a range, and `x as T..y` is valid, so `..` is let through.
  if (input.peek_punct('.') && !input.peek_op<DotDot>()) {
    if (input.peek_keyword("await", 1)) {
      // The name after the dot needs a further look: parentheses or `::` behind it, as in `.f()`
      // or `.f::<U>()`, make it a method call, and anything else counts as a field.
      what = "`.await`";
    } else if (input.peek_ident(1) && (input.peek_group(Delimiter::Parenthesis, 2) || input.peek_op<PathSep>(2))) {
      what = "a method call";
    } else {
      what = "a field access";
    }
  } else if (input.peek_punct('?')) {
    what = "`?`";
  } else if (input.peek_group(Delimiter::Bracket)) {
    what = "indexing";
  } else if (input.peek_group(Delimiter::Parenthesis)) {
    what = "a function call";
  } else {
    return Unit{};
  }
  return input.error("casts cannot be followed by " + std::string(what));
}

ParseResult<ExprPtr> apply_cast(ParseStream& input, ExprPtr lhs) {
  auto as_kw = input.parse_keyword("as");
  if (!as_kw) return std::move(as_kw).error();
  // A `+` must end the type: in `x as u32 + y` it is an addition, not another bound.
  auto ty = parse_type_without_plus(input);
  if (!ty) return std::move(ty).error();
  if (auto status = check_cast(input); !status) return std::move(status).error();
  return finish(ExprCast{std::move(lhs), *as_kw, std::move(*ty)}, as_kw->span);
}

// Whether a half-open range stops here without an end: `a..`, `(..)`, `x[1..]`, `..;`.
bool range_has_no_end(const ParseStream& input, AllowStruct allow) noexcept {
  if (input.is_empty()) return true;
  if (input.peek_punct(',') || input.peek_punct(';') || input.peek_punct('?')) return true;
  if (input.peek_punct('.') && !input.peek_op<DotDot>()) return true;
  if (allow == AllowStruct::No && input.peek_group(Delimiter::Brace)) return true;
  // These characters cannot begin an operand, so each one ends the range. `-`, `*`, `&`, `|`, `<`
  // and `!` are missing because they can, as in `..-1`, `..*p` or `..&x`; the list below adds just
  // their compound forms that cannot.
  for (char ch : {'=', '+', '/', '%', '^', '>'}) {
    if (input.peek_punct(ch)) return true;
  }
  static constexpr std::array<std::string_view, 7> kCompound{"<=", "!=", "-=", "*=", "&=", "|=", "<<="};
  for (std::string_view op : kCompound) {
    if (input.peek_chars(op.data(), op.size())) return true;
  }
  return input.peek_keyword("as");
}

}  // namespace

// Finds the longest operator at the cursor by relying on the table order. For `<<=` the first
// character is `<`, and the row `<<=` matches before `<<`, `<=` or `<` is reached. A plain `=` or
// `!` has no row of its own, so both give no operator unless `==` or `!=` is there.
std::optional<BinOpKind> peek_binop(const ParseStream& input) noexcept {
  char first = peek_operator_char(input);
  if (first == 0) return std::nullopt;
  for (const auto& spelling : kBinOps) {
    if (spelling.text[0] != first) continue;
    if (spelling.text.size() == 1 || input.peek_chars(spelling.text.data(), spelling.text.size())) {
      return spelling.kind;
    }
  }
  return std::nullopt;
}

Precedence precedence_of(BinOpKind kind) noexcept {
  switch (kind) {
    case BinOpKind::Add:
    case BinOpKind::Sub: return Precedence::Sum;
    case BinOpKind::Mul:
    case BinOpKind::Div:
    case BinOpKind::Rem: return Precedence::Product;
    case BinOpKind::LogicalAnd: return Precedence::LogicalAnd;
    case BinOpKind::LogicalOr: return Precedence::LogicalOr;
    case BinOpKind::BitXor: return Precedence::BitXor;
    case BinOpKind::BitAnd: return Precedence::BitAnd;
    case BinOpKind::BitOr: return Precedence::BitOr;
    case BinOpKind::Shl:
    case BinOpKind::Shr: return Precedence::Shift;
    case BinOpKind::Equal:
    case BinOpKind::Less:
    case BinOpKind::LessEq:
    case BinOpKind::NotEqual:
    case BinOpKind::GreaterEq:
    case BinOpKind::Greater: return Precedence::Compare;
    // The compound assignments end up here and so share the right-to-left grouping of `=`.
    default: return Precedence::Assign;
  }
}

// Tests in the same order as `parse_binary`, so the two agree on which operator comes next. `Jump`
// means that no operator follows and has to rank lowest, or the loop in `parse_binop_rhs` would go
// on without one.
Precedence peek_precedence(const ParseStream& input) noexcept {
  if (auto kind = peek_binop(input)) return precedence_of(*kind);
  if (peek_assign_eq(input)) return Precedence::Assign;
  if (input.peek_op<DotDot>()) return Precedence::Range;
  if (input.peek_keyword("as")) return Precedence::Cast;
  return Precedence::Jump;
}

ParseResult<ExprPtr> ambiguous_expr(ParseStream& input, AllowStruct allow) {
  auto lhs = unary_expr(input, allow);
  if (!lhs) return lhs;
  return parse_binary(input, std::move(*lhs), allow, Precedence::Jump);
}

// Folds operators of at least `base` precedence onto `lhs`, from left to right. For `a + b * c`,
// the `+` takes `a`, and its right side comes back as `b * c` because `*` binds tighter. For `a *
// b + c`, the right side of `*` stops at `b`, and the next pass adds `c` to the product.
ParseResult<ExprPtr> parse_binary(ParseStream& input, ExprPtr lhs, AllowStruct allow, Precedence base) {
  // A range takes no further operator: `a..b + c` is `a..(b + c)`, `a.. = b` an error later.
  while (!is_kind(lhs, ExprKind::Range)) {
    ParseResult<ExprPtr> next = lhs;
    if (auto kind = peek_binop(input)) {
      if (precedence_of(*kind) < base) break;
      next = apply_binop(input, std::move(lhs), *kind, allow);
    } else if (Precedence::Assign >= base && peek_assign_eq(input)) {
      next = apply_assign(input, std::move(lhs), allow);
    } else if (Precedence::Range >= base && input.peek_op<DotDot>()) {
      next = apply_range(input, std::move(lhs), allow);
    } else if (Precedence::Cast >= base && input.peek_keyword("as")) {
      next = apply_cast(input, std::move(lhs));
    } else {
      break;
    }
    if (!next) return next;
    lhs = std::move(*next);
  }
  return lhs;
}

ParseResult<ExprPtr> parse_binop_rhs(ParseStream& input, AllowStruct allow, Precedence precedence) {
  // Operands nest through this function, so the guard is taken here to bound the recursion on long
  // chains such as `a = b = c = d`.
  DepthGuard guard(input);
  if (!guard) return guard.error();
  auto rhs = unary_expr(input, allow);
  if (!rhs) return rhs;
  for (;;) {
    Precedence next = peek_precedence(input);
    bool binds_tighter = next > precedence || (next == precedence && precedence == Precedence::Assign);
    if (!binds_tighter) break;
    // Without this check the loop could spin: in `x = ..a = b` the operand `..a` is a range,
    // `parse_binary` returns it untouched, and the second `=` would be seen again and again.
    std::uint32_t before = input.position();
    rhs = parse_binary(input, std::move(*rhs), allow, next);
    if (!rhs) return rhs;
    // A form that takes no operator (`..a` on the left of one) leaves the input where it was.
    if (input.position() == before) break;
  }
  return rhs;
}

// Accepts `..` and `..=` but refuses `...`, which also begins with two dots. The first two are
// peeked through the lookahead so that its error can name them; `...` is peeked on the input
// itself and is not offered.
ParseResult<RangeLimits> parse_range_limits(ParseStream& input) {
  Lookahead lookahead = input.lookahead();
  bool dot_dot = lookahead.peek_op<DotDot>();
  bool closed = dot_dot && lookahead.peek_op<Op<'.', '.', '='>>();
  bool dot_dot_dot = dot_dot && input.peek_op<DotDotDot>();
  if (!closed && (!dot_dot || dot_dot_dot)) return lookahead.error();
  RangeLimits limits;
  limits.closed = closed;
  std::string_view text = closed ? "..=" : "..";
  input.parse_chars(text.data(), text.size(), limits.spans.data(), limits.spacing);
  return limits;
}

ParseResult<ExprPtr> parse_range_end(ParseStream& input, const RangeLimits& limits, AllowStruct allow) {
  // A null end stands for an open range such as `a..`. `..=` skips this test, so a missing end
  // there becomes an error when the operand is parsed.
  if (!limits.closed && range_has_no_end(input, allow)) return ExprPtr();
  return parse_binop_rhs(input, allow, Precedence::Range);
}

ParseResult<ExprPtr> expr_range_atom(ParseStream& input, AllowStruct allow) {
  auto limits = parse_range_limits(input);
  if (!limits) return std::move(limits).error();
  auto end = parse_range_end(input, *limits, allow);
  if (!end) return std::move(end).error();
  // The null start marks a range without a left side, such as `..b`.
  return finish(ExprRange{nullptr, *limits, std::move(*end)}, limits->spans[0]);
}

}  // namespace expr_parser

ParseResult<ExprPtr> parse_expr(ParseStream& input) {
  return expr_parser::ambiguous_expr(input, expr_parser::AllowStruct::Yes);
}

// For positions where a brace after the expression opens a block, such as the condition of an
// `if`. The setting is handed down through the operators, while bracketed contents start afresh
// with `parse_expr`.
ParseResult<ExprPtr> parse_expr_no_struct(ParseStream& input) {
  return expr_parser::ambiguous_expr(input, expr_parser::AllowStruct::No);
}

}  // namespace vornell::syntax
