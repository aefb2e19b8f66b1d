#pragma once

#include "codegen/attrs_field.hpp"
#include "codegen/trait_impl.hpp"
#include "util/path_list.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

// The whole output of one `FromField` derive: `from_field`, which turns one field of a parsed
// declaration into the receiving struct.
struct FromFieldImpl {
  // The receiving struct's fields named `ident`, `vis` and `ty`, when it has them.
  const syntax::Ident* ident;
  const syntax::Ident* vis;
  const syntax::Ident* ty;
  TraitImpl base;
  const util::PathList* attr_names;
  ForwardAttrs forward_attrs;
  bool from_ident;

  syntax::Path trait_path() const;
  syntax::Path trait_bound() const;
  // `__field`
  tokens::TokenStream param_name() const;

  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  tokens::TokenStream receiver_entries() const;
};

}  // namespace vornell::codegen
