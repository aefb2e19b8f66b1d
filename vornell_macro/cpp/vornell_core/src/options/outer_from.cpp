#include "options/outer_from.hpp"

#include "from_field.hpp"

namespace vornell::options {

namespace {

// The type's own default for the container, at the keyword; whatever follows the word is
// neither read nor checked.
Result<Unit> read_from_ident(OuterFrom& outer, const syntax::Meta& item) {
  outer.container.default_value = DefaultExpression(DefaultExpression::Trait{syntax::span_of(item.path())});
  outer.from_ident = true;
  return Unit{};
}

// None of them is refused when repeated: the last one says what holds.
constexpr Keyword<OuterFrom> kOuterKeywords[] = {
    latest<&OuterFrom::attr_names>("attributes"),
    latest<&OuterFrom::forward_attrs>("forward_attrs"),
    Keyword<OuterFrom>{.name = "from_ident", .read = &read_from_ident},
};
static_assert(well_formed<OuterFrom>(kOuterKeywords));

}  // namespace

std::span<const Keyword<OuterFrom>> OuterFrom::keywords() { return kOuterKeywords; }

bool ident_is(const syntax::Ident& ident, std::string_view name) noexcept {
  return !ident.is_raw() && ident.text() == name;
}

Result<OuterFrom> OuterFrom::start(const syntax::DeriveInput& di) {
  Result<Core> core = Core::start(di);
  if (!core) return std::move(core).error();
  return OuterFrom(std::move(core).value());
}

Result<Unit> OuterFrom::parse_nested(const syntax::Meta& item) {
  if (std::optional<Result<Unit>> read = parse_keyword(keywords(), *this, item)) return std::move(*read);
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
