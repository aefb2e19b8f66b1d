// Where an expression may begin, and the early boundary of statement heads and match arm bodies.
#include <utility>

#include "parser.hpp"

namespace vornell::syntax {
namespace expr_parser {
namespace {

// A brace-bodied form at the head of a statement or arm, parsed on its own.
ParseResult<ExprPtr> block_like(ParseStream& input) {
  // Tests run in order and the first match wins, so a keyword that can also open another
  // expression needs its extra check on its own line.
  if (input.peek_keyword("if")) return expr_if(input);
  if (input.peek_keyword("while")) return expr_while(input);
  // `for<'a> |x| x` starts with the same keyword as a loop; the closure falls through to
  // unary_expr, since the loop parser would want a pattern and `in`.
  if (input.peek_keyword("for") && !peek_closure_lifetimes(input)) return expr_for_loop(input);
  if (input.peek_keyword("loop")) return expr_loop(input);
  if (input.peek_keyword("match")) return expr_match(input);
  if (input.peek_keyword("try") && input.peek_group(Delimiter::Brace, 1)) return expr_try_block(input);
  if (input.peek_keyword("unsafe")) return expr_unsafe(input);
  // Without the brace test, a closure such as `const || x` would be sent to expr_const and fail at
  // its block.
  if (input.peek_keyword("const") && input.peek_group(Delimiter::Brace, 1)) return expr_const(input);
  if (input.peek_group(Delimiter::Brace)) return expr_block(input);
  if (input.peek_lifetime()) return expr_labeled(input);
  return unary_expr(input, AllowStruct::Yes);
}

// A None-delimited group takes its trailers here, unless it wraps a brace-bodied form; that one
// goes back bare, so the caller applies the same boundary as for an ungrouped block.
ParseResult<ExprPtr> boundary_atom(ParseStream& input) {
  if (!input.peek_group(Delimiter::None)) return block_like(input);
  auto atom = expr_group(input, AllowStruct::Yes);
  if (!atom || !continue_parsing_early(**atom)) return atom;
  return trailer_helper(input, std::move(*atom));
}

}  // namespace

// False means the expression ends a statement or arm by itself: in `match x {} - 1` the `- 1` is
// not an operand of the match. None-delimited groups are looked through first, so a grouped `if`
// counts as an `if`.
bool continue_parsing_early(const Expr& expr) noexcept {
  const Expr* inner = &expr;
  while (const auto* group = inner->get<ExprGroup>()) inner = group->expr.get();
  switch (inner->kind()) {
    case ExprKind::If:
    case ExprKind::While:
    case ExprKind::ForLoop:
    case ExprKind::Loop:
    case ExprKind::Match:
    case ExprKind::TryBlock:
    case ExprKind::Unsafe:
    case ExprKind::Const:
    case ExprKind::Block: return false;
    default: return true;
  }
}

}  // namespace expr_parser

bool peek_expr(const ParseStream& input) noexcept {
  // Keywords count as identifiers in this test, so `as` has to be excluded by name. A true result
  // says that an expression may begin here, not that one will parse.
  if (input.peek_any_ident()) return !input.peek_keyword("as");
  if (input.peek_group(Delimiter::Parenthesis) || input.peek_group(Delimiter::Bracket) ||
      input.peek_group(Delimiter::Brace) || input.peek_group(Delimiter::None)) {
    return true;
  }
  if (input.peek_lit() || input.peek_lifetime() || input.peek_op<PathSep>() || input.peek_op<DotDot>()) return true;
  if (input.peek_punct('#')) return true;
  // Prefix operators, but not the compound assignments and arrows that share their first char.
  if (input.peek_punct('!')) return !input.peek_chars("!=", 2);
  if (input.peek_punct('-')) return !input.peek_chars("-=", 2) && !input.peek_chars("->", 2);
  if (input.peek_punct('*')) return !input.peek_chars("*=", 2);
  if (input.peek_punct('|')) return !input.peek_chars("|=", 2);
  if (input.peek_punct('&')) return !input.peek_chars("&=", 2);
  // A plain `<<` is let through because a qualified path can open with two, as in `<<T as A>::B as
  // C>::D`.
  if (input.peek_punct('<')) return !input.peek_chars("<=", 2) && !input.peek_chars("<<=", 3);
  return false;
}

ParseResult<ExprPtr> parse_expr_earlier_boundary(ParseStream& input) {
  using namespace expr_parser;
  DepthGuard guard(input);
  if (!guard) return guard.error();
  auto attrs = expr_attrs(input);
  if (!attrs) return std::move(attrs).error();
  auto expr = boundary_atom(input);
  if (!expr) return expr;
  // The attributes go onto the left operand before the operators are read, so in `#[a] x + 1` they
  // belong to `x` and not to the sum.
  if (continue_parsing_early(**expr)) {
    return parse_binary(input, with_attrs(std::move(*expr), std::move(*attrs)), AllowStruct::Yes,
                        Precedence::Jump);
  }
  // A `.` or `?` after a block form still continues it, as in `match x {}.f() + 1`, and from then
  // on binary operators are accepted too. `..` is kept out because it starts a range rather than a
  // field or method access.
  if ((input.peek_punct('.') && !input.peek_op<DotDot>()) || input.peek_punct('?')) {
    auto extended = trailer_helper(input, std::move(*expr));
    if (!extended) return extended;
    return parse_binary(input, with_attrs(std::move(*extended), std::move(*attrs)), AllowStruct::Yes,
                        Precedence::Jump);
  }
  // The block form ends here, and whatever follows stays in the stream for the next statement or
  // arm.
  return with_attrs(std::move(*expr), std::move(*attrs));
}

}  // namespace vornell::syntax
