#include "from_meta.hpp"

#include "vornell/syntax/expr_fwd.hpp"

namespace vornell {

Result<bool> FromMeta<bool>::from_string(std::string_view value) {
  if (value == "true") return true;
  if (value == "false") return false;
  return Error::unknown_value(value);
}

Result<syntax::Path> FromMeta<syntax::Path>::from_expr(const syntax::Expr& expr) {
  if (const syntax::Expr* inner = syntax::expr_as_group_inner(expr)) return from_expr(*inner);
  if (const syntax::Lit* lit = syntax::expr_as_lit(expr)) return from_value(*lit);
  if (const syntax::Path* path = syntax::expr_as_path(expr)) return *path;
  return Error::unexpected_expr_type(expr);
}

Result<syntax::Path> FromMeta<syntax::Path>::from_value(const syntax::Lit& lit) {
  if (lit.kind() != syntax::LitKind::Str) return Error::unexpected_lit_type(lit);
  auto path = syntax::parse_lit_str(lit, [](syntax::ParseStream& input) { return syntax::parse_path(input); });
  if (!path) return Error::unknown_lit_str_value(lit);
  return std::move(path).value();
}

Result<syntax::WhereClause> FromMeta<syntax::WhereClause>::from_value(const syntax::Lit& lit) {
  if (lit.kind() != syntax::LitKind::Str) return Error::unexpected_lit_type(lit);
  auto clause =
      syntax::parse_lit_str(lit, [](syntax::ParseStream& input) { return syntax::parse_where_clause(input); });
  if (!clause) return Error::unknown_lit_str_value(lit);
  return std::move(clause).value();
}

Result<std::vector<syntax::WherePredicate>> FromMeta<std::vector<syntax::WherePredicate>>::from_value(
    const syntax::Lit& lit) {
  if (lit.kind() != syntax::LitKind::Str) return Error::unexpected_lit_type(lit);
  const syntax::Lit prefixed = syntax::Lit::new_str("where " + lit.str_value(), lit.span());
  Result<syntax::WhereClause> clause = FromMeta<syntax::WhereClause>::from_value(prefixed);
  if (!clause) return std::move(clause).error();
  return clause->predicates.items();
}

Result<RenameRule> FromMeta<RenameRule>::from_string(std::string_view value) {
  if (std::optional<RenameRule> rule = RenameRule::from_str(value)) return *rule;
  return Error::unknown_value(value);
}

}  // namespace vornell
