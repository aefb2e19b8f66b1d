#pragma once

#include "codegen/outer_from_impl.hpp"
#include "codegen/trait_impl.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

// The whole output of one `FromMeta` derive: the methods of `::vornell::FromMeta` that the
// deriving type's shape reads (`from_word` for a unit struct, `from_meta` for a newtype,
// `from_list` for named fields; `from_list`, `from_string` and `from_word` for an enum).
struct FromMetaImpl {
  TraitImpl base;

  syntax::Path trait_path() const;

  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  tokens::TokenStream struct_body(const ast::Fields<Field>& fields) const;
  tokens::TokenStream named_struct_body() const;
  tokens::TokenStream enum_body(const std::vector<Variant>& variants) const;
};

}  // namespace vornell::codegen
