/*
 * Reads names, kinds and spans off syntax nodes and passes them to the plain text constructors, so
 * the messages are the same whichever way an error is made.
 */
#include "error/error.hpp"
#include "util/path_to_string.hpp"
#include "vornell/syntax/lit.hpp"

// The constructors that read syntax nodes, and the conversion from a parse error.
namespace vornell::error {

Error Error::custom(const syntax::Error& parse_error) { return custom(parse_error.message()); }

Error Error::duplicate_field_path(const syntax::Path& path) { return duplicate_field(util::path_to_string(path)); }

Error Error::unknown_field_path(const syntax::Path& path) { return unknown_field(util::path_to_string(path)); }

// Leaves the span unset, so the caller can still choose one.
Error Error::unknown_field_path_with_alts(const syntax::Path& path, const std::vector<std::string_view>& alternatives) {
  return Error(ErrorUnknownField::with_alts(util::path_to_string(path), alternatives));
}

// The new error has no span yet, so the expression's is taken, and a later `with_span` further out
// cannot replace it.
Error Error::unexpected_expr_type(const syntax::Expr& expr) {
  return unexpected_type(syntax::expr_kind_name(expr)).with_span(expr);
}

Error Error::unexpected_lit_type(const syntax::Lit& lit) {
  return unexpected_type(syntax::lit_kind_name(lit.kind())).with_span(lit);
}

Error Error::unknown_lit_str_value(const syntax::Lit& lit) { return unknown_value(lit.str_value()).with_span(lit); }

// Unlike `custom` on the same parse error, this keeps the position as well as the text.
Error Error::from_parse_error(const syntax::Error& parse_error) {
  return custom(parse_error.message()).with_span(parse_error.span());
}

}  // namespace vornell::error
