#include "options/forward_attrs.hpp"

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

namespace {

constexpr Keyword<AttrsField> kAttrsFieldKeywords[] = {
    once<&AttrsField::with>("with"),
};
static_assert(well_formed<AttrsField>(kAttrsFieldKeywords));

}  // namespace

std::span<const Keyword<AttrsField>> AttrsField::keywords() { return kAttrsFieldKeywords; }

Result<Unit> AttrsField::parse_nested(const syntax::Meta& item) {
  if (std::optional<Result<Unit>> read = parse_keyword(keywords(), *this, item)) return std::move(*read);
  return Error::unknown_field_path_with_alts(item.path(), keyword_names(keywords())).with_span(item);
}

}  // namespace vornell::options

namespace vornell {

Result<options::AttrsField> FromField<options::AttrsField>::from_field(const syntax::Field& field) {
  return options::parse_attributes(options::AttrsField{*field.ident, std::nullopt}, field.attrs);
}

}  // namespace vornell
