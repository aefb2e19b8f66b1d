#include "options/default_expression.hpp"

namespace vornell {

using options::DefaultExpression;

Result<DefaultExpression> FromMeta<DefaultExpression>::from_meta(const syntax::Meta& item) {
  if (item.as_path()) return DefaultExpression(DefaultExpression::Trait{syntax::span_of(item)});
  if (const syntax::MetaList* list = item.as_list()) return Error::unsupported_format("list").with_span(*list);
  return from_expr(*item.as_name_value()->value);
}

Result<DefaultExpression> FromMeta<DefaultExpression>::from_expr(const syntax::Expr& expr) {
  Result<syntax::Path> path = FromMeta<syntax::Path>::from_expr(expr);
  if (!path) return std::move(path).error();
  return DefaultExpression(DefaultExpression::Explicit{std::move(path).value()});
}

}  // namespace vornell
