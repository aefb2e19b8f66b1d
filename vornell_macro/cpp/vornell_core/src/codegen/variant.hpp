#pragma once

#include <string>

#include "ast/fields.hpp"
#include "codegen/field.hpp"
#include "vornell/syntax/ident.hpp"

namespace vornell::codegen {

// One variant of an enum deriving `FromMeta`, as code generation sees it.
struct Variant {
  // The name the variant is matched by.
  std::string attr_name;
  const syntax::Ident* ident;
  const syntax::Ident* enum_ident;
  ast::Fields<Field> fields;
  bool skip = false;
  bool word = false;
  bool allow_unknown_fields = false;
};

}  // namespace vornell::codegen
