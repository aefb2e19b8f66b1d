#pragma once

#include "vornell/syntax/derive.hpp"
#include "vornell/tokens/token_tree.hpp"

// The six dispatch functions: each builds its derive's option record from the parsed input and
// answers with the record's generated implementation, or with the compile errors of the
// failure (one per problem).
namespace vornell::derive {

tokens::TokenStream from_meta(const syntax::DeriveInput& input);
tokens::TokenStream from_attributes(const syntax::DeriveInput& input);
tokens::TokenStream from_derive_input(const syntax::DeriveInput& input);
tokens::TokenStream from_field(const syntax::DeriveInput& input);
tokens::TokenStream from_type_param(const syntax::DeriveInput& input);
tokens::TokenStream from_variant(const syntax::DeriveInput& input);

}  // namespace vornell::derive
