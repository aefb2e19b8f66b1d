#pragma once

#include "codegen/attrs_field.hpp"
#include "codegen/trait_impl.hpp"
#include "util/path_list.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

// The whole output of one `FromAttributes` derive: `from_attributes`, which turns a list of
// attributes into the receiving struct. There is no item, so `attrs` is its only receiver.
struct FromAttributesImpl {
  TraitImpl base;
  const util::PathList* attr_names;
  ForwardAttrs forward_attrs;

  syntax::Path trait_path() const;
  syntax::Path trait_bound() const;
  // `__di`
  tokens::TokenStream param_name() const;
  // The parameter is the attribute list itself.
  tokens::TokenStream attrs_accessor() const { return param_name(); }

  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  tokens::TokenStream newtype_body() const;
  tokens::TokenStream general_body() const;
};

}  // namespace vornell::codegen
