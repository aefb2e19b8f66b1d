#pragma once

#include <optional>
#include <string>

#include "ast/fields.hpp"
#include "codegen/variant.hpp"
#include "error/result.hpp"
#include "options/input_field.hpp"
#include "util/spanned_value.hpp"
#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/data.hpp"
#include "vornell/syntax/ident.hpp"

namespace vornell::options {

struct Core;

// The options of one variant of an enum deriving `FromMeta`.
struct InputVariant {
  syntax::Ident ident;
  // The name the variant is matched by; always set once read with a container.
  std::optional<std::string> attr_name;
  ast::Fields<InputField> fields;
  std::optional<bool> skip;
  std::optional<util::SpannedValue<bool>> word;
  // Set from the container, never by a keyword.
  std::optional<bool> allow_unknown_fields;

  static Result<InputVariant> from_variant(const syntax::Variant& variant, const Core* parent);
  // The container's rename rule and `allow_unknown_fields`.
  InputVariant with_inherited(const Core& parent) &&;

  Result<Unit> parse_nested(const syntax::Meta& item);

  codegen::Variant as_codegen_variant(const syntax::Ident& enum_ident) const;
};

}  // namespace vornell::options
