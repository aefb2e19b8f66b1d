#include "codegen/from_meta_impl.hpp"

#include <string_view>
#include <vector>

#include "codegen/fixed_path.hpp"
#include "codegen/variant_arms.hpp"
#include "options/input_variant.hpp"
#include "panic.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

static_assert(OuterFromImpl<FromMetaImpl>);

namespace {

void append_enum_from_list(tokens::TokenStreamBuilder& out, const std::vector<Variant>& variants) {
  tokens::TokenStreamBuilder arms;
  for (const Variant& variant : variants) to_tokens(variant, arms);
  // Skipped variants are offered as alternatives too: the name is theirs, whatever reads it.
  std::vector<std::string_view> names;
  names.reserve(variants.size());
  for (const Variant& variant : variants) names.push_back(as_name(variant));
  tokens::TokenStream unknown;
  if (names.empty()) {
    static const quote::Template tpl{"unknown_field(__other)"};
    unknown = quote::quote(tpl);
  } else {
    tokens::TokenStreamBuilder list;
    append_name_list(list, names);
    static const quote::Template tpl{"unknown_field_with_alts(__other, &[#names])"};
    unknown = quote::quote(tpl, {{"names", std::move(list).build()}});
  }
  static const quote::Template tpl{
      "fn from_list(__outer: &[::vornell::export::NestedMeta]) -> ::vornell::Result<Self> { "
      "match __outer.len() { "
      "0 => ::vornell::export::Err(::vornell::Error::too_few_items(1)), "
      "1 => { if let ::vornell::export::NestedMeta::Meta(ref __nested) = __outer[0] { "
      "match ::vornell::util::path_to_string(__nested.path()).as_str() { "
      "#arms __other => ::vornell::export::Err(::vornell::Error::#unknown.with_span(__nested)) } "
      "} else { ::vornell::export::Err(::vornell::Error::unsupported_format(\"literal\")) } } "
      "_ => ::vornell::export::Err(::vornell::Error::too_many_items(1)), } }"};
  tpl.append(out, {{"arms", std::move(arms).build()}, {"unknown", unknown}});
}

void append_enum_from_string(tokens::TokenStreamBuilder& out, const std::vector<Variant>& variants) {
  tokens::TokenStreamBuilder arms;
  for (const Variant& variant : variants) quote::append(arms, as_unit_match_arm(variant));
  static const quote::Template tpl{
      "fn from_string(lit: &::core::primitive::str) -> ::vornell::Result<Self> { match lit { "
      "#arms __other => ::vornell::export::Err(::vornell::Error::unknown_value(__other)) } }"};
  tpl.append(out, {{"arms", std::move(arms).build()}});
}

// The option model admits `word` on one unit variant at most; a skipped one still answers.
void append_enum_from_word(tokens::TokenStreamBuilder& out, const std::vector<Variant>& variants) {
  for (const Variant& variant : variants) {
    if (!variant.input->is_word()) continue;
    static const quote::Template tpl{
        "fn from_word() -> ::vornell::Result<Self> { ::vornell::export::Ok(#enum_ident::#ident) }"};
    tpl.append(out, {{"enum_ident", *variant.enum_ident}, {"ident", variant.input->ident}});
    return;
  }
  static const quote::Template tpl{
      "fn from_word() -> ::vornell::Result<Self> { "
      "::vornell::export::Err(::vornell::Error::unsupported_format(\"word\")) }"};
  tpl.append(out);
}

}  // namespace

syntax::Path FromMetaImpl::trait_path() const { return fixed_path("::vornell::FromMeta"); }

void FromMetaImpl::to_tokens(tokens::TokenStreamBuilder& out) const {
  tokens::TokenStream body;
  if (const auto* variants = base.data.as_enum()) {
    body = enum_body(*variants);
  } else {
    body = struct_body(*base.data.as_struct());
  }
  wrap(*this, std::move(body), out);
}

tokens::TokenStream FromMetaImpl::struct_body(const ast::Fields<Field>& fields) const {
  if (fields.is_unit()) {
    static const quote::Template tpl{"fn from_word() -> ::vornell::Result<Self> { ::vornell::export::Ok(#ident) }"};
    return quote::quote(tpl, {{"ident", *base.ident}});
  }
  if (fields.is_struct()) return named_struct_body();
  if (!fields.is_newtype()) throw Panic("Multi-field tuples are not supported");
  static const quote::Template tpl{
      "fn from_meta(__item: &::vornell::export::syn::Meta) -> ::vornell::Result<Self> { "
      "::vornell::FromMeta::from_meta(__item).map_err(|e| e.with_span(&__item)).map(#ident) }"};
  return quote::quote(tpl, {{"ident", *base.ident}});
}

tokens::TokenStream FromMetaImpl::named_struct_body() const {
  static const quote::Template tpl{
      "fn from_list(__items: &[::vornell::export::NestedMeta]) -> ::vornell::Result<Self> { "
      "#decls #errors #core_loop #checks #finish #default ::vornell::export::Ok(Self { #inits }) #post }"};
  return quote::quote(tpl, {{"decls", base.local_declarations()},
                            {"errors", base.declare_errors()},
                            {"core_loop", base.core_loop()},
                            {"checks", base.require_fields()},
                            {"finish", base.check_errors()},
                            {"default", base.fallback_decl()},
                            {"inits", base.initializers()},
                            {"post", base.post_transform_call()}});
}

// The list arms are made first: a variant that has none stops the call before anything else.
tokens::TokenStream FromMetaImpl::enum_body(const std::vector<Variant>& variants) const {
  tokens::TokenStreamBuilder out;
  append_enum_from_list(out, variants);
  append_enum_from_string(out, variants);
  append_enum_from_word(out, variants);
  return std::move(out).build();
}

}  // namespace vornell::codegen
