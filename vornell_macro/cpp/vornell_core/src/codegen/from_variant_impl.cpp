#include "codegen/from_variant_impl.hpp"

#include "codegen/fixed_path.hpp"
#include "codegen/outer_body.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

static_assert(OuterFromImpl<FromVariantImpl>);
static_assert(ExtractAttribute<FromVariantImpl>);

syntax::Path FromVariantImpl::trait_path() const { return fixed_path("::vornell::FromVariant"); }
syntax::Path FromVariantImpl::trait_bound() const { return fixed_path("::vornell::FromMeta"); }

tokens::TokenStream FromVariantImpl::param_name() const {
  static const quote::Template tpl{"__variant"};
  return quote::quote(tpl);
}

tokens::TokenStream FromVariantImpl::shape_check() const {
  if (!supports) return {};
  static const quote::Template tpl{"__errors.handle(#set.check(&__variant.fields));"};
  return quote::quote(tpl, {{"set", *supports}});
}

// Always in the order ident, discriminant, attrs, fields, whatever the fields' order.
tokens::TokenStream FromVariantImpl::receiver_entries() const {
  tokens::TokenStreamBuilder out;
  append_cloned_receiver(out, ident, param_name(), "ident");
  if (discriminant) {
    static const quote::Template tpl{
        "#discriminant: __variant.discriminant.as_ref().map(|(_, expr)| ::core::clone::Clone::clone(expr)),"};
    tpl.append(out, {{"discriminant", *discriminant}});
  }
  quote::append(out, forward_attrs.as_initializer());
  if (fields) {
    static const quote::Template tpl{"#fields: ::vornell::ast::Fields::try_from(&__variant.fields)?,"};
    tpl.append(out, {{"fields", *fields}});
  }
  return std::move(out).build();
}

void FromVariantImpl::to_tokens(tokens::TokenStreamBuilder& out) const {
  static const quote::Template signature{
      "fn from_variant(__variant: &::vornell::export::syn::Variant) -> ::vornell::Result<Self>"};
  OuterBody parts{
      .shape = shape_check(),
      .default_declaration = outer_default_declaration(base, from_ident, param_name()),
      .receivers = receiver_entries(),
      .record_type = self_type(),
  };
  wrap_function(*this, signature, outer_body(*this, parts), out);
}

}  // namespace vornell::codegen
