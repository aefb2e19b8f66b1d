#include "options/forward_attrs.hpp"

#include <string_view>

#include "options/parse_attribute.hpp"

namespace vornell::options {

Result<ForwardAttrsFilter> ForwardAttrsFilter::from_list(const std::vector<ast::NestedMeta>& items) {
  Result<util::PathList> paths = FromMeta<util::PathList>::from_list(items);
  if (!paths) return std::move(paths).error();
  return ForwardAttrsFilter(Only{std::move(paths).value()});
}

bool ForwardAttrsFilter::is_empty() const noexcept {
  const Only* only = as_only();
  return only && only->paths.empty();
}

Result<Unit> AttrsField::parse_nested(const syntax::Meta& item) {
  const syntax::Path& path = item.path();
  if (!is_keyword(path, "with")) {
    static const std::vector<std::string_view> alternatives{"with"};
    return Error::unknown_field_path_with_alts(path, alternatives).with_span(item);
  }
  if (with) return Error::duplicate_field_path(path).with_span(item);
  Result<std::optional<syntax::Path>> value = FromMeta<std::optional<syntax::Path>>::from_meta(item);
  if (!value) return std::move(value).error();
  with = std::move(value).value();
  return Unit{};
}

}  // namespace vornell::options

namespace vornell {

Result<options::AttrsField> FromField<options::AttrsField>::from_field(const syntax::Field& field) {
  return options::parse_attributes(options::AttrsField{*field.ident, std::nullopt}, field.attrs);
}

}  // namespace vornell
