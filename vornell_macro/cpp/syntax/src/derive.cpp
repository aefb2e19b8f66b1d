/*
 * Turns the tokens of a Rust struct, enum or union item into a `DeriveInput`, and prints such a
 * value back as tokens. Parsing runs left to right: outer attributes, visibility, then the item
 * keyword, which picks the body parser that the shared name-and-generics step calls. Each body
 * parser also stores the where clause in the generics, because its place depends on the kind of
 * body. Printing has to repeat that placement, so a change to where a clause is accepted needs a
 * matching change in `to_tokens`. Parse failures are returned as an `Error` at the first step that
 * fails.
 */
#include "vornell/syntax/derive.hpp"

#include <utility>

#include "span_util.hpp"
#include "vornell/syntax/ty.hpp"

namespace vornell::syntax {

namespace {

// What may follow a struct's generics, in the order Rust macro authors see it listed.
Error expected_struct_body(const ParseStream& input, bool after_where) {
  // The peeks are made to record alternatives for the message, since the caller has already found
  // that none of them match. Once a where clause has been read, neither a second one nor a tuple
  // body can follow, so those two are left out.
  Lookahead lookahead(input);
  if (!after_where) {
    lookahead.peek_keyword("where");
    lookahead.peek_group(Delimiter::Parenthesis);
  }
  lookahead.peek_group(Delimiter::Brace);
  lookahead.peek_punct(';');
  return lookahead.error();
}

// After a tuple body: a where clause and then `;`.
ParseStatus parse_tuple_struct_end(ParseStream& input, DataStruct& data, Generics& generics) {
  // For `struct S<T>(T) where T: Copy;` the clause is read here and the `;` must come next. The
  // two messages differ because `where` is no longer an option once it has been read. Both
  // branches leave a `;` at the cursor, which is what allows the unchecked dereference below.
  if (input.peek_keyword("where")) {
    auto clause = parse_where_clause(input);
    if (!clause) return std::move(clause).error();
    generics.where_clause = std::move(*clause);
    if (!input.peek_punct(';')) return input.error("expected `;`");
  } else if (!input.peek_punct(';')) {
    return input.error("expected `where` or `;`");
  }
  data.semi = *input.parse_op<Semi>();
  return Unit{};
}

// The body of a struct, with the where clause before a brace body or after a tuple body.
ParseResult<DataStruct> parse_struct_body(ParseStream& input, Keyword struct_kw, Generics& generics) {
  // Starts as a unit struct without a semicolon; the branches below replace the fields or fill in
  // `semi` as they find them.
  DataStruct data{struct_kw, Fields{FieldsUnit{}}, std::nullopt};
  bool after_where = input.peek_keyword("where");
  // A leading where clause rules out a tuple body: parentheses are tested only in the other
  // branch, so `struct S where T: Copy (T);` ends in the error at the bottom. A brace body or a
  // bare `;` is accepted with or without the clause.
  if (after_where) {
    auto clause = parse_where_clause(input);
    if (!clause) return std::move(clause).error();
    generics.where_clause = std::move(*clause);
  } else if (input.peek_group(Delimiter::Parenthesis)) {
    auto fields = parse_fields_unnamed(input);
    if (!fields) return std::move(fields).error();
    data.fields.kind = std::move(*fields);
    if (auto end = parse_tuple_struct_end(input, data, generics); !end) return std::move(end).error();
    return data;
  }
  if (input.peek_group(Delimiter::Brace)) {
    auto fields = parse_fields_named(input);
    if (!fields) return std::move(fields).error();
    data.fields.kind = std::move(*fields);
    return data;
  }
  if (input.peek_punct(';')) {
    data.semi = *input.parse_op<Semi>();
    return data;
  }
  return expected_struct_body(input, after_where);
}

ParseResult<DataEnum> parse_enum_body(ParseStream& input, Keyword enum_kw, Generics& generics) {
  auto clause = parse_where_clause_opt(input);
  if (!clause) return std::move(clause).error();
  generics.where_clause = std::move(*clause);
  auto group = input.parse_group(Delimiter::Brace);
  if (!group) return std::move(group).error();
  DataEnum data{enum_kw, group->span, {}};
  ParseStream& content = group->content;
  // Only a capacity hint: `A, B` has one comma and two variants, while a trailing comma as in `A,
  // B,` reserves one slot more than is used.
  if (!content.is_empty()) data.variants.reserve(content.count_punct(',') + 1);
  while (!content.is_empty()) {
    auto variant = parse_variant(content);
    if (!variant) return std::move(variant).error();
    data.variants.push_value(std::move(*variant));
    // Leaving here accepts a last variant without a comma. With a trailing comma, the loop
    // condition ends the list instead.
    if (content.is_empty()) break;
    auto comma = content.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    data.variants.push_punct(*comma);
  }
  return data;
}

// A union has named fields only, so its where clause can stand just before the brace and needs no
// second position.
ParseResult<DataUnion> parse_union_body(ParseStream& input, Keyword union_kw, Generics& generics) {
  auto clause = parse_where_clause_opt(input);
  if (!clause) return std::move(clause).error();
  generics.where_clause = std::move(*clause);
  auto fields = parse_fields_named(input);
  if (!fields) return std::move(fields).error();
  return DataUnion{union_kw, std::move(*fields)};
}

// Reads the part that the three kinds of item share, then hands over to `body`. The caller must
// have peeked `keyword` already, because the result of parsing it is dereferenced unchecked.
template <class Body>
ParseStatus parse_named_item(ParseStream& input, DeriveInput& derive, const char* keyword, Body&& body) {
  Keyword kw = *input.parse_keyword(keyword);
  auto ident = input.parse_ident();
  if (!ident) return std::move(ident).error();
  derive.ident = std::move(*ident);
  auto generics = parse_generics(input);
  if (!generics) return std::move(generics).error();
  // The generics must be stored before `body` runs: it receives them by reference and writes the
  // where clause into them, and a later assignment would wipe that out.
  derive.generics = std::move(*generics);
  auto data = body(input, kw, derive.generics);
  if (!data) return std::move(data).error();
  derive.data.kind = std::move(*data);
  return Unit{};
}

void print_where(const Generics& generics, tokens::TokenStreamBuilder& out) {
  if (generics.where_clause) to_tokens(*generics.where_clause, out);
}

// The union case is dereferenced without a test, so this relies on `Data` holding one of the three
// kinds.
Keyword data_keyword(const Data& data) {
  if (const auto* s = data.as_struct()) return s->struct_kw;
  if (const auto* e = data.as_enum()) return e->enum_kw;
  return data.as_union()->union_kw;
}

}  // namespace

ParseResult<DeriveInput> parse_derive_input(ParseStream& input) {
  // These are placeholders; a successful parse replaces the visibility, name, generics and data
  // before the value is returned.
  DeriveInput derive{{}, Visibility{}, Ident(""), Generics{}, Data{DataStruct{}}};
  if (auto attrs = parse_outer_attributes_into(input, derive.attrs); !attrs) return std::move(attrs).error();
  auto vis = parse_visibility(input);
  if (!vis) return std::move(vis).error();
  derive.vis = std::move(*vis);
  ParseStatus status = Unit{};
  if (input.peek_keyword("struct")) {
    status = parse_named_item(input, derive, "struct", parse_struct_body);
  } else if (input.peek_keyword("enum")) {
    status = parse_named_item(input, derive, "enum", parse_enum_body);
  } else if (input.peek_keyword("union")) {
    status = parse_named_item(input, derive, "union", parse_union_body);
  } else {
    Lookahead lookahead(input);
    lookahead.peek_keyword("struct");
    lookahead.peek_keyword("enum");
    lookahead.peek_keyword("union");
    return lookahead.error();
  }
  if (!status) return std::move(status).error();
  return derive;
}

ParseResult<DeriveInput> parse_derive_input(const tokens::TokenStream& tokens) {
  // The lambda selects the stream overload; the bare name `parse_derive_input` is overloaded and
  // could not be deduced as a template argument.
  return parse_all(tokens, [](ParseStream& input) { return parse_derive_input(input); });
}

void to_tokens(const DeriveInput& input, tokens::TokenStreamBuilder& out) {
  for (const Attribute& attr : input.attrs) {
    if (attr.style == AttrStyle::Outer) to_tokens(attr, out);
  }
  to_tokens(input.vis, out);
  const char* keyword = input.data.as_struct() ? "struct" : input.data.as_enum() ? "enum" : "union";
  keyword_to_tokens(keyword, data_keyword(input.data), out);
  out.push(input.ident);
  to_tokens(input.generics, out);
  if (const auto* s = input.data.as_struct()) {
    // The where clause goes after a tuple body but before a brace body: `struct S<T>(T) where T:
    // Copy;` against `struct S<T> where T: Copy { .. }`. A unit struct takes the first test as
    // well. Tuple and unit structs end in `;`, and a default one is printed when the value holds
    // none.
    if (s->fields.unnamed() == nullptr) print_where(input.generics, out);
    to_tokens(s->fields, out);
    if (s->fields.unnamed() != nullptr) print_where(input.generics, out);
    if (s->fields.named() == nullptr) s->semi.value_or(Semi()).to_tokens(out);
  } else if (const auto* e = input.data.as_enum()) {
    print_where(input.generics, out);
    out.open_group(Delimiter::Brace, e->brace.open);
    e->variants.to_tokens(out, [](const Variant& v, tokens::TokenStreamBuilder& o) { to_tokens(v, o); });
    out.close_group(e->brace.close);
  } else {
    print_where(input.generics, out);
    to_tokens(input.data.as_union()->fields, out);
  }
}

Span span_of(const DeriveInput& input) noexcept {
  // The span starts at the first part that is present: an attribute, else an explicit visibility,
  // else the item keyword.
  Span first = !input.attrs.empty()        ? span_of(input.attrs.front())
               : !input.vis.is_inherited() ? span_of(input.vis)
                                           : data_keyword(input.data).span;
  Span last;
  if (const auto* s = input.data.as_struct()) {
    // A parsed struct has no `semi` only when it has a brace body, so the fields then supply the
    // end.
    last = s->semi ? s->semi->span() : span_of(s->fields);
  } else if (const auto* e = input.data.as_enum()) {
    last = e->brace.close;
  } else {
    last = input.data.as_union()->fields.brace.close;
  }
  return detail::join(first, last);
}

}  // namespace vornell::syntax
