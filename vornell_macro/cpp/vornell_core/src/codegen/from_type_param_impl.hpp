#pragma once

#include "codegen/attrs_field.hpp"
#include "codegen/trait_impl.hpp"
#include "util/path_list.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

// The whole output of one `FromTypeParam` derive: `from_type_param`, which turns one type
// parameter of a parsed declaration into the receiving struct.
struct FromTypeParamImpl {
  TraitImpl base;
  // The receiving struct's fields named `ident`, `bounds` and `default`, when it has them. The
  // receiver `default` is the parameter's default type, nothing to do with `__default`.
  const syntax::Ident* ident;
  const syntax::Ident* bounds;
  const syntax::Ident* default_;
  const util::PathList* attr_names;
  ForwardAttrs forward_attrs;
  bool from_ident;

  syntax::Path trait_path() const;
  syntax::Path trait_bound() const;
  // `__type_param`
  tokens::TokenStream param_name() const;

  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  tokens::TokenStream receiver_entries() const;
};

}  // namespace vornell::codegen
