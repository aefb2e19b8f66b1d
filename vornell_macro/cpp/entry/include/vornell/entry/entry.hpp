#pragma once

#include "vornell/tokens/token_tree.hpp"

// The seven derive entry points, in the order of the plug-in's declaration table. Each takes the
// token stream of the declaration that carries the derive and returns the stream that replaces
// the derive's output: the generated implementation, or compile errors.
namespace vornell::entry {

tokens::TokenStream derive_from_meta(const tokens::TokenStream& input);
tokens::TokenStream derive_from_meta_item(const tokens::TokenStream& input);
tokens::TokenStream derive_from_attributes(const tokens::TokenStream& input);
tokens::TokenStream derive_from_input(const tokens::TokenStream& input);
tokens::TokenStream derive_field(const tokens::TokenStream& input);
tokens::TokenStream derive_type_param(const tokens::TokenStream& input);
tokens::TokenStream derive_variant(const tokens::TokenStream& input);

}  // namespace vornell::entry
