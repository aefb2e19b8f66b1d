#include "codegen/from_field_impl.hpp"

#include "codegen/fixed_path.hpp"
#include "codegen/outer_body.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

static_assert(OuterFromImpl<FromFieldImpl>);
static_assert(ExtractAttribute<FromFieldImpl>);

syntax::Path FromFieldImpl::trait_path() const { return fixed_path("::vornell::FromField"); }
syntax::Path FromFieldImpl::trait_bound() const { return fixed_path("::vornell::FromMeta"); }

tokens::TokenStream FromFieldImpl::param_name() const {
  static const quote::Template tpl{"__field"};
  return quote::quote(tpl);
}

// Always in the order ident, ty, vis, attrs, whatever the fields' order.
tokens::TokenStream FromFieldImpl::receiver_entries() const {
  tokens::TokenStream param = param_name();
  tokens::TokenStreamBuilder out;
  append_cloned_receiver(out, ident, param, "ident");
  append_cloned_receiver(out, ty, param, "ty");
  append_cloned_receiver(out, vis, param, "vis");
  quote::append(out, forward_attrs.as_initializer());
  return std::move(out).build();
}

void FromFieldImpl::to_tokens(tokens::TokenStreamBuilder& out) const {
  static const quote::Template signature{
      "fn from_field(__field: &::vornell::export::syn::Field) -> ::vornell::Result<Self>"};
  OuterBody parts{
      .shape = {},
      .default_declaration = outer_default_declaration(base, from_ident, param_name()),
      .receivers = receiver_entries(),
      .record_type = self_type(),
  };
  wrap_function(*this, signature, outer_body(*this, parts), out);
}

}  // namespace vornell::codegen
