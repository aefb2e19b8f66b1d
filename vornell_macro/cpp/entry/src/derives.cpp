#include "derive.hpp"
#include "vornell/entry/entry.hpp"
#include "vornell/syntax/derive.hpp"

namespace vornell::entry {

namespace {

using Dispatch = tokens::TokenStream (*)(const syntax::DeriveInput&);

// The whole input must be one derive input; a parse error comes back as compile errors and
// nothing else runs.
tokens::TokenStream parse_and_dispatch(const tokens::TokenStream& input, Dispatch dispatch) {
  syntax::ParseResult<syntax::DeriveInput> parsed = syntax::parse_derive_input(input);
  if (!parsed) return parsed.error().to_compile_error();
  return dispatch(*parsed);
}

}  // namespace

tokens::TokenStream derive_from_meta(const tokens::TokenStream& input) {
  return parse_and_dispatch(input, derive::from_meta);
}

tokens::TokenStream derive_from_attributes(const tokens::TokenStream& input) {
  return parse_and_dispatch(input, derive::from_attributes);
}

tokens::TokenStream derive_from_input(const tokens::TokenStream& input) {
  return parse_and_dispatch(input, derive::from_derive_input);
}

tokens::TokenStream derive_field(const tokens::TokenStream& input) {
  return parse_and_dispatch(input, derive::from_field);
}

tokens::TokenStream derive_type_param(const tokens::TokenStream& input) {
  return parse_and_dispatch(input, derive::from_type_param);
}

tokens::TokenStream derive_variant(const tokens::TokenStream& input) {
  return parse_and_dispatch(input, derive::from_variant);
}

}  // namespace vornell::entry
