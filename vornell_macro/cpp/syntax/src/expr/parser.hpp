#pragma once

// The expression parser's pieces, shared by the files of this folder. The grammar is Rust's:
// unary and postfix forms first (`unary_expr`), then binary operators by precedence climbing
// (`parse_binary`).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <optional>
#include <string_view>
#include <vector>

#include "vornell/syntax/expr.hpp"

namespace vornell::syntax::expr_parser {

// Whether a struct literal `S { .. }` may appear: not in the head of `if`, `while`, `match` and
// `for`, where the brace begins the body.
enum class AllowStruct : bool { No = false, Yes = true };

// Binding strength, weakest first.
enum class Precedence : std::uint8_t {
  Jump, Assign, Range, LogicalOr, LogicalAnd, Let, Compare, BitOr, BitXor, BitAnd, Shift, Sum, Product, Cast, Prefix,
  Unambiguous,
};

// The binary operator at the current position, longest match first, without consuming it.
std::optional<BinOpKind> peek_binop(const ParseStream& input) noexcept;
Precedence precedence_of(BinOpKind kind) noexcept;
// The precedence of whatever operator comes next; Jump when none does.
Precedence peek_precedence(const ParseStream& input) noexcept;

// A whole expression with the given struct-literal rule.
ParseResult<ExprPtr> ambiguous_expr(ParseStream& input, AllowStruct allow);
// Operators of at least precedence `base` applied to `lhs`.
ParseResult<ExprPtr> parse_binary(ParseStream& input, ExprPtr lhs, AllowStruct allow, Precedence base);
// The right operand of an operator of precedence `precedence`.
ParseResult<ExprPtr> parse_binop_rhs(ParseStream& input, AllowStruct allow, Precedence precedence);
// The end of a range after `..` or `..=`; null when a half-open range has none.
ParseResult<ExprPtr> parse_range_end(ParseStream& input, const RangeLimits& limits, AllowStruct allow);
ParseResult<RangeLimits> parse_range_limits(ParseStream& input);

// Outer attributes in front of an expression; a `#` inside invisible delimiters is not one.
ParseResult<std::vector<Attribute>> expr_attrs(ParseStream& input);
// Prefix operators, attributes and everything tighter.
ParseResult<ExprPtr> unary_expr(ParseStream& input, AllowStruct allow);
// An atom with its postfix forms; `begin` is where its attributes started.
ParseResult<ExprPtr> trailer_expr(ParseStream& input, std::uint32_t begin, std::vector<Attribute> attrs,
                                  AllowStruct allow);
// Calls, field accesses, method calls, indexing, `?` and `.await` applied to `e`.
ParseResult<ExprPtr> trailer_helper(ParseStream& input, ExprPtr e);
ParseResult<ExprPtr> atom_expr(ParseStream& input, AllowStruct allow);
ParseResult<Member> parse_member(ParseStream& input);

// Atoms of atom.cpp.
ParseResult<ExprPtr> expr_group(ParseStream& input, AllowStruct allow);
ParseResult<ExprPtr> path_or_macro_or_struct(ParseStream& input, AllowStruct allow);
ParseResult<ExprPtr> paren_or_tuple(ParseStream& input);
ParseResult<ExprPtr> array_or_repeat(ParseStream& input);
ParseResult<ExprPtr> expr_lit(ParseStream& input);
ParseResult<ExprPtr> expr_infer(ParseStream& input);
ParseResult<ExprPtr> expr_builtin(ParseStream& input);
ParseResult<ExprPtr> expr_range_atom(ParseStream& input, AllowStruct allow);

// Blocks and control flow (control.cpp, jump.cpp).
ParseResult<Block> parse_block(ParseStream& input);
ParseResult<std::optional<Label>> parse_label_opt(ParseStream& input);
ParseResult<ExprPtr> expr_block(ParseStream& input);
ParseResult<ExprPtr> expr_if(ParseStream& input);
ParseResult<ExprPtr> expr_while(ParseStream& input);
ParseResult<ExprPtr> expr_for_loop(ParseStream& input);
ParseResult<ExprPtr> expr_loop(ParseStream& input);
ParseResult<ExprPtr> expr_match(ParseStream& input);
ParseResult<ExprPtr> expr_labeled(ParseStream& input);
ParseResult<ExprPtr> expr_unsafe(ParseStream& input);
ParseResult<ExprPtr> expr_const(ParseStream& input);
ParseResult<ExprPtr> expr_try_block(ParseStream& input);
ParseResult<ExprPtr> expr_async(ParseStream& input);
ParseResult<ExprPtr> expr_let(ParseStream& input, AllowStruct allow);
ParseResult<ExprPtr> expr_break(ParseStream& input, AllowStruct allow);
ParseResult<ExprPtr> expr_continue(ParseStream& input);
ParseResult<ExprPtr> expr_return(ParseStream& input);
ParseResult<ExprPtr> expr_yield(ParseStream& input);
ParseResult<ExprPtr> expr_become(ParseStream& input);
ParseResult<ExprPtr> expr_closure(ParseStream& input, AllowStruct allow);
// Whether `for` here begins a closure's `for<'a>` rather than a loop.
bool peek_closure_lifetimes(const ParseStream& input) noexcept;

// Where a pattern ends.
enum class PatContext : std::uint8_t { Let, For, Arm, ClosureParam };
// The tokens of one pattern, up to what ends it in `context`.
ParseResult<Pat> parse_pat(ParseStream& input, PatContext context);

// Whether a trailing brace-bodied form (`if`, `match`, a block, ...) ends an expression early.
bool continue_parsing_early(const Expr& expr) noexcept;

// `expr` with `attrs` in front of its own attributes.
ExprPtr with_attrs(ExprPtr expr, std::vector<Attribute> attrs);
// One more than the tallest child of `node` and value of `attrs`.
std::uint32_t height_of(const ExprNode& node, const std::vector<Attribute>& attrs) noexcept;

// `node` as an expression, built in place: nodes are large, and the parser makes many.
template <class Node>
ExprPtr make_node(Node node, std::vector<Attribute> attrs = {}) {
  auto expr = std::make_shared<Expr>();
  expr->attrs = std::move(attrs);
  expr->node.template emplace<Node>(std::move(node));
  expr->height = height_of(expr->node, expr->attrs);
  return expr;
}

// `node` as an expression, or "nesting too deep" at `at` when it would be taller than the limit.
template <class Node>
ParseResult<ExprPtr> finish(Node node, Span at, std::vector<Attribute> attrs = {}) {
  ExprPtr expr = make_node(std::move(node), std::move(attrs));
  if (expr->height > max_nesting_depth()) return Error(at, std::string(kNestingMessage));
  return expr;
}
// The trees from record `begin` of the input's stream to its current position.
tokens::TokenStream tokens_since(const ParseStream& input, std::uint32_t begin);
// Comma-separated expressions filling `content` (a trailing comma allowed).
ParseResult<Punctuated<ExprPtr, Comma>> parse_terminated_exprs(ParseStream& content);

inline bool is_kind(const ExprPtr& e, ExprKind kind) noexcept { return e && e->kind() == kind; }

}  // namespace vornell::syntax::expr_parser
