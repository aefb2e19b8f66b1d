#include "options/input_variant.hpp"

#include "options/core.hpp"
#include "options/parse_attribute.hpp"

namespace vornell::options {

Result<InputVariant> InputVariant::from_variant(const syntax::Variant& variant, const Core* parent) {
  InputVariant start{variant.ident, std::nullopt, ast::Fields<InputField>::empty_from(variant.fields),
                     std::nullopt, std::nullopt, std::nullopt};
  Result<InputVariant> read = parse_attributes(std::move(start), variant.attrs);
  if (!read) return std::move(read).error();
  InputVariant record = std::move(read).value();
  // The first field that fails ends the variant: its later fields are not read.
  for (const syntax::Field& field : variant.fields.fields()) {
    Result<InputField> input_field =
        parent ? InputField::from_field(field, *parent) : InputField::read_own_options(field);
    if (!input_field) return std::move(input_field).error();
    record.fields.fields.push_back(std::move(input_field).value());
  }
  if (!parent) return record;
  return std::move(record).with_inherited(*parent);
}

InputVariant InputVariant::with_inherited(const Core& parent) && {
  if (!attr_name) attr_name = parent.rename_rule.apply_to_variant(ident.text());
  if (!allow_unknown_fields) allow_unknown_fields = parent.allow_unknown_fields.value_or(false);
  return std::move(*this);
}

Result<Unit> InputVariant::parse_nested(const syntax::Meta& item) {
  const syntax::Path& path = item.path();
  if (is_keyword(path, "rename")) {
    if (attr_name) return Error::duplicate_field_path(path).with_span(item);
    Result<std::string> value = FromMeta<std::string>::from_meta(item);
    if (!value) return std::move(value).error();
    attr_name = std::move(value).value();
    return Unit{};
  }
  if (is_keyword(path, "skip")) {
    if (skip) return Error::duplicate_field_path(path).with_span(item);
    Result<bool> value = FromMeta<bool>::from_meta(item);
    if (!value) return std::move(value).error();
    skip = value.value();
    return Unit{};
  }
  if (is_keyword(path, "word")) {
    if (word) return Error::duplicate_field_path(path).with_span(item);
    if (!fields.is_unit()) {
      return Error::custom("Unexpected field: `word`. `#[vornell(word)]` can only be applied to a unit variant")
          .with_span(item);
    }
    Result<util::SpannedValue<bool>> value = FromMeta<util::SpannedValue<bool>>::from_meta(item);
    if (!value) return std::move(value).error();
    word = std::move(value).value();
    return Unit{};
  }
  return Error::unknown_field_path(path).with_span(item);
}

codegen::Variant InputVariant::as_codegen_variant(const syntax::Ident& enum_ident) const {
  return codegen::Variant{
      .attr_name = attr_name ? *attr_name : std::string(ident.text()),
      .ident = &ident,
      .enum_ident = &enum_ident,
      .fields = fields.as_ref().map([](const InputField* field) { return field->as_codegen_field(); }),
      .skip = skip.value_or(false),
      .word = word ? word->value() : false,
      .allow_unknown_fields = allow_unknown_fields.value_or(false),
  };
}

}  // namespace vornell::options
