#include "options/core.hpp"

#include "from_meta.hpp"
#include "options/parse_attribute.hpp"
#include "options/postfix_option.hpp"
#include "panic.hpp"

namespace vornell::options {

Result<Core> Core::start(const syntax::DeriveInput& input) {
  auto data = ast::Data<InputVariant, InputField>::try_empty_from(input.data);
  if (!data) return std::move(data).error();
  RenameRule rule = data->is_enum() ? RenameRule(RenameRule::SnakeCase) : RenameRule();
  return Core(input.ident, input.generics, std::move(data).value(), rule);
}

Result<Unit> Core::parse_nested(const syntax::Meta& item) {
  const syntax::Path& path = item.path();
  if (is_keyword(path, "default")) return parse_default(item);
  if (is_keyword(path, "rename_all")) return parse_rename_all(item);
  if (is_postfix_keyword(item)) return parse_postfix_option(postfix_transform, item);
  if (is_keyword(path, "bound")) return parse_bound(item);
  if (is_keyword(path, "allow_unknown_fields")) return parse_allow_unknown_fields(item);
  return Error::unknown_field_path(path).with_span(item);
}

Result<Unit> Core::parse_default(const syntax::Meta& item) {
  if (default_value) return Error::duplicate_field("default").with_span(item);
  Result<DefaultExpression> value = FromMeta<DefaultExpression>::from_meta(item);
  if (!value) return std::move(value).error();
  default_value = std::move(value).value();
  return Unit{};
}

Result<Unit> Core::parse_rename_all(const syntax::Meta& item) {
  Result<RenameRule> rule = FromMeta<RenameRule>::from_meta(item);
  if (!rule) return std::move(rule).error();
  rename_rule = rule.value();
  return Unit{};
}

Result<Unit> Core::parse_bound(const syntax::Meta& item) {
  auto predicates = FromMeta<std::vector<syntax::WherePredicate>>::from_meta(item);
  if (!predicates) return std::move(predicates).error();
  bound = std::move(predicates).value();
  return Unit{};
}

Result<Unit> Core::parse_allow_unknown_fields(const syntax::Meta& item) {
  if (allow_unknown_fields) return Error::duplicate_field("allow_unknown_fields").with_span(item);
  Result<bool> value = FromMeta<bool>::from_meta(item);
  if (!value) return std::move(value).error();
  allow_unknown_fields = value.value();
  return Unit{};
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
      .ident = &ident,
      .generics = &generics,
      .data = std::move(body),
      .default_value = as_codegen_default(),
      .postfix_transform = postfix_transform ? &*postfix_transform : nullptr,
      .allow_unknown_fields = allow_unknown_fields.value_or(false),
  };
}

}  // namespace vornell::options
