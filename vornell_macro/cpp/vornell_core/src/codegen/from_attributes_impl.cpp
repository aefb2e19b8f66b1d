#include "codegen/from_attributes_impl.hpp"

#include "codegen/fixed_path.hpp"
#include "codegen/outer_body.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

static_assert(OuterFromImpl<FromAttributesImpl>);
static_assert(ExtractAttribute<FromAttributesImpl>);

syntax::Path FromAttributesImpl::trait_path() const { return fixed_path("::vornell::FromAttributes"); }
syntax::Path FromAttributesImpl::trait_bound() const { return fixed_path("::vornell::FromMeta"); }

tokens::TokenStream FromAttributesImpl::param_name() const {
  static const quote::Template tpl{"__di"};
  return quote::quote(tpl);
}

void FromAttributesImpl::to_tokens(tokens::TokenStreamBuilder& out) const {
  static const quote::Template signature{
      "fn from_attributes(__di: &[::vornell::export::syn::Attribute]) -> ::vornell::Result<Self>"};
  const auto* fields = base.data.as_struct();
  tokens::TokenStream body = fields && fields->is_newtype() ? newtype_body() : general_body();
  wrap_function(*this, signature, body, out);
}

// The inner type reads the same attributes through its own `FromAttributes`.
tokens::TokenStream FromAttributesImpl::newtype_body() const {
  static const quote::Template tpl{
      "::vornell::export::Ok(#ident(::vornell::FromAttributes::from_attributes(__di)?)) #post"};
  return quote::quote(tpl, {{"ident", *base.ident}, {"post", base.post_transform_call()}});
}

// `from_ident` has already made the container default the type's own, so it needs nothing here.
tokens::TokenStream FromAttributesImpl::general_body() const {
  tokens::TokenStreamBuilder receivers;
  quote::append(receivers, forward_attrs.as_initializer());
  OuterBody parts{
      .shape = {},
      .default_declaration = base.fallback_decl(),
      .receivers = std::move(receivers).build(),
      .record_type = quote::to_token_stream(*base.ident),
  };
  return outer_body(*this, parts);
}

}  // namespace vornell::codegen
