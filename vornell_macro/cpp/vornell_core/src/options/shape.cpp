/*
 * Parses the words of a shape list into flags and generates the Rust code that checks a body
 * against them. `DeriveInputShapeSet::from_list` routes each word by its prefix to one of two
 * `DataShape` values, whose `set_word` strips that prefix and sets a flag. Afterwards `to_tokens`
 * splices both sets into the generated `__validate_body`, unless a bare `any` reduces the check to
 * `Ok(())`.
 */
#include "options/shape.hpp"

#include "error/accumulator.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::options {

namespace {

// The identifier of the first segment of a bare path item; none for a literal, a list or a
// name-value pair.
const syntax::Ident* word_of(const ast::NestedMeta& item) {
  const syntax::Meta* meta = item.as_meta();
  // The emptiness test has to come before `front()` below.
  if (!meta || !meta->as_path() || meta->path().segments.empty()) return nullptr;
  return &meta->path().segments.front().ident;
}

Error non_word(const ast::NestedMeta& item) { return Error::unsupported_format("non-word").with_span(item); }

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

Result<Unit> DataShape::set_word(std::string_view word) {
  // With the prefix `enum_`, both `enum_named` and `enum_enum_named` leave `named`. An empty
  // prefix has to skip the loop: it matches every text and removes nothing, so the loop would not
  // end.
  std::string_view rest = word;
  while (!prefix.empty() && starts_with(rest, prefix)) rest.remove_prefix(prefix.size());
  if (rest == "newtype") {
    newtype = true;
  } else if (rest == "named") {
    named = true;
  } else if (rest == "tuple") {
    tuple = true;
  } else if (rest == "unit") {
    unit = true;
  } else if (rest == "any") {
    any = true;
  } else {
    // The error gets the word as written, prefix included, not the stripped rest.
    return Error::unknown_value(word);
  }
  return Unit{};
}

Result<DataShape> DataShape::from_list(const std::vector<ast::NestedMeta>& items) {
  // The default prefix is empty, so only bare words match here: `named` is accepted and
  // `struct_named` is an unknown value.
  DataShape shape;
  Accumulator errors = Error::accumulator();
  for (const ast::NestedMeta& item : items) {
    const syntax::Ident* word = word_of(item);
    if (!word) {
      errors.push(non_word(item));
      continue;
    }
    errors.handle(shape.set_word(word->text()));
  }
  return errors.finish_with(shape);
}

void DataShape::to_tokens(tokens::TokenStreamBuilder& out) const {
  static const quote::Template named_tpl{"::vornell::util::Shape::Named"};
  static const quote::Template tuple_tpl{"::vornell::util::Shape::Tuple"};
  static const quote::Template newtype_tpl{"::vornell::util::Shape::Newtype"};
  static const quote::Template unit_tpl{"::vornell::util::Shape::Unit"};
  // This table fixes the output order, whatever order the words were written in.
  const std::pair<bool, const quote::Template*> shapes[] = {
      {named, &named_tpl}, {tuple, &tuple_tpl}, {newtype, &newtype_tpl}, {unit, &unit_tpl}};
  tokens::TokenStreamBuilder list;
  for (const auto& [accepted, tpl] : shapes) {
    // `any` lets all four shapes through whatever the other flags say. With no flag set the
    // emitted `vec!` is empty.
    if (!accepted && !any) continue;
    // A comma goes before each shape but the first, so `named` and `unit` give `Named, Unit`.
    if (!list.empty()) list.push(tokens::Punct(','));
    tpl->append(list);
  }
  static const quote::Template tpl{"::vornell::util::ShapeSet::new(::vornell::export::vec![#shapes])"};
  tpl.append(out, {{"shapes", std::move(list).build()}});
}

Result<DeriveInputShapeSet> DeriveInputShapeSet::from_list(const std::vector<ast::NestedMeta>& items) {
  DeriveInputShapeSet set;
  for (const ast::NestedMeta& item : items) {
    const syntax::Ident* word = word_of(item);
    if (!word) return non_word(item);
    std::string_view text = word->text();
    Result<Unit> recorded = Unit{};
    // Only the bare word sets this flag; `enum_any` goes to `enum_values` and opens the enum side
    // alone.
    if (text == "any") {
      set.any = true;
    } else if (starts_with(text, "enum_")) {
      recorded = set.enum_values.set_word(text);
    } else if (starts_with(text, "struct_")) {
      recorded = set.struct_values.set_word(text);
    } else {
      recorded = Error::unknown_value(text);
    }
    // Attaches the word's position to errors from either `set_word` call and from the unknown
    // prefix alike.
    if (!recorded) return std::move(recorded).error().with_span(*word);
  }
  return set;
}

void DeriveInputShapeSet::to_tokens(tokens::TokenStreamBuilder& out) const {
  tokens::TokenStreamBuilder body;
  // `any` overrides the words beside it: `any, struct_named` still generates a body that accepts
  // everything.
  if (any) {
    static const quote::Template tpl{"::vornell::export::Ok(())"};
    tpl.append(body);
  } else {
    // The check runs before any receiver is read, so a union body reaches it: that is the
    // user's input, refused as a shape rather than with a panic inside their macro.
    static const quote::Template tpl{
        "{ let struct_check = #struct_check; let enum_check = #enum_check; match *__body { "
        "::vornell::export::syn::Data::Enum(ref data) => { if enum_check.is_empty() { "
        "return ::vornell::export::Err(::vornell::Error::unsupported_shape_with_expected("
        "\"enum\", &::vornell::export::format!(\"struct with {}\", struct_check))); } "
        "let mut variant_errors = ::vornell::Error::accumulator(); "
        "for variant in &data.variants { variant_errors.handle(enum_check.check(variant)); } "
        "variant_errors.finish() } "
        "::vornell::export::syn::Data::Struct(ref struct_data) => { if struct_check.is_empty() { "
        "return ::vornell::export::Err(::vornell::Error::unsupported_shape_with_expected("
        "\"struct\", &::vornell::export::format!(\"enum with {}\", enum_check))); } struct_check.check(struct_data) } "
        "::vornell::export::syn::Data::Union(_) => "
        "::vornell::export::Err(::vornell::Error::unsupported_shape(\"union\")), } }"};
    tpl.append(body, {{"struct_check", struct_values}, {"enum_check", enum_values}});
  }
  // With `any` the generated body does not read `__body`, which is what the `allow` covers.
  static const quote::Template tpl{
      "#[allow(unused_variables)] fn __validate_body(__body: &::vornell::export::syn::Data) "
      "-> ::vornell::Result<()> { #body }"};
  tpl.append(out, {{"body", std::move(body).build()}});
}

}  // namespace vornell::options
