/*
 * Parses, prints and locates field lists and enum variants. Named and unnamed bodies share one
 * comma-separated loop, `parse_field_list`, which adds an empty `Field` and has a per-field parser
 * fill it in place. A variant reads its attributes, visibility and name, then an optional body and
 * an optional discriminant. Errors are handed up at once, and the partly built node is dropped
 * with them.
 */
#include "vornell/syntax/data.hpp"

#include <utility>

#include "print_util.hpp"
#include "span_util.hpp"
#include "vornell/syntax/ty.hpp"

namespace vornell::syntax {

namespace {

// The fields of a body, each read in place.
template <class F>
ParseResult<Punctuated<Field, Comma>> parse_field_list(ParseStream& content, F&& parse_field) {
  Punctuated<Field, Comma> fields;
  // Only a capacity, not a count of fields: `a: A, b: B,` has two commas and reserves three slots
  // for two fields.
  if (!content.is_empty()) fields.reserve(content.count_punct(',') + 1);
  while (!content.is_empty()) {
    // `push_default` needs a list that is empty or ends in a separator. That holds here because
    // each pass either stores a comma or leaves the loop.
    if (auto field = parse_field(content, fields.push_default()); !field) return std::move(field).error();
    // Without a final comma the loop ends here, with one separator fewer than fields. With one,
    // the loop condition ends it and the trailing comma is kept for printing.
    if (content.is_empty()) break;
    auto comma = content.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    fields.push_punct(*comma);
  }
  return fields;
}

void print_fields(const Punctuated<Field, Comma>& fields, tokens::TokenStreamBuilder& out) {
  fields.to_tokens(out, [](const Field& f, tokens::TokenStreamBuilder& o) { to_tokens(f, o); });
}

// An anonymous `_: struct { ... }` field (its type kept as tokens).
ParseResult<TypePtr> parse_anonymous_field_type(ParseStream& input) {
  // Expects to stand on the `struct` or `union` keyword, which `advance` steps over. The body is
  // parsed only to check it and to find its end: the fields are discarded, and the tokens from the
  // keyword through the closing brace become the type.
  std::uint32_t begin = input.position();
  input.advance();
  auto fields = parse_fields_named(input);
  if (!fields) return std::move(fields).error();
  return make_type(Verbatim{input.since(begin)});
}

}  // namespace

// The slice points into this object's own list, so it must not outlive the object or a change to
// its fields. A unit body gives an empty slice.
Slice<Field> Fields::fields() const noexcept {
  if (const auto* n = named()) return n->named.slice();
  if (const auto* u = unnamed()) return u->unnamed.slice();
  return Slice<Field>();
}

namespace {

ParseStatus parse_named_field_into(ParseStream& input, Field& field) {
  if (auto attrs = parse_outer_attributes_into(input, field.attrs); !attrs) return attrs;
  auto vis = parse_visibility(input);
  if (!vis) return std::move(vis).error();
  field.vis = std::move(*vis);
  // `_` is not taken by the normal identifier route, so it is peeked first and read with
  // `parse_any_ident`.
  bool unnamed = input.peek_keyword("_");
  auto ident = unnamed ? input.parse_any_ident() : input.parse_ident();
  if (!ident) return std::move(ident).error();
  field.ident = std::move(*ident);
  auto colon = input.parse_op<Colon>();
  if (!colon) return std::move(colon).error();
  field.colon = *colon;
  // `struct` is reserved and cannot begin a type, so the keyword is enough. `union` can also be
  // the name of a type, so it needs a brace after it; `_: union` alone goes to `parse_type`, as
  // does `_: u32`.
  bool anonymous = unnamed && (input.peek_keyword("struct") ||
                               (input.peek_keyword("union") && input.peek_group(Delimiter::Brace, 1)));
  auto ty = anonymous ? parse_anonymous_field_type(input) : parse_type(input);
  if (!ty) return std::move(ty).error();
  field.ty = std::move(*ty);
  return Unit{};
}

// Leaves `ident` and `colon` unset. Printing relies on the missing `ident` to write the type
// without a name.
ParseStatus parse_unnamed_field_into(ParseStream& input, Field& field) {
  if (auto attrs = parse_outer_attributes_into(input, field.attrs); !attrs) return attrs;
  auto vis = parse_visibility(input);
  if (!vis) return std::move(vis).error();
  field.vis = std::move(*vis);
  auto ty = parse_type(input);
  if (!ty) return std::move(ty).error();
  field.ty = std::move(*ty);
  return Unit{};
}

}  // namespace

// Reads a single field for callers outside a field list; a comma after it is not consumed.
ParseResult<Field> parse_named_field(ParseStream& input) {
  Field field;
  if (auto status = parse_named_field_into(input, field); !status) return std::move(status).error();
  return field;
}

ParseResult<Field> parse_unnamed_field(ParseStream& input) {
  Field field;
  if (auto status = parse_unnamed_field_into(input, field); !status) return std::move(status).error();
  return field;
}

ParseResult<FieldsNamed> parse_fields_named(ParseStream& input) {
  auto group = input.parse_group(Delimiter::Brace);
  if (!group) return std::move(group).error();
  auto fields = parse_field_list(group->content, parse_named_field_into);
  if (!fields) return std::move(fields).error();
  return FieldsNamed{group->span, std::move(*fields)};
}

// Empty parentheses still give a `FieldsUnnamed`, with no items, so `A()` stays distinct from the
// unit form `A` and prints its parentheses again.
ParseResult<FieldsUnnamed> parse_fields_unnamed(ParseStream& input) {
  auto group = input.parse_group(Delimiter::Parenthesis);
  if (!group) return std::move(group).error();
  auto fields = parse_field_list(group->content, parse_unnamed_field_into);
  if (!fields) return std::move(fields).error();
  return FieldsUnnamed{group->span, std::move(*fields)};
}

ParseResult<Variant> parse_variant(ParseStream& input) {
  // Starts as a unit variant with a placeholder name. The name is replaced below or the parse
  // fails; the unit body stays unless a group follows the name.
  Variant variant{{}, Ident(""), Fields{FieldsUnit{}}, std::nullopt, Visibility{}};
  if (auto attrs = parse_outer_attributes_into(input, variant.attrs); !attrs) return std::move(attrs).error();
  auto vis = parse_visibility(input);
  if (!vis) return std::move(vis).error();
  variant.vis = std::move(*vis);
  auto ident = input.parse_ident();
  if (!ident) return std::move(ident).error();
  variant.ident = std::move(*ident);
  if (input.peek_group(Delimiter::Brace)) {
    auto fields = parse_fields_named(input);
    if (!fields) return std::move(fields).error();
    variant.fields.kind = std::move(*fields);
  } else if (input.peek_group(Delimiter::Parenthesis)) {
    auto fields = parse_fields_unnamed(input);
    if (!fields) return std::move(fields).error();
    variant.fields.kind = std::move(*fields);
  }
  // Tested after the body whatever its form, so `B(u8) = 3` keeps both its field and its
  // discriminant. A comma after the variant is left for the caller.
  if (input.peek_punct('=')) {
    Eq eq = *input.parse_op<Eq>();
    auto expr = parse_expr(input);
    if (!expr) return std::move(expr).error();
    variant.discriminant = Discriminant{eq, std::move(*expr)};
  }
  return variant;
}

// `ty` must be set, since it is dereferenced here. A named field built without a stored colon gets
// a default one.
void to_tokens(const Field& field, tokens::TokenStreamBuilder& out) {
  detail::print_outer_attrs(field.attrs, out);
  to_tokens(field.vis, out);
  if (field.ident) {
    out.push(*field.ident);
    field.colon.value_or(Colon()).to_tokens(out);
  }
  to_tokens(*field.ty, out);
}

void to_tokens(const FieldsNamed& fields, tokens::TokenStreamBuilder& out) {
  out.open_group(Delimiter::Brace, fields.brace.open);
  print_fields(fields.named, out);
  out.close_group(fields.brace.close);
}

void to_tokens(const FieldsUnnamed& fields, tokens::TokenStreamBuilder& out) {
  out.open_group(Delimiter::Parenthesis, fields.paren.open);
  print_fields(fields.unnamed, out);
  out.close_group(fields.paren.close);
}

// A unit body matches neither test and prints nothing.
void to_tokens(const Fields& fields, tokens::TokenStreamBuilder& out) {
  if (const auto* n = fields.named()) to_tokens(*n, out);
  if (const auto* u = fields.unnamed()) to_tokens(*u, out);
}

void to_tokens(const Variant& variant, tokens::TokenStreamBuilder& out) {
  detail::print_outer_attrs(variant.attrs, out);
  to_tokens(variant.vis, out);
  out.push(variant.ident);
  to_tokens(variant.fields, out);
  if (variant.discriminant) {
    variant.discriminant->eq.to_tokens(out);
    to_tokens(*variant.discriminant->expr, out);
  }
}

Span span_of(const Field& field) noexcept {
  // Takes the first part actually present, in source order: `#[x] pub a: T` starts at the
  // attribute, `pub a: T` at `pub`, `a: T` at the name and a plain `T` at the type.
  Span first = !field.attrs.empty()       ? span_of(field.attrs.front())
               : !field.vis.is_inherited() ? span_of(field.vis)
               : field.ident              ? field.ident->span()
                                          : span_of(field.ty);
  return detail::join(first, span_of(field.ty));
}

Span span_of(const FieldsNamed& fields) noexcept { return fields.brace.join(); }

Span span_of(const FieldsUnnamed& fields) noexcept { return fields.paren.join(); }

Span span_of(const Fields& fields) noexcept {
  if (const auto* n = fields.named()) return span_of(*n);
  if (const auto* u = fields.unnamed()) return span_of(*u);
  // A unit body has no tokens to point at. The span of a variant relies on this call-site value to
  // notice that.
  return Span::call_site();
}

Span span_of(const Variant& variant) noexcept {
  Span first = !variant.attrs.empty()        ? span_of(variant.attrs.front())
               : !variant.vis.is_inherited() ? span_of(variant.vis)
                                             : variant.ident.span();
  // The end is the discriminant if there is one, otherwise the body. For a plain `A` the body
  // reports the call site, and joining with that would not describe the variant, so the name
  // serves as both start and end.
  Span last = variant.discriminant ? span_of(*variant.discriminant->expr) : span_of(variant.fields);
  return detail::join(first, last.is_call_site() ? variant.ident.span() : last);
}

}  // namespace vornell::syntax
