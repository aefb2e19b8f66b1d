#include "codegen/from_type_param_impl.hpp"

#include "codegen/fixed_path.hpp"
#include "codegen/outer_body.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

static_assert(OuterFromImpl<FromTypeParamImpl>);
static_assert(ExtractAttribute<FromTypeParamImpl>);

syntax::Path FromTypeParamImpl::trait_path() const { return fixed_path("::vornell::FromTypeParam"); }
syntax::Path FromTypeParamImpl::trait_bound() const { return fixed_path("::vornell::FromMeta"); }

tokens::TokenStream FromTypeParamImpl::param_name() const {
  static const quote::Template tpl{"__type_param"};
  return quote::quote(tpl);
}

// Always in the order ident, bounds, default, attrs, whatever the fields' order.
tokens::TokenStream FromTypeParamImpl::receiver_entries() const {
  tokens::TokenStream param = param_name();
  tokens::TokenStreamBuilder out;
  append_cloned_receiver(out, ident, param, "ident");
  if (bounds) {
    static const quote::Template tpl{
        "#bounds: ::core::iter::Iterator::collect::<::vornell::export::Vec<_>>("
        "::core::iter::IntoIterator::into_iter(::core::clone::Clone::clone(&#param.bounds))),"};
    tpl.append(out, {{"bounds", *bounds}, {"param", param}});
  }
  append_cloned_receiver(out, default_, param, "default");
  quote::append(out, forward_attrs.as_initializer());
  return std::move(out).build();
}

void FromTypeParamImpl::to_tokens(tokens::TokenStreamBuilder& out) const {
  static const quote::Template signature{
      "fn from_type_param(__type_param: &::vornell::export::syn::TypeParam) -> ::vornell::Result<Self>"};
  OuterBody parts{
      .shape = {},
      .default_declaration = outer_default_declaration(base, from_ident, param_name()),
      .receivers = receiver_entries(),
      .record_type = self_type(),
  };
  wrap_function(*this, signature, outer_body(*this, parts), out);
}

}  // namespace vornell::codegen
