#include "codegen/variant_arms.hpp"

#include "codegen/error.hpp"
#include "codegen/variant_data.hpp"
#include "options/input_field.hpp"
#include "options/input_variant.hpp"
#include "panic.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

namespace {

tokens::Literal name_literal(const Variant& variant) { return tokens::Literal::string(variant.attr_name); }

const Field& only_field(const Variant& variant) {
  if (variant.fields.len() != 1) throw Panic("Newtype should have exactly one field");
  return variant.fields.fields.front();
}

}  // namespace

std::string_view as_name(const Variant& variant) noexcept { return variant.attr_name; }
UnitMatchArm as_unit_match_arm(const Variant& variant) { return UnitMatchArm(variant); }
DataMatchArm as_data_match_arm(const Variant& variant) { return DataMatchArm(variant); }

void to_tokens(const Variant& variant, tokens::TokenStreamBuilder& out) {
  if (variant.fields.is_unit()) {
    as_unit_match_arm(variant).to_tokens(out);
  } else {
    as_data_match_arm(variant).to_tokens(out);
  }
}

void UnitMatchArm::to_tokens(tokens::TokenStreamBuilder& out) const {
  const Variant& v = *variant_;
  if (v.input->is_skipped()) return;
  if (v.fields.is_unit()) {
    static const quote::Template tpl{"#name => ::vornell::export::Ok(#enum_ident::#ident),"};
    tpl.append(out, {{"name", name_literal(v)}, {"enum_ident", *v.enum_ident}, {"ident", v.input->ident}});
    return;
  }
  if (v.fields.is_newtype()) {
    // A newtype variant named as a string holds what its field type gives for an absent item.
    static const quote::Template tpl{
        "#name => { match <#ty as ::vornell::FromMeta>::from_none() { "
        "::vornell::export::Some(__value) => ::vornell::export::Ok(#enum_ident::#ident(__value)), "
        "::vornell::export::None => ::vornell::export::Err(::vornell::Error::unsupported_format(\"literal\")), "
        "} }"};
    tpl.append(out, {{"name", name_literal(v)},
                     {"ty", *only_field(v).input->ty},
                     {"enum_ident", *v.enum_ident},
                     {"ident", v.input->ident}});
    return;
  }
  static const quote::Template tpl{
      "#name => ::vornell::export::Err(::vornell::Error::unsupported_format(\"literal\")),"};
  tpl.append(out, {{"name", name_literal(v)}});
}

void DataMatchArm::to_tokens(tokens::TokenStreamBuilder& out) const {
  const Variant& v = *variant_;
  if (v.input->is_skipped()) return;
  if (v.fields.is_unit()) {
    static const quote::Template tpl{
        "#name => ::vornell::export::Err(::vornell::Error::unsupported_format(\"list\")),"};
    tpl.append(out, {{"name", name_literal(v)}});
    return;
  }
  if (v.fields.is_struct()) {
    struct_arm(out);
    return;
  }
  if (!v.fields.is_newtype()) throw Panic("Match arms aren't supported for tuple variants yet");
  // The whole item, whatever its form, is the field's.
  static const quote::Template tpl{
      "#name => { ::vornell::export::Ok(#enum_ident::#ident("
      "::vornell::FromMeta::from_meta(__nested).map_err(|e| e.at(#name))?)) }"};
  tpl.append(out, {{"name", name_literal(v)}, {"enum_ident", *v.enum_ident}, {"ident", v.input->ident}});
}

// A struct variant reads its list like a struct, with an accumulator of its own whose problems
// are located at the variant's name.
void DataMatchArm::struct_arm(tokens::TokenStreamBuilder& out) const {
  const Variant& v = *variant_;
  FieldsGen fields(v.fields, v.input->allows_unknown_fields());
  static const quote::Template tpl{
      "#name => { if let ::vornell::export::syn::Meta::List(ref __data) = *__nested { "
      "let __items = ::vornell::export::NestedMeta::parse_meta_list(::core::clone::Clone::clone(&__data.tokens))?; "
      "let __items = &__items; "
      "#errors #decls #core_loop #checks #finish "
      "::vornell::export::Ok(#enum_ident::#ident { #inits }) "
      "} else { ::vornell::export::Err(::vornell::Error::unsupported_format(\"non-list\")) } }"};
  tpl.append(out, {{"name", name_literal(v)},
                   {"errors", ErrorDeclaration{}},
                   {"decls", fields.declarations()},
                   {"core_loop", fields.core_loop()},
                   {"checks", fields.require_fields()},
                   {"finish", ErrorCheck::with_location(v.attr_name)},
                   {"enum_ident", *v.enum_ident},
                   {"ident", v.input->ident},
                   {"inits", fields.initializers()}});
}

}  // namespace vornell::codegen
