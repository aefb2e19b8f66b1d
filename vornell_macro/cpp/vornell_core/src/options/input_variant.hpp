#pragma once

#include <optional>
#include <span>
#include <string>

#include "ast/fields.hpp"
#include "codegen/variant.hpp"
#include "error/result.hpp"
#include "options/input_field.hpp"
#include "options/keyword_table.hpp"
#include "util/spanned_value.hpp"
#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/data.hpp"
#include "vornell/syntax/ident.hpp"

namespace vornell::options {

struct Core;

// The options of one variant of an enum deriving `FromMeta`. Code generation reads the record
// itself through `codegen::Variant`, so a new option is a member here, its entry in `keywords()`
// and the generated piece that reads it.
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

  // The keywords of a variant's helper attributes, in the order they are tested.
  static std::span<const Keyword<InputVariant>> keywords();
  Result<Unit> parse_nested(const syntax::Meta& item);

  bool is_skipped() const noexcept { return is_on(skip); }
  bool is_word() const noexcept { return is_on(word); }
  bool allows_unknown_fields() const noexcept { return is_on(allow_unknown_fields); }

  codegen::Variant as_codegen_variant(const syntax::Ident& enum_ident) const;
};

}  // namespace vornell::options
