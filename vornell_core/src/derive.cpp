/*
 * Connects each derive to the option record that handles it, by handing the declaration to
 * dispatch with that record as the template argument. Only from_derive_input names a real record;
 * the other five name a PendingOptions with a tag of their own, whose to_tokens appends nothing.
 */
#include "derive.hpp"

#include "derive_dispatch.hpp"
#include "derive_pending.hpp"
#include "options/from_derive.hpp"

namespace vornell::derive {

tokens::TokenStream from_meta(const syntax::DeriveInput& input) {
  return dispatch<PendingOptions<FromMetaOptionsPending>>(input);
}

tokens::TokenStream from_attributes(const syntax::DeriveInput& input) {
  return dispatch<PendingOptions<FromAttributesOptionsPending>>(input);
}

tokens::TokenStream from_derive_input(const syntax::DeriveInput& input) {
  return dispatch<options::FdiOptions>(input);
}

tokens::TokenStream from_field(const syntax::DeriveInput& input) {
  return dispatch<PendingOptions<FromFieldOptionsPending>>(input);
}

tokens::TokenStream from_type_param(const syntax::DeriveInput& input) {
  return dispatch<PendingOptions<FromTypeParamOptionsPending>>(input);
}

tokens::TokenStream from_variant(const syntax::DeriveInput& input) {
  return dispatch<PendingOptions<FromVariantOptionsPending>>(input);
}

}  // namespace vornell::derive
