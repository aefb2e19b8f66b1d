/*
 * Binds each derive to its option record by instantiating the shared `dispatch` template, so the
 * functions differ only in the record they name. Parsing, error output and hygiene are handled in
 * the template and apply to all six alike. A record used here must offer a static `new_` that
 * takes the input and a `to_tokens` that appends to a builder.
 */
#include "derive.hpp"

#include "derive_dispatch.hpp"
#include "options/from_attributes_options.hpp"
#include "options/from_derive.hpp"
#include "options/from_field_options.hpp"
#include "options/from_meta_options.hpp"
#include "options/from_type_param_options.hpp"
#include "options/from_variant_options.hpp"

namespace vornell::derive {

tokens::TokenStream from_meta(const syntax::DeriveInput& input) {
  return dispatch<options::FromMetaOptions>(input);
}

tokens::TokenStream from_attributes(const syntax::DeriveInput& input) {
  return dispatch<options::FromAttributesOptions>(input);
}

tokens::TokenStream from_derive_input(const syntax::DeriveInput& input) {
  return dispatch<options::FdiOptions>(input);
}

tokens::TokenStream from_field(const syntax::DeriveInput& input) {
  return dispatch<options::FromFieldOptions>(input);
}

tokens::TokenStream from_type_param(const syntax::DeriveInput& input) {
  return dispatch<options::FromTypeParamOptions>(input);
}

tokens::TokenStream from_variant(const syntax::DeriveInput& input) {
  return dispatch<options::FromVariantOptions>(input);
}

}  // namespace vornell::derive
