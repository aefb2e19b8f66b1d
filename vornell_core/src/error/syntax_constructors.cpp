/*
 * Builds error records from syntax nodes and turns them to and from parse errors. Paths are
 * rendered as strings first, and the constructors for expressions and literals attach the node's
 * span.
 */
#include "error/error.hpp"
#include "util/path_to_string.hpp"
#include "vornell/syntax/lit.hpp"

// What the error record shares with the syntax layer: the constructors that read syntax nodes
// and the conversions to and from parse errors.
namespace vornell::error {

// Keeps the message only; from_parse_error is the one that also carries the span over.
Error Error::custom(const syntax::Error& parse_error) { return custom(parse_error.message()); }

Error Error::duplicate_field_path(const syntax::Path& path) { return duplicate_field(util::path_to_string(path)); }

Error Error::unknown_field_path(const syntax::Path& path) { return unknown_field(util::path_to_string(path)); }

Error Error::unknown_field_path_with_alts(const syntax::Path& path, const std::vector<std::string_view>& alternatives) {
  return Error(ErrorUnknownField::with_alts(util::path_to_string(path), alternatives));
}

Error Error::unexpected_expr_type(const syntax::Expr& expr) {
  return unexpected_type(syntax::expr_kind_name(expr)).with_span(expr);
}

Error Error::unexpected_lit_type(const syntax::Lit& lit) {
  return unexpected_type(syntax::lit_kind_name(lit.kind())).with_span(lit);
}

Error Error::unknown_lit_str_value(const syntax::Lit& lit) { return unknown_value(lit.str_value()).with_span(lit); }

Error Error::from_parse_error(const syntax::Error& parse_error) {
  return custom(parse_error.message()).with_span(parse_error.span());
}

syntax::Error Error::into_parse_error() && {
  // There must be at least one message, since the first becomes the base of the result. The rest
  // are combined into it in order, so three messages give one syntax error holding three, each
  // with its own span.
  std::vector<syntax::Error::Message> messages = std::move(*this).into_messages();
  syntax::Error combined(messages.front().span, std::move(messages.front().text));
  for (std::size_t i = 1; i < messages.size(); ++i) {
    combined.combine(syntax::Error(messages[i].span, std::move(messages[i].text)));
  }
  return combined;
}

}  // namespace vornell::error
