#pragma once

#include "codegen/attrs_field.hpp"
#include "codegen/trait_impl.hpp"
#include "options/shape.hpp"
#include "util/path_list.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

// The whole output of one `FromVariant` derive: `from_variant`, which turns one variant of a
// parsed enum into the receiving struct.
struct FromVariantImpl {
  TraitImpl base;
  // The receiving struct's fields named `ident`, `fields` and `discriminant`, when it has them.
  const syntax::Ident* ident;
  const syntax::Ident* fields;
  const syntax::Ident* discriminant;
  const util::PathList* attr_names;
  ForwardAttrs forward_attrs;
  bool from_ident;
  const options::DataShape* supports;

  syntax::Path trait_path() const;
  syntax::Path trait_bound() const;
  // `__variant`
  tokens::TokenStream param_name() const;

  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  tokens::TokenStream shape_check() const;
  tokens::TokenStream receiver_entries() const;
};

}  // namespace vornell::codegen
