#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "vornell/syntax/parse.hpp"
#include "vornell/tokens/token_tree.hpp"

// What the declaration nodes need of expressions. The expression nodes themselves are in
// expr.hpp; everything else holds them through ExprPtr.
namespace vornell::syntax {

struct Expr;
using ExprPtr = std::shared_ptr<const Expr>;

class Lit;
struct Path;

// A whole expression, struct literals allowed (an array length, a discriminant, a default).
ParseResult<ExprPtr> parse_expr(ParseStream& input);
// An expression where a struct literal is not allowed (`if`, `while`, `match` heads).
ParseResult<ExprPtr> parse_expr_no_struct(ParseStream& input);
// A block expression `{ ... }` (a const generic argument).
ParseResult<ExprPtr> parse_block_expr(ParseStream& input);

// The literal expression, without attributes.
ExprPtr make_lit_expr(Lit lit);
// The path expression, without attributes or qualified self.
ExprPtr make_path_expr(Path path);

void to_tokens(const Expr& expr, tokens::TokenStreamBuilder& out);
Span span_of(const Expr& expr) noexcept;
// The kind's name in messages: "lit", "paren", "path", ..., "unknown" for `&raw const x`.
std::string_view expr_kind_name(const Expr& expr) noexcept;
// A stable, readable rendering that starts with the kind.
std::string debug_text(const Expr& expr);

// The literal of a literal expression; the path of a path expression (a qualified self, as in
// `<T as Trait>::f`, is left out); the inner expression of an invisible group. Null for any
// other kind.
const Lit* expr_as_lit(const Expr& expr) noexcept;
const Path* expr_as_path(const Expr& expr) noexcept;
const Expr* expr_as_group_inner(const Expr& expr) noexcept;

}  // namespace vornell::syntax
