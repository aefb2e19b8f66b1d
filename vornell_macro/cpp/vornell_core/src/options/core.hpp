#pragma once

#include <optional>
#include <span>
#include <vector>

#include "ast/data.hpp"
#include "case_rules/rename_rule.hpp"
#include "codegen/default_expr.hpp"
#include "codegen/postfix_transform.hpp"
#include "codegen/trait_impl.hpp"
#include "error/accumulator.hpp"
#include "error/result.hpp"
#include "options/default_expression.hpp"
#include "options/input_field.hpp"
#include "options/input_variant.hpp"
#include "options/keyword_table.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/syntax/generics.hpp"
#include "vornell/syntax/ident.hpp"

namespace vornell::options {

// The container options every derive shares, and the body read so far. The fields and variants
// read it as their parent.
struct Core {
  syntax::Ident ident;
  syntax::Generics generics;
  // Never Inherit.
  std::optional<DefaultExpression> default_value;
  RenameRule rename_rule;
  std::optional<codegen::PostfixTransform> postfix_transform;
  ast::Data<InputVariant, InputField> data;
  // Kept, and read by nothing.
  std::optional<std::vector<syntax::WherePredicate>> bound;
  std::optional<bool> allow_unknown_fields;

  bool allows_unknown_fields() const noexcept { return is_on(allow_unknown_fields); }

  // The empty record for `input`; a union is refused.
  static Result<Core> start(const syntax::DeriveInput& input);

  // The keywords of the container's helper attributes, in the order they are tested.
  static std::span<const Keyword<Core>> keywords();
  Result<Unit> parse_nested(const syntax::Meta& item);
  Result<Unit> parse_variant(const syntax::Variant& variant);
  Result<Unit> parse_field(const syntax::Field& field);
  // At most one flatten field in a struct.
  void validate_body(Accumulator& errors) const;

  std::optional<codegen::DefaultExpression> as_codegen_default() const;
  // The record code generation starts from; it borrows from this one.
  codegen::TraitImpl as_trait_impl() const;

 private:
  Core(syntax::Ident type_ident, syntax::Generics type_generics, ast::Data<InputVariant, InputField> body,
       RenameRule rule)
      : ident(std::move(type_ident)), generics(std::move(type_generics)), rename_rule(rule), data(std::move(body)) {}
};

}  // namespace vornell::options
