#pragma once

#include "codegen/attr_extractor.hpp"
#include "codegen/attrs_field.hpp"
#include "codegen/outer_from_impl.hpp"
#include "codegen/trait_impl.hpp"
#include "options/shape.hpp"
#include "util/path_list.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

// The whole output of one `FromDeriveInput` derive: `from_derive_input`, which turns the derive
// input a user's macro receives into the receiving struct.
struct FromDeriveInputImpl {
  // The receiving struct's fields named `ident`, `generics`, `vis` and `data`, when it has them.
  const syntax::Ident* ident;
  const syntax::Ident* generics;
  const syntax::Ident* vis;
  const syntax::Ident* data;
  TraitImpl base;
  const util::PathList* attr_names;
  ForwardAttrs forward_attrs;
  bool from_ident;
  const options::DeriveInputShapeSet* supports;

  syntax::Path trait_path() const;
  syntax::Path trait_bound() const;
  // `__di`
  tokens::TokenStream param_name() const;

  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  void append_function(tokens::TokenStreamBuilder& out) const;
  void append_newtype_body(tokens::TokenStreamBuilder& out) const;
  void append_general_body(tokens::TokenStreamBuilder& out) const;
  void append_default_declaration(tokens::TokenStreamBuilder& out) const;
  void append_receiver_entries(tokens::TokenStreamBuilder& out) const;
};

}  // namespace vornell::codegen
