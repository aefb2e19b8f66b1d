#pragma once

#include <string>

#include "ast/fields.hpp"
#include "codegen/field.hpp"
#include "vornell/syntax/ident.hpp"

namespace vornell::options {
struct InputVariant;
}  // namespace vornell::options

namespace vornell::codegen {

// One variant of an enum deriving `FromMeta`, as code generation sees it: the variant's own
// record, read where it is, and what the options settle from it.
struct Variant {
  // The variant's identifier and options (`skip`, `word`, `allow_unknown_fields`).
  const options::InputVariant* input;
  // The name the variant is matched by.
  std::string attr_name;
  const syntax::Ident* enum_ident;
  ast::Fields<Field> fields;
};

}  // namespace vornell::codegen
