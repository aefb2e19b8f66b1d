#include "options/core.hpp"

#include "options/postfix_option.hpp"
#include "panic.hpp"

namespace vornell::options {

namespace {

// `rename_all` and `bound` replace what an earlier one said.
constexpr Keyword<Core> kCoreKeywords[] = {
    once<&Core::default_value>("default"),
    latest<&Core::rename_rule>("rename_all"),
    transform<&Core::postfix_transform>("map").mutually_exclusive_with(kMapExcludes),
    transform<&Core::postfix_transform>("and_then"),
    latest<&Core::bound>("bound"),
    once<&Core::allow_unknown_fields>("allow_unknown_fields"),
};
static_assert(well_formed<Core>(kCoreKeywords));

}  // namespace

std::span<const Keyword<Core>> Core::keywords() { return kCoreKeywords; }

Result<Core> Core::start(const syntax::DeriveInput& input) {
  auto data = ast::Data<InputVariant, InputField>::try_empty_from(input.data);
  if (!data) return std::move(data).error();
  RenameRule rule = data->is_enum() ? RenameRule(RenameRule::SnakeCase) : RenameRule();
  return Core(input.ident, input.generics, std::move(data).value(), rule);
}

Result<Unit> Core::parse_nested(const syntax::Meta& item) {
  return parse_keyword_or_unknown(keywords(), *this, item);
}

Result<Unit> Core::parse_variant(const syntax::Variant& variant) {
  Result<InputVariant> read = InputVariant::from_variant(variant, this);
  if (!read) return std::move(read).error();
  auto* variants = data.as_enum();
  if (!variants) throw Panic("Core::parse_variant should never be called for a struct");
  variants->push_back(std::move(read).value());
  return Unit{};
}

Result<Unit> Core::parse_field(const syntax::Field& field) {
  Result<InputField> read = InputField::from_field(field, *this);
  if (!read) return std::move(read).error();
  auto* fields = data.as_struct();
  if (!fields) throw Panic("Core::parse_field should never be called for an enum");
  if (fields->is_unit()) throw Panic("Core::parse_field should not be called on unit");
  fields->fields.push_back(std::move(read).value());
  return Unit{};
}

void Core::validate_body(Accumulator& errors) const {
  const auto* fields = data.as_struct();
  if (!fields) return;
  std::vector<tokens::Span> flattened;
  for (const InputField& field : *fields) {
    if (field.flatten.is_present()) flattened.push_back(field.flatten.span());
  }
  if (flattened.size() < 2) return;
  for (tokens::Span span : flattened) {
    errors.push(Error::custom("`#[vornell(flatten)]` can only be applied to one field").with_span(span));
  }
}

std::optional<codegen::DefaultExpression> Core::as_codegen_default() const {
  if (!default_value) return std::nullopt;
  if (default_value->is_inherit()) throw Panic("DefaultExpression::Inherit is not valid at container level");
  if (const auto* explicit_path = default_value->as_explicit()) {
    return codegen::DefaultExpression(codegen::DefaultExpression::Explicit{&explicit_path->path});
  }
  return codegen::DefaultExpression(codegen::DefaultExpression::Trait{default_value->as_trait()->span});
}

codegen::TraitImpl Core::as_trait_impl() const {
  auto body = data.as_ref()
                  .map_struct_fields([](const InputField* field) { return field->as_codegen_field(); })
                  .map_enum_variants(
                      [this](const InputVariant* variant) { return variant->as_codegen_variant(ident); });
  return codegen::TraitImpl{
      .input = this,
      .ident = &ident,
      .generics = &generics,
      .data = std::move(body),
      .default_value = as_codegen_default(),
  };
}

}  // namespace vornell::options
