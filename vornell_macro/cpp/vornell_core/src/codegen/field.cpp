#include "codegen/field.hpp"

#include "codegen/lazy.hpp"
#include "codegen/locals.hpp"
#include "options/input_field.hpp"
#include "usage/type_params.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

namespace {

tokens::Literal name_literal(std::string_view name) { return tokens::Literal::string(name); }

}  // namespace

std::optional<std::string_view> Field::as_name() const noexcept {
  if (input->is_skipped() || input->is_flatten()) return std::nullopt;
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
  return usage::uses_type_params(*input->ty, options, declared);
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
  if (f.input->is_multiple()) {
    static const quote::Template tpl{"let mut #slot: #ty = ::vornell::export::Default::default();"};
    tpl.append(out, {{"slot", slot_of(f.input->ident)}, {"ty", *f.input->ty}});
  } else {
    static const quote::Template tpl{
        "let mut #slot: ::vornell::__private::Slot<#ty> = (false, ::vornell::export::None);"};
    tpl.append(out, {{"slot", slot_of(f.input->ident)}, {"ty", *f.input->ty}});
  }
  if (f.input->is_flatten()) {
    static const quote::Template tpl{
        "let mut __flatten: ::vornell::export::Vec<::vornell::ast::NestedMeta> = ::vornell::export::Vec::new();"};
    tpl.append(out);
  }
}

void Initializer::to_tokens(tokens::TokenStreamBuilder& out) const {
  const Field& f = *field_;
  const syntax::Ident slot = slot_of(f.input->ident);
  if (!f.default_value) {
    if (f.input->is_multiple()) {
      static const quote::Template tpl{"#ident: #slot"};
      tpl.append(out, {{"ident", f.input->ident}, {"slot", slot}});
    } else {
      static const quote::Template tpl{"#ident: ::vornell::__private::take(#slot)"};
      tpl.append(out, {{"ident", f.input->ident}, {"slot", slot}});
    }
    return;
  }
  // From the `:` on, the entry points at the default, where a type mismatch is the user's to fix.
  const DefaultExpression& d = *f.default_value;
  quote::append(out, f.input->ident);
  if (f.input->is_multiple()) {
    static const quote::Template tpl{": if !#slot.is_empty() { #slot } else { #default }"};
    tpl.append_spanned(out, d.span(), {{"slot", slot}, {"default", d}});
  } else if (d.as_trait()) {
    static const quote::Template tpl{": ::vornell::__private::or_default(#slot.1)"};
    tpl.append_spanned(out, d.span(), {{"slot", slot}});
  } else {
    static const quote::Template tpl{": if let ::vornell::export::Some(#val) = #slot.1 { #val } else { #default }"};
    tpl.append_spanned(out, d.span(), {{"slot", slot}, {"val", local_at("__val", d.span())}, {"default", d}});
  }
}

}  // namespace field

void MatchArm::reader_to_tokens(tokens::TokenStreamBuilder& out) const {
  const Field& f = *field_;
  if (!f.input->postfix_transform) {
    quote::append(out, f.reader_path);
    return;
  }
  // Everything written around the reader points at it: with the default reader that is the
  // field's type, which is where a missing `FromMeta` implementation belongs.
  tokens::Span reader_span = syntax::span_of(f.reader_path);
  static const quote::Template tpl{"|#meta| #reader(#meta) #transform"};
  tpl.append_spanned(out, reader_span,
                     {{"meta", local_at("__meta", reader_span)},
                      {"reader", f.reader_path},
                      {"transform", *f.input->postfix_transform}});
}

void MatchArm::to_tokens(tokens::TokenStreamBuilder& out) const {
  const Field& f = *field_;
  if (f.input->is_skipped() || f.input->is_flatten()) return;
  auto reader = lazy([this](tokens::TokenStreamBuilder& into) { reader_to_tokens(into); });
  tokens::Literal name = name_literal(f.attr_name);
  if (f.input->is_multiple()) {
    static const quote::Template tpl{
        "#name => if let ::vornell::export::Some(__val) = "
        "::vornell::__private::element(__inner, #name, #slot.len(), &mut __errors, #reader) "
        "{ #slot.push(__val) },"};
    tpl.append(out, {{"name", name}, {"slot", slot_of(f.input->ident)}, {"reader", reader}});
  } else {
    static const quote::Template tpl{
        "#name => ::vornell::__private::field(&mut #slot, __inner, #name, &mut __errors, #reader),"};
    tpl.append(out, {{"name", name}, {"slot", slot_of(f.input->ident)}, {"reader", reader}});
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
  tpl.append(out, {{"slot", slot_of(field_->input->ident)}, {"alts", std::move(alts).build()}});
}

void CheckMissing::to_tokens(tokens::TokenStreamBuilder& out) const {
  const Field& f = *field_;
  if (f.input->is_multiple() || f.default_value) return;
  // The type's answer for an absent item is asked at the type, so a missing `FromMeta` shows there.
  static const quote::Template fallback_tpl{"::vornell::__private::missing"};
  tokens::TokenStream fallback = quote::quote_spanned(syntax::span_of(*f.input->ty), fallback_tpl);
  static const quote::Template tpl{"#fallback(&mut #slot, #name, &mut __errors);"};
  tpl.append(out, {{"slot", slot_of(f.input->ident)}, {"fallback", fallback}, {"name", name_literal(f.attr_name)}});
}

}  // namespace vornell::codegen
