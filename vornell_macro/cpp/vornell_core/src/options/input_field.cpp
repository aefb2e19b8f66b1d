#include "options/input_field.hpp"

#include "codegen/field.hpp"
#include "codegen/fixed_path.hpp"
#include "options/core.hpp"
#include "options/parse_attribute.hpp"
#include "options/postfix_option.hpp"

namespace vornell::options {

namespace {

// What `flatten` cannot stand beside, in the order its conflicts are reported.
constexpr std::string_view kFlattenExcludes[] = {"multiple", "rename", "with", "skip"};

constexpr Keyword<InputField> kFieldKeywords[] = {
    once<&InputField::attr_name>("rename"),
    once<&InputField::default_value>("default"),
    once<&InputField::with>("with"),
    once<&InputField::skip>("skip"),
    transform<&InputField::postfix_transform>("map").mutually_exclusive_with(kMapExcludes),
    transform<&InputField::postfix_transform>("and_then"),
    once<&InputField::multiple>("multiple"),
    once<&InputField::flatten>("flatten").cannot_stand_beside(kFlattenExcludes),
};
static_assert(well_formed<InputField>(kFieldKeywords));

}  // namespace

std::span<const Keyword<InputField>> InputField::keywords() { return kFieldKeywords; }

Result<InputField> InputField::read_own_options(const syntax::Field& field) {
  syntax::Ident ident = field.ident ? *field.ident : syntax::Ident("__unnamed");
  return parse_attributes(InputField(std::move(ident), field.ty), field.attrs);
}

Result<InputField> InputField::from_field(const syntax::Field& field, const Core& parent) {
  Result<InputField> read = read_own_options(field);
  if (!read) return std::move(read).error();
  return std::move(read).value().with_inherited(parent);
}

InputField InputField::with_inherited(const Core& parent) && {
  if (!attr_name) attr_name = parent.rename_rule.apply_to_field(ident.text());
  if (!default_value) {
    if (parent.default_value) {
      default_value = DefaultExpression(DefaultExpression::Inherit{});
    } else if (is_skipped()) {
      default_value = DefaultExpression(DefaultExpression::Trait{skip->span()});
    }
  }
  return std::move(*this);
}

Result<Unit> InputField::parse_nested(const syntax::Meta& item) {
  return parse_keyword_or_unknown(keywords(), *this, item);
}

codegen::Field InputField::as_codegen_field() const {
  return codegen::Field{
      .input = this,
      .attr_name = attr_name ? *attr_name : std::string(ident.text()),
      .default_value = as_codegen_default(),
      // Without `with`, the reader is the type's own conversion, named at the type so that a type
      // without one is reported there.
      .reader_path = with ? *with : codegen::fixed_path("::vornell::FromMeta::from_meta", syntax::span_of(ty)),
  };
}

std::optional<codegen::DefaultExpression> InputField::as_codegen_default() const {
  if (!default_value) return std::nullopt;
  if (default_value->is_inherit()) return codegen::DefaultExpression(codegen::DefaultExpression::Inherit{&ident});
  if (const auto* explicit_path = default_value->as_explicit()) {
    return codegen::DefaultExpression(codegen::DefaultExpression::Explicit{&explicit_path->path});
  }
  return codegen::DefaultExpression(codegen::DefaultExpression::Trait{default_value->as_trait()->span});
}

}  // namespace vornell::options
