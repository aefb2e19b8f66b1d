#include "options/from_meta_options.hpp"

#include <vector>

#include "options/parse_attribute.hpp"
#include "options/parse_data.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::options {

Result<FromMetaOptions> FromMetaOptions::new_(const syntax::DeriveInput& input) {
  Result<Core> core = Core::start(input);
  if (!core) return std::move(core).error();
  Result<FromMetaOptions> read = parse_attributes(FromMetaOptions(std::move(core).value()), input.attrs);
  if (!read) return std::move(read).error();
  return parse_body(std::move(read).value(), input.data);
}

void FromMetaOptions::validate_body(Accumulator& errors) const {
  base.validate_body(errors);
  validate_word_variants(errors);
  validate_inherited_variant_defaults(errors);
}

// `word = false` counts: the rule is about where the option is written.
void FromMetaOptions::validate_word_variants(Accumulator& errors) const {
  const auto* variants = base.data.as_enum();
  if (!variants) return;
  std::vector<tokens::Span> words;
  for (const InputVariant& variant : *variants) {
    if (variant.word) words.push_back(variant.word->span());
  }
  if (words.size() < 2) return;
  for (tokens::Span span : words) {
    errors.push(Error::custom("`#[vornell(word)]` can only be applied to one variant").with_span(span));
  }
}

// A field of a struct variant that inherits the container default would read `__default.F`, a
// field of the enum's value, which an enum does not have; the generated code would not compile.
// Such a field needs a default of its own.
void FromMetaOptions::validate_inherited_variant_defaults(Accumulator& errors) const {
  const auto* variants = base.data.as_enum();
  if (!variants) return;
  for (const InputVariant& variant : *variants) {
    if (variant.skip.value_or(false) || !variant.fields.is_struct()) continue;
    for (const InputField& field : variant.fields) {
      if (!field.default_value || !field.default_value->is_inherit()) continue;
      errors.push(Error::custom("The container `default` of an enum cannot fill the fields of its variants; "
                                "give this field a `default` of its own")
                      .with_span(field.ident));
    }
  }
}

codegen::FromMetaImpl FromMetaOptions::as_codegen() const { return codegen::FromMetaImpl{base.as_trait_impl()}; }

void FromMetaOptions::to_tokens(tokens::TokenStreamBuilder& out) const { quote::append(out, as_codegen()); }

}  // namespace vornell::options
