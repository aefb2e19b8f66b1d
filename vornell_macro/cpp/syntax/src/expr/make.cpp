// Building expression nodes: heights, attributes, the shared helpers of the parser, and the
// small public constructors and accessors.
#include <algorithm>
#include <memory>
#include <utility>

#include "height.hpp"
#include "parser.hpp"

namespace vornell::syntax {
namespace {

using namespace expr_parser;

// The tallest child of a node, types and attribute values included.
struct MaxHeight {
  std::uint32_t value = 0;

  void add(std::uint32_t height) noexcept {
    if (height > value) value = height;
  }
  void add(const ExprPtr& e) noexcept {
    if (e) add(e->height);
  }
  void add(const Punctuated<ExprPtr, Comma>& list) noexcept {
    for (const auto& e : list) add(e);
  }
};

template <class Node>
void add_children(const Node&, MaxHeight&) noexcept {}

void add_children(const ExprArray& n, MaxHeight& h) noexcept { h.add(n.elems); }
void add_children(const ExprAssign& n, MaxHeight& h) noexcept { h.add(n.left); h.add(n.right); }
void add_children(const ExprAwait& n, MaxHeight& h) noexcept { h.add(n.base); }
void add_children(const ExprBinary& n, MaxHeight& h) noexcept { h.add(n.left); h.add(n.right); }
void add_children(const ExprBreak& n, MaxHeight& h) noexcept { h.add(n.expr); }
void add_children(const ExprCall& n, MaxHeight& h) noexcept { h.add(n.func); h.add(n.args); }
void add_children(const ExprCast& n, MaxHeight& h) noexcept {
  h.add(n.expr);
  h.add(type_height(n.ty));
}
void add_children(const ExprField& n, MaxHeight& h) noexcept { h.add(n.base); }
void add_children(const ExprForLoop& n, MaxHeight& h) noexcept { h.add(n.expr); }
void add_children(const ExprGroup& n, MaxHeight& h) noexcept { h.add(n.expr); }
void add_children(const ExprIf& n, MaxHeight& h) noexcept { h.add(n.cond); h.add(n.else_branch); }
void add_children(const ExprIndex& n, MaxHeight& h) noexcept { h.add(n.expr); h.add(n.index); }
void add_children(const ExprLet& n, MaxHeight& h) noexcept { h.add(n.expr); }
void add_children(const ExprMethodCall& n, MaxHeight& h) noexcept {
  h.add(n.receiver);
  h.add(n.args);
  if (n.turbofish) h.add(args_height(*n.turbofish));
}

void add_children(const ExprPath& n, MaxHeight& h) noexcept { h.add(qpath_height(n.qself, n.path)); }

void add_children(const ExprClosure& n, MaxHeight& h) noexcept {
  h.add(lifetimes_height(n.lifetimes ? &*n.lifetimes : nullptr));
  for (const auto& param : n.inputs) {
    h.add(attrs_height(param.attrs));
    h.add(type_height(param.ty));
  }
  h.add(type_height(n.output.ty));
  h.add(n.body);
}
void add_children(const ExprParen& n, MaxHeight& h) noexcept { h.add(n.expr); }
void add_children(const ExprRange& n, MaxHeight& h) noexcept { h.add(n.start); h.add(n.end); }
void add_children(const ExprRawAddr& n, MaxHeight& h) noexcept { h.add(n.expr); }
void add_children(const ExprReference& n, MaxHeight& h) noexcept { h.add(n.expr); }
void add_children(const ExprRepeat& n, MaxHeight& h) noexcept { h.add(n.expr); h.add(n.len); }
void add_children(const ExprReturn& n, MaxHeight& h) noexcept { h.add(n.expr); }
void add_children(const ExprTry& n, MaxHeight& h) noexcept { h.add(n.expr); }
void add_children(const ExprTuple& n, MaxHeight& h) noexcept { h.add(n.elems); }
void add_children(const ExprUnary& n, MaxHeight& h) noexcept { h.add(n.expr); }
void add_children(const ExprWhile& n, MaxHeight& h) noexcept { h.add(n.cond); }
void add_children(const ExprYield& n, MaxHeight& h) noexcept { h.add(n.expr); }

void add_children(const ExprMatch& n, MaxHeight& h) noexcept {
  h.add(n.expr);
  h.add(attrs_height(n.inner_attrs));
  for (const auto& arm : n.arms) {
    h.add(attrs_height(arm.attrs));
    h.add(arm.guard);
    h.add(arm.body);
  }
}

void add_children(const ExprStruct& n, MaxHeight& h) noexcept {
  h.add(qpath_height(n.qself, n.path));
  for (const auto& field : n.fields) {
    h.add(attrs_height(field.attrs));
    h.add(field.expr);
  }
  h.add(n.rest);
}

}  // namespace

std::uint32_t expr_parser::height_of(const ExprNode& node, const std::vector<Attribute>& attrs) noexcept {
  MaxHeight h;
  h.add(attrs_height(attrs));
  std::visit([&](const auto& n) { add_children(n, h); }, node);
  return h.value + 1;
}

ExprPtr make_expr(ExprNode node, std::vector<Attribute> attrs) {
  std::uint32_t height = height_of(node, attrs);
  return std::make_shared<const Expr>(Expr{std::move(attrs), std::move(node), height});
}

ExprPtr make_lit_expr(Lit lit) { return expr_parser::make_node(ExprLit{std::move(lit)}); }

ExprPtr make_path_expr(Path path) { return expr_parser::make_node(ExprPath{std::nullopt, std::move(path)}); }

const Lit* expr_as_lit(const Expr& expr) noexcept {
  const auto* lit = expr.get<ExprLit>();
  return lit ? &lit->lit : nullptr;
}

const Path* expr_as_path(const Expr& expr) noexcept {
  const auto* path = expr.get<ExprPath>();
  return path ? &path->path : nullptr;
}

const Expr* expr_as_group_inner(const Expr& expr) noexcept {
  const auto* group = expr.get<ExprGroup>();
  return group ? group->expr.get() : nullptr;
}

bool joined_float_holds_index(const JoinedFloat& joined) noexcept {
  return joined && !joined->text().empty() && joined->text().back() != '.';
}

ParseResult<ExprPtr> parse_block_expr(ParseStream& input) { return expr_parser::expr_block(input); }

namespace expr_parser {

ExprPtr with_attrs(ExprPtr expr, std::vector<Attribute> attrs) {
  if (attrs.empty()) return expr;
  Expr copy = *expr;
  attrs.insert(attrs.end(), std::make_move_iterator(copy.attrs.begin()), std::make_move_iterator(copy.attrs.end()));
  copy.attrs = std::move(attrs);
  copy.height = std::max(copy.height, attrs_height(copy.attrs) + 1);
  return std::make_shared<const Expr>(std::move(copy));
}

tokens::TokenStream tokens_since(const ParseStream& input, std::uint32_t begin) { return input.since(begin); }

ParseResult<Punctuated<ExprPtr, Comma>> parse_terminated_exprs(ParseStream& content) {
  Punctuated<ExprPtr, Comma> list;
  while (!content.is_empty()) {
    auto value = parse_expr(content);
    if (!value) return std::move(value).error();
    list.push_value(std::move(*value));
    if (content.is_empty()) break;
    auto comma = content.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    list.push_punct(*comma);
  }
  return list;
}

}  // namespace expr_parser
}  // namespace vornell::syntax
