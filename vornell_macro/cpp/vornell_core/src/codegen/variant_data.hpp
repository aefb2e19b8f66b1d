#pragma once

#include "ast/fields.hpp"
#include "codegen/field.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

// The list-level pieces of one field list: slots, the loop over the list items, the checks
// after it and the entries of the record literal.
class FieldsGen {
 public:
  FieldsGen(const ast::Fields<Field>& fields, bool allow_unknown_fields)
      : fields_(&fields), allow_unknown_fields_(allow_unknown_fields) {}

  tokens::TokenStream declarations() const;
  // `for __item in __items { ... }`: every item of `__items` into the slots.
  tokens::TokenStream core_loop() const;
  tokens::TokenStream require_fields() const;
  tokens::TokenStream initializers() const;

  // The same pieces written straight into `out`.
  void append_core_loop(tokens::TokenStreamBuilder& out) const;
  void append_initializers(tokens::TokenStreamBuilder& out) const;

 private:
  void append_unknown_item(tokens::TokenStreamBuilder& out) const;

  const ast::Fields<Field>* fields_;
  bool allow_unknown_fields_;
};

// The pieces that a field list gives whatever its style; FieldsGen and the code-generation core
// both place them.
void append_declarations(tokens::TokenStreamBuilder& out, const ast::Fields<Field>& fields);
void append_requirement_checks(tokens::TokenStreamBuilder& out, const ast::Fields<Field>& fields);
// The names of the readable fields, in field order.
std::vector<std::string_view> readable_names(const ast::Fields<Field>& fields);

}  // namespace vornell::codegen
