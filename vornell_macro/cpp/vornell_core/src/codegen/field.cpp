#include "codegen/field.hpp"

#include "codegen/locals.hpp"
#include "usage/type_params.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

namespace {

tokens::Literal name_literal(std::string_view name) { return tokens::Literal::string(name); }

}  // namespace

std::optional<std::string_view> Field::as_name() const noexcept {
  if (skip || flatten) return std::nullopt;
  return std::string_view(attr_name);
}

field::Declaration Field::as_declaration() const { return field::Declaration(*this); }
MatchArm Field::as_match() const { return MatchArm(*this); }
field::Initializer Field::as_initializer() const { return field::Initializer(*this); }
CheckMissing Field::as_presence_check() const { return CheckMissing(*this); }

FlattenInitializer Field::as_flatten_initializer(std::vector<std::string_view> sibling_names) const {
  return FlattenInitializer(*this, std::move(sibling_names));
}

IdentRefHashSet Field::uses_type_params(const usage::Options& options, const IdentHashSet& declared) const {
  return usage::uses_type_params(*ty, options, declared);
}

void append_name_list(tokens::TokenStreamBuilder& out, const std::vector<std::string_view>& names) {
  bool first = true;
  for (std::string_view name : names) {
    if (!first) out.push(tokens::Punct(','));
    out.push(name_literal(name));
    first = false;
  }
}

namespace field {

void Declaration::to_tokens(tokens::TokenStreamBuilder& out) const {
  const Field& f = *field_;
  if (f.multiple) {
    static const quote::Template tpl{"let mut #slot: #ty = ::vornell::export::Default::default();"};
    tpl.append(out, {{"slot", slot_of(*f.ident)}, {"ty", *f.ty}});
  } else {
    static const quote::Template tpl{
        "let mut #slot: (::core::primitive::bool, ::vornell::export::Option<#ty>) = "
        "(false, ::vornell::export::None);"};
    tpl.append(out, {{"slot", slot_of(*f.ident)}, {"ty", *f.ty}});
  }
  if (f.flatten) {
    static const quote::Template tpl{
        "let mut __flatten: ::vornell::export::Vec<::vornell::ast::NestedMeta> = ::vornell::export::Vec::new();"};
    tpl.append(out);
  }
}

void Initializer::to_tokens(tokens::TokenStreamBuilder& out) const {
  const Field& f = *field_;
  const syntax::Ident slot = slot_of(*f.ident);
  if (!f.default_value) {
    if (f.multiple) {
      static const quote::Template tpl{"#ident: #slot"};
      tpl.append(out, {{"ident", *f.ident}, {"slot", slot}});
    } else {
      static const quote::Template tpl{
          "#ident: #slot.1.expect(\"Uninitialized fields without defaults were already checked\")"};
      tpl.append(out, {{"ident", *f.ident}, {"slot", slot}});
    }
    return;
  }
  // From the `:` on, the entry points at the default, where a type mismatch is the user's to fix.
  const DefaultExpression& d = *f.default_value;
  quote::append(out, *f.ident);
  if (f.multiple) {
    static const quote::Template tpl{": if !#slot.is_empty() { #slot } else { #default }"};
    tpl.append_spanned(out, d.span(), {{"slot", slot}, {"default", d}});
  } else {
    static const quote::Template tpl{": if let ::vornell::export::Some(#val) = #slot.1 { #val } else { #default }"};
    tpl.append_spanned(out, d.span(), {{"slot", slot}, {"val", local_at("__val", d.span())}, {"default", d}});
  }
}

}  // namespace field

void MatchArm::extractor_to_tokens(tokens::TokenStreamBuilder& out) const {
  const Field& f = *field_;
  // Everything written around the reader points at it: with the default reader that is the
  // field's type, which is where a missing `FromMeta` implementation belongs.
  tokens::Span reader_span = syntax::span_of(f.reader_path);
  const syntax::Ident inner = local_at("__inner", reader_span);
  tokens::TokenStreamBuilder location;
  if (f.multiple) {
    static const quote::Template tpl{"&::vornell::export::format!(#format, #name, #len)"};
    tpl.append_spanned(location, reader_span,
                       {{"format", name_literal("{}[{}]")},
                        {"name", name_literal(f.attr_name)},
                        {"len", local_at("__len", reader_span)}});
  } else {
    quote::append(location, name_literal(f.attr_name));
  }
  static const quote::Template call{"(#inner)"};
  static const quote::Template locate{".map_err(|#e| #e.with_span(&#inner).at(#location))"};
  quote::append(out, f.reader_path);
  call.append_spanned(out, reader_span, {{"inner", inner}});
  if (f.postfix_transform) quote::append(out, *f.postfix_transform);
  locate.append_spanned(
      out, reader_span,
      {{"e", local_at("e", reader_span)}, {"inner", inner}, {"location", std::move(location).build()}});
}

void MatchArm::to_tokens(tokens::TokenStreamBuilder& out) const {
  const Field& f = *field_;
  if (f.skip || f.flatten) return;
  tokens::TokenStreamBuilder extractor;
  extractor_to_tokens(extractor);
  tokens::TokenStream read = std::move(extractor).build();
  tokens::Literal name = name_literal(f.attr_name);
  if (f.multiple) {
    static const quote::Template tpl{
        "#name => { let __len = #slot.len(); "
        "if let ::vornell::export::Some(__val) = __errors.handle(#read) { #slot.push(__val) } }"};
    tpl.append(out, {{"name", name}, {"slot", slot_of(*f.ident)}, {"read", read}});
  } else {
    static const quote::Template tpl{
        "#name => { if !#slot.0 { #slot = (true, __errors.handle(#read)); } else { "
        "__errors.push(::vornell::Error::duplicate_field(#name).with_span(&__inner)); } }"};
    tpl.append(out, {{"name", name}, {"slot", slot_of(*f.ident)}, {"read", read}});
  }
}

void FlattenInitializer::to_tokens(tokens::TokenStreamBuilder& out) const {
  tokens::TokenStreamBuilder alts;
  if (!sibling_names_.empty()) {
    tokens::TokenStreamBuilder names;
    append_name_list(names, sibling_names_);
    static const quote::Template tpl{".map_err(|e| e.add_sibling_alts_for_unknown_field(&[#names]))"};
    tpl.append(alts, {{"names", std::move(names).build()}});
  }
  static const quote::Template tpl{
      "#slot = (true, __errors.handle(::vornell::FromMeta::from_list(&__flatten) #alts));"};
  tpl.append(out, {{"slot", slot_of(*field_->ident)}, {"alts", std::move(alts).build()}});
}

void CheckMissing::to_tokens(tokens::TokenStreamBuilder& out) const {
  const Field& f = *field_;
  if (f.multiple || f.default_value) return;
  // The type's answer for an absent item is asked at the type, so a missing `FromMeta` shows there.
  static const quote::Template fallback_tpl{"<#ty as ::vornell::FromMeta>::from_none()"};
  tokens::TokenStream fallback =
      quote::quote_spanned(syntax::span_of(*f.ty), fallback_tpl, {{"ty", *f.ty}});
  static const quote::Template tpl{
      "if !#slot.0 { match #fallback { "
      "::vornell::export::Some(__type_fallback) => { #slot.1 = ::vornell::export::Some(__type_fallback); } "
      "::vornell::export::None => { __errors.push(::vornell::Error::missing_field(#name)) } } }"};
  tpl.append(out, {{"slot", slot_of(*f.ident)}, {"fallback", fallback}, {"name", name_literal(f.attr_name)}});
}

}  // namespace vornell::codegen
