#include "options/input_variant.hpp"

#include "options/core.hpp"
#include "options/parse_attribute.hpp"

namespace vornell::options {

namespace {

// Only a unit variant can be a bare word; for any other the value is not read.
Result<Unit> read_word(InputVariant& variant, const syntax::Meta& item) {
  if (!variant.fields.is_unit()) {
    return Error::custom("Unexpected field: `word`. `#[vornell(word)]` can only be applied to a unit variant")
        .with_span(item);
  }
  return read_value<&InputVariant::word>(variant, item);
}

constexpr Keyword<InputVariant> kVariantKeywords[] = {
    once<&InputVariant::attr_name>("rename"),
    once<&InputVariant::skip>("skip"),
    once<&InputVariant::word>("word").read_by(&read_word),
};
static_assert(well_formed<InputVariant>(kVariantKeywords));

}  // namespace

std::span<const Keyword<InputVariant>> InputVariant::keywords() { return kVariantKeywords; }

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
  return parse_keyword_or_unknown(keywords(), *this, item);
}

codegen::Variant InputVariant::as_codegen_variant(const syntax::Ident& enum_ident) const {
  return codegen::Variant{
      .input = this,
      .attr_name = attr_name ? *attr_name : std::string(ident.text()),
      .enum_ident = &enum_ident,
      .fields = fields.as_ref().map([](const InputField* field) { return field->as_codegen_field(); }),
  };
}

}  // namespace vornell::options
