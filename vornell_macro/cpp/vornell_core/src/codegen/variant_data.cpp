/*
 * Turns a field list into the generated Rust that reads a meta list: slot declarations, a loop
 * that matches items by name, the checks after it and the entries of the record literal. The
 * fields supply their own tokens in field order, and the code here adds what depends on the list
 * as a whole, such as the catch-all arm and the separators. The loop's text refers to `__items`,
 * `__errors` and, with a flatten field, `__flatten`, so these names must be in scope wherever it
 * is placed.
 */
#include "codegen/variant_data.hpp"

#include "panic.hpp"
#include "codegen/lazy.hpp"
#include "options/input_field.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

void append_declarations(tokens::TokenStreamBuilder& out, const ast::Fields<Field>& fields) {
  for (const Field& field : fields) quote::append(out, field.as_declaration());
}

std::vector<std::string_view> readable_names(const ast::Fields<Field>& fields) {
  std::vector<std::string_view> names;
  names.reserve(fields.len());
  for (const Field& field : fields) {
    if (auto name = field.as_name()) names.push_back(*name);
  }
  return names;
}

// The flatten initializer goes ahead of all presence checks and is given the readable names of the
// whole list. The search stops at the first flatten field, so at most one initializer is written.
void append_requirement_checks(tokens::TokenStreamBuilder& out, const ast::Fields<Field>& fields) {
  for (const Field& field : fields) {
    if (field.input->is_flatten()) {
      quote::append(out, field.as_flatten_initializer(readable_names(fields)));
      break;
    }
  }
  for (const Field& field : fields) quote::append(out, field.as_presence_check());
}

// Panics unless the list is struct-style; the free function that does the work makes no such check
// itself.
tokens::TokenStream FieldsGen::declarations() const {
  if (!fields_->is_struct()) throw Panic("FieldsGen doesn't support tuples yet");
  tokens::TokenStreamBuilder out;
  append_declarations(out, *fields_);
  return std::move(out).build();
}

// Writes the body of the catch-all arm by the first rule that applies. A flatten field takes the
// item even when unknown fields are allowed; otherwise allowing them leaves the body empty, so the
// item is ignored; otherwise an error is recorded.
void FieldsGen::append_unknown_item(tokens::TokenStreamBuilder& out) const {
  for (const Field& field : *fields_) {
    if (field.input->is_flatten()) {
      static const quote::Template tpl{
          "__flatten.push(::vornell::ast::NestedMeta::Meta(::core::clone::Clone::clone(__inner)));"};
      tpl.append(out);
      return;
    }
  }
  if (allow_unknown_fields_) return;
  std::vector<std::string_view> names = readable_names(*fields_);
  // With no readable names there is nothing to list, so the error is built from the unknown name
  // alone.
  if (names.empty()) {
    static const quote::Template tpl{"__errors.push(::vornell::Error::unknown_field(__other).with_span(__inner));"};
    tpl.append(out);
    return;
  }
  static const quote::Template tpl{
      "::vornell::__private::unknown_field(__other, &[#names], __inner, &mut __errors);"};
  tpl.append(out, {{"names", lazy([&](tokens::TokenStreamBuilder& list) { append_name_list(list, names); })}});
}

void FieldsGen::append_core_loop(tokens::TokenStreamBuilder& out) const {
  // Rust tries match arms in order and `__other` matches any name, so the field arms must stay in
  // front of it.
  static const quote::Template tpl{
      "for __item in __items { "
      "if let ::vornell::export::Some((__inner, __name)) = ::vornell::__private::meta_item(__item, &mut __errors) { "
      "match __name.as_str() { #arms __other => { #unknown } } } }"};
  auto arms = lazy([this](tokens::TokenStreamBuilder& into) {
    for (const Field& field : *fields_) quote::append(into, field.as_match());
  });
  auto unknown = lazy([this](tokens::TokenStreamBuilder& into) { append_unknown_item(into); });
  tpl.append(out, {{"arms", arms}, {"unknown", unknown}});
}

tokens::TokenStream FieldsGen::core_loop() const {
  tokens::TokenStreamBuilder out;
  append_core_loop(out);
  return std::move(out).build();
}

tokens::TokenStream FieldsGen::require_fields() const {
  if (!fields_->is_struct()) throw Panic("FieldsGen doesn't support tuples for requirement checks");
  tokens::TokenStreamBuilder out;
  append_requirement_checks(out, *fields_);
  return std::move(out).build();
}

// A comma goes before each entry except the first, so three fields get two commas, one field gets
// none and an empty list writes nothing.
void FieldsGen::append_initializers(tokens::TokenStreamBuilder& out) const {
  bool first = true;
  for (const Field& field : *fields_) {
    if (!first) out.push(tokens::Punct(','));
    quote::append(out, field.as_initializer());
    first = false;
  }
}

tokens::TokenStream FieldsGen::initializers() const {
  tokens::TokenStreamBuilder out;
  append_initializers(out);
  return std::move(out).build();
}

}  // namespace vornell::codegen
