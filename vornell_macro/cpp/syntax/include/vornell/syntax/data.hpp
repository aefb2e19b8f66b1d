#pragma once

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/expr_fwd.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/parse.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/syntax/punctuated.hpp"
#include "vornell/syntax/token.hpp"
#include "vornell/syntax/vis.hpp"

namespace vornell::syntax {

// A field of a struct, union or variant: `#[attr] pub name: Type`, or `pub Type` in a tuple body.
struct Field {
  std::vector<Attribute> attrs;
  Visibility vis;
  std::optional<Ident> ident;
  std::optional<Colon> colon;
  TypePtr ty;
};

// `{ a: A, b: B }`
struct FieldsNamed {
  DelimSpan brace;
  Punctuated<Field, Comma> named;
};

// `(A, B)`
struct FieldsUnnamed {
  DelimSpan paren;
  Punctuated<Field, Comma> unnamed;
};

// No body at all (`struct S;`, the variant `A`).
struct FieldsUnit {};

enum class FieldsStyle : unsigned char { Named, Unnamed, Unit };

struct Fields {
  std::variant<FieldsNamed, FieldsUnnamed, FieldsUnit> kind;

  FieldsStyle style() const noexcept { return static_cast<FieldsStyle>(kind.index()); }
  const FieldsNamed* named() const noexcept { return std::get_if<FieldsNamed>(&kind); }
  const FieldsUnnamed* unnamed() const noexcept { return std::get_if<FieldsUnnamed>(&kind); }
  bool is_unit() const noexcept { return std::holds_alternative<FieldsUnit>(kind); }
  // The fields in order (none for a unit body).
  Slice<Field> fields() const noexcept;
  std::size_t size() const noexcept { return fields().size(); }
};

// `= expr` after a variant.
struct Discriminant {
  Eq eq;
  ExprPtr expr;
};

// `#[attr] Name`, `Name(A, B)`, `Name { a: A }`, `Name = 3`.
struct Variant {
  std::vector<Attribute> attrs;
  Ident ident;
  Fields fields;
  std::optional<Discriminant> discriminant;
  // Rust accepts a visibility before a variant's name and gives it no meaning; it is kept only
  // to be printed back.
  Visibility vis;
};

ParseResult<Field> parse_named_field(ParseStream& input);
ParseResult<Field> parse_unnamed_field(ParseStream& input);
ParseResult<FieldsNamed> parse_fields_named(ParseStream& input);
ParseResult<FieldsUnnamed> parse_fields_unnamed(ParseStream& input);
ParseResult<Variant> parse_variant(ParseStream& input);

void to_tokens(const Field& field, tokens::TokenStreamBuilder& out);
void to_tokens(const FieldsNamed& fields, tokens::TokenStreamBuilder& out);
void to_tokens(const FieldsUnnamed& fields, tokens::TokenStreamBuilder& out);
void to_tokens(const Fields& fields, tokens::TokenStreamBuilder& out);
void to_tokens(const Variant& variant, tokens::TokenStreamBuilder& out);
Span span_of(const Field& field) noexcept;
Span span_of(const FieldsNamed& fields) noexcept;
Span span_of(const FieldsUnnamed& fields) noexcept;
Span span_of(const Fields& fields) noexcept;
Span span_of(const Variant& variant) noexcept;

}  // namespace vornell::syntax
