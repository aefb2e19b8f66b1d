/*
 * Generates the code for the field that receives forwarded attributes: its declarations, the match
 * arms that collect clones into `__fwd_attrs`, the assignment to its slot and its initializer. The
 * pieces agree on the variable because each gets its name from `slot_of`. Without such a field,
 * declaration, populator and initializer are absent, and the match arms only skip.
 */
#include "codegen/attrs_field.hpp"

#include "codegen/locals.hpp"
#include "panic.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

// Two paths `a` and `b` give `"a" | "b"`, matched against the attribute's path as a string. An
// empty list gives no tokens, which is not a valid pattern, so callers check for that first.
tokens::TokenStream name_pattern(const util::PathList& paths) {
  tokens::TokenStreamBuilder out;
  bool first = true;
  for (const std::string& text : paths.to_strings()) {
    if (!first) out.push(tokens::Punct('|'));
    out.push(tokens::Literal::string(text));
    first = false;
  }
  return std::move(out).build();
}

// The field is part of the test because `__fwd_attrs` is declared only when there is one; arms
// that push to it would not compile otherwise.
bool ForwardAttrs::will_forward_any() const noexcept { return filter && !filter->is_empty() && field; }

std::optional<attrs_field::Declaration> ForwardAttrs::as_declaration() const {
  if (!field) return std::nullopt;
  return attrs_field::Declaration(*field);
}

MatchArms ForwardAttrs::as_match_arms() const { return MatchArms(*this); }

std::optional<ValuePopulator> ForwardAttrs::as_value_populator() const {
  if (!field) return std::nullopt;
  return ValuePopulator(*field);
}

std::optional<attrs_field::Initializer> ForwardAttrs::as_initializer() const {
  if (!field) return std::nullopt;
  return attrs_field::Initializer(*field);
}

namespace attrs_field {

// The slot's type is left as `_` because a `with` function may produce something other than the
// list of attributes.
void Declaration::to_tokens(tokens::TokenStreamBuilder& out) const {
  static const quote::Template tpl{
      "let mut __fwd_attrs: ::vornell::export::Vec<::vornell::export::syn::Attribute> = "
      "::vornell::export::Vec::new(); "
      "let mut #slot: ::vornell::export::Option<_> = ::vornell::export::None;"};
  tpl.append(out, {{"slot", slot_of(field_->ident)}});
}

// The generated `expect` panics on an empty slot, so this belongs after the point where collected
// errors have ended the function.
void Initializer::to_tokens(tokens::TokenStreamBuilder& out) const {
  static const quote::Template tpl{"#ident: #slot.expect(\"Errors were already checked\"),"};
  tpl.append(out, {{"ident", field_->ident}, {"slot", slot_of(field_->ident)}});
}

}  // namespace attrs_field

void MatchArms::to_tokens(tokens::TokenStreamBuilder& out) const {
  if (!forward_->will_forward_any()) {
    static const quote::Template tpl{"_ => continue"};
    tpl.append(out);
    return;
  }
  if (!forward_->filter) throw Panic("Can only forward attributes if filter is defined");
  if (forward_->filter->is_all()) {
    static const quote::Template tpl{"_ => __fwd_attrs.push(::core::clone::Clone::clone(__attr))"};
    tpl.append(out);
    return;
  }
  static const quote::Template tpl{
      "#names => __fwd_attrs.push(::core::clone::Clone::clone(__attr)), _ => continue,"};
  // The filter is neither empty nor `all` at this point, so it has a list of paths and the pattern
  // has at least one name.
  tpl.append(out, {{"names", name_pattern(forward_->filter->as_only()->paths)}});
}

// Moves `__fwd_attrs` into the slot, so it has to run after the attribute loop. With a `with`
// function the result of `handle` is assigned without `Some`, so it must be an `Option` already.
void ValuePopulator::to_tokens(tokens::TokenStreamBuilder& out) const {
  if (!field_->with) {
    static const quote::Template tpl{"#slot = ::vornell::export::Some(__fwd_attrs);"};
    tpl.append(out, {{"slot", slot_of(field_->ident)}});
    return;
  }
  // The call is placed at the user's function, so a wrong signature is reported there.
  static const quote::Template call{"#errors.handle(#with(#fwd_attrs))"};
  static const quote::Template tpl{"#slot = #call;"};
  const tokens::Span with = syntax::span_of(*field_->with);
  // The two locals are created with the span of `with` too, so the whole call is located there.
  tokens::TokenStream handled = quote::quote_spanned(
      with, call,
      {{"errors", local_at("__errors", with)}, {"with", *field_->with}, {"fwd_attrs", local_at("__fwd_attrs", with)}});
  tpl.append(out, {{"slot", slot_of(field_->ident)}, {"call", handled}});
}

}  // namespace vornell::codegen
