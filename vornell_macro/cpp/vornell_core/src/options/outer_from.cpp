#include "options/outer_from.hpp"

#include "from_field.hpp"
#include "from_meta.hpp"
#include "options/parse_attribute.hpp"

namespace vornell::options {

bool ident_is(const syntax::Ident& ident, std::string_view name) noexcept {
  return !ident.is_raw() && ident.text() == name;
}

Result<OuterFrom> OuterFrom::start(const syntax::DeriveInput& di) {
  Result<Core> core = Core::start(di);
  if (!core) return std::move(core).error();
  return OuterFrom(std::move(core).value());
}

Result<Unit> OuterFrom::parse_nested(const syntax::Meta& item) {
  const syntax::Path& path = item.path();
  if (is_keyword(path, "attributes")) {
    Result<util::PathList> names = FromMeta<util::PathList>::from_meta(item);
    if (!names) return std::move(names).error();
    attr_names = std::move(names).value();
    return Unit{};
  }
  if (is_keyword(path, "forward_attrs")) {
    Result<ForwardAttrsFilter> filter = FromMeta<ForwardAttrsFilter>::from_meta(item);
    if (!filter) return std::move(filter).error();
    forward_attrs = std::move(filter).value();
    return Unit{};
  }
  if (is_keyword(path, "from_ident")) {
    // Whatever follows the word is neither read nor checked.
    container.default_value = DefaultExpression(DefaultExpression::Trait{syntax::span_of(path)});
    from_ident = true;
    return Unit{};
  }
  return container.parse_nested(item);
}

Result<Unit> OuterFrom::parse_field(const syntax::Field& field) {
  if (!field.ident) return container.parse_field(field);
  if (ident_is(*field.ident, "ident")) {
    ident = *field.ident;
    return Unit{};
  }
  if (ident_is(*field.ident, "attrs")) {
    Result<AttrsField> receiver = vornell::from_field<AttrsField>(field);
    if (!receiver) return std::move(receiver).error();
    attrs = std::move(receiver).value();
    return Unit{};
  }
  return container.parse_field(field);
}

codegen::ForwardAttrs OuterFrom::as_forward_attrs() const {
  return codegen::ForwardAttrs{
      .filter = forward_attrs ? &*forward_attrs : nullptr,
      .field = attrs ? &*attrs : nullptr,
  };
}

}  // namespace vornell::options
