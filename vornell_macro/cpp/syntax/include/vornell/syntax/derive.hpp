#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/data.hpp"
#include "vornell/syntax/generics.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/parse.hpp"
#include "vornell/syntax/punctuated.hpp"
#include "vornell/syntax/token.hpp"
#include "vornell/syntax/vis.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::syntax {

// `struct S { ... }`, `struct S(...);`, `struct S;`
struct DataStruct {
  Keyword struct_kw;
  Fields fields;
  std::optional<Semi> semi;
};

// `enum E { A, B(T), C = 3 }`
struct DataEnum {
  Keyword enum_kw;
  DelimSpan brace;
  Punctuated<Variant, Comma> variants;
};

// `union U { a: A, b: B }`
struct DataUnion {
  Keyword union_kw;
  FieldsNamed fields;
};

struct Data {
  std::variant<DataStruct, DataEnum, DataUnion> kind;

  const DataStruct* as_struct() const noexcept { return std::get_if<DataStruct>(&kind); }
  const DataEnum* as_enum() const noexcept { return std::get_if<DataEnum>(&kind); }
  const DataUnion* as_union() const noexcept { return std::get_if<DataUnion>(&kind); }
};

// What a derive macro is given: a struct, enum or union declaration.
struct DeriveInput {
  std::vector<Attribute> attrs;
  Visibility vis;
  Ident ident;
  Generics generics;
  Data data;
};

ParseResult<DeriveInput> parse_derive_input(ParseStream& input);
// The whole stream as one derive input ("unexpected token" for anything after it).
ParseResult<DeriveInput> parse_derive_input(const tokens::TokenStream& tokens);

void to_tokens(const DeriveInput& input, tokens::TokenStreamBuilder& out);
Span span_of(const DeriveInput& input) noexcept;

}  // namespace vornell::syntax
