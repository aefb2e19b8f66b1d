#pragma once

#include <optional>

#include "ast/data.hpp"
#include "codegen/default_expr.hpp"
#include "codegen/error.hpp"
#include "codegen/field.hpp"
#include "codegen/variant.hpp"
#include "codegen/variant_data.hpp"
#include "usage/ident_set.hpp"
#include "vornell/syntax/generics.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::options {
struct Core;
}  // namespace vornell::options

namespace vornell::codegen {

// What every derive's code generation starts from: the deriving type, its body as code
// generation sees it, and the container's option record, whose options shape the generated body.
struct TraitImpl {
  using FieldFilter = bool (*)(const Field&);
  using VariantFilter = bool (*)(const Variant&);

  const options::Core* input;
  const syntax::Ident* ident;
  const syntax::Generics* generics;
  ast::Data<Variant, Field> data;
  std::optional<DefaultExpression> default_value;

  // The type parameters of `generics` (not the lifetimes, not the const parameters).
  IdentHashSet declared_type_params() const;
  // The type parameters that a field which is not skipped, of a variant which is not skipped,
  // mentions: those get a bound in the impl header.
  IdentHashSet used_type_params() const;
  IdentHashSet type_params_matching(FieldFilter field_filter, VariantFilter variant_filter) const;
  IdentHashSet type_params_in_fields(const ast::Fields<Field>& fields, FieldFilter field_filter,
                                     const IdentHashSet& declared) const;

  ErrorDeclaration declare_errors() const { return {}; }
  ErrorCheck check_errors() const { return {}; }
  // Every field's slot (with `__flatten`); nothing for an enum.
  tokens::TokenStream local_declarations() const;
  // `.map(P)` or `.and_then(P)` of the container, when it has one.
  std::optional<tokens::TokenStream> post_transform_call() const;
  // `let __default: Self = D;` when the container has a default.
  tokens::TokenStream fallback_decl() const;
  // The flatten initializer and the missing-field checks; nothing for an enum.
  tokens::TokenStream require_fields() const;
  tokens::TokenStream initializers() const;
  tokens::TokenStream core_loop() const;
  // The generator over the struct's fields; an enum has none and panics.
  FieldsGen make_field_ctx() const;

  // The same pieces written straight into `out`.
  void append_local_declarations(tokens::TokenStreamBuilder& out) const;
  void append_require_fields(tokens::TokenStreamBuilder& out) const;
  void append_initializers(tokens::TokenStreamBuilder& out) const;
  void append_core_loop(tokens::TokenStreamBuilder& out) const;
};

}  // namespace vornell::codegen
