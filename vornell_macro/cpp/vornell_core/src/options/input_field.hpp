#pragma once

#include <optional>
#include <span>
#include <string>

#include "codegen/default_expr.hpp"
#include "codegen/postfix_transform.hpp"
#include "error/result.hpp"
#include "options/default_expression.hpp"
#include "options/keyword_table.hpp"
#include "util/flag.hpp"
#include "util/spanned_value.hpp"
#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/data.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/syntax/ty.hpp"

namespace vornell::codegen {
struct Field;
}  // namespace vornell::codegen

namespace vornell::options {

struct Core;

// The options of one field of the receiving struct (or of a struct variant), from its own
// helper attributes and what it inherits from the container. Code generation reads the record
// itself through `codegen::Field`, so a new option is a member here, its entry in `keywords()`
// and the generated piece that reads it.
struct InputField {
  syntax::Ident ident;
  // The name the field is matched by; always set once `from_field` is done.
  std::optional<std::string> attr_name;
  syntax::TypePtr ty;
  std::optional<DefaultExpression> default_value;
  std::optional<syntax::Path> with;
  std::optional<util::SpannedValue<bool>> skip;
  std::optional<codegen::PostfixTransform> postfix_transform;
  std::optional<bool> multiple;
  util::Flag flatten;

  InputField(syntax::Ident field_ident, syntax::TypePtr field_ty)
      : ident(std::move(field_ident)), ty(std::move(field_ty)) {}

  static Result<InputField> from_field(const syntax::Field& field, const Core& parent);
  // The field's own options alone, without what it would inherit.
  static Result<InputField> read_own_options(const syntax::Field& field);
  // The container's rename rule and default, where the field has none of its own.
  InputField with_inherited(const Core& parent) &&;

  // The keywords of a field's helper attributes, in the order they are tested.
  static std::span<const Keyword<InputField>> keywords();
  Result<Unit> parse_nested(const syntax::Meta& item);

  bool is_skipped() const noexcept { return is_on(skip); }
  bool is_multiple() const noexcept { return is_on(multiple); }
  bool is_flatten() const noexcept { return is_on(flatten); }

  codegen::Field as_codegen_field() const;
  std::optional<codegen::DefaultExpression> as_codegen_default() const;
};

}  // namespace vornell::options
