#include "codegen/from_derive_impl.hpp"

#include "codegen/fixed_path.hpp"
#include "codegen/lazy.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

static_assert(OuterFromImpl<FromDeriveInputImpl>);
static_assert(ExtractAttribute<FromDeriveInputImpl>);

namespace {

const quote::Template& signature() {
  static const quote::Template tpl{
      "fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result<Self>"};
  return tpl;
}

}  // namespace

syntax::Path FromDeriveInputImpl::trait_path() const { return fixed_path("::vornell::FromDeriveInput"); }
syntax::Path FromDeriveInputImpl::trait_bound() const { return fixed_path("::vornell::FromMeta"); }

tokens::TokenStream FromDeriveInputImpl::param_name() const {
  static const quote::Template tpl{"__di"};
  return quote::quote(tpl);
}

void FromDeriveInputImpl::to_tokens(tokens::TokenStreamBuilder& out) const {
  wrap(*this, lazy([this](tokens::TokenStreamBuilder& into) { append_function(into); }), out);
}

void FromDeriveInputImpl::append_function(tokens::TokenStreamBuilder& out) const {
  const auto* fields = base.data.as_struct();
  signature().append(out);
  out.open_group(tokens::Delimiter::Brace);
  if (fields && fields->is_newtype()) {
    append_newtype_body(out);
  } else {
    append_general_body(out);
  }
  out.close_group();
}

// The inner type reads the whole input through its own `FromDeriveInput`.
void FromDeriveInputImpl::append_newtype_body(tokens::TokenStreamBuilder& out) const {
  static const quote::Template tpl{
      "::vornell::export::Ok(#ident(::vornell::FromDeriveInput::from_derive_input(__di)?)) #post"};
  tpl.append(out, {{"ident", *base.ident}, {"post", base.post_transform_call()}});
}

void FromDeriveInputImpl::append_default_declaration(tokens::TokenStreamBuilder& out) const {
  if (!from_ident) {
    if (base.default_value) quote::append(out, base.default_value->as_declaration());
    return;
  }
  static const quote::Template tpl{
      "let __default: Self = ::vornell::export::From::from(::core::clone::Clone::clone(&__di.ident));"};
  tpl.append(out);
}

// Always in the order ident, generics, vis, attrs, data, whatever the fields' order.
void FromDeriveInputImpl::append_receiver_entries(tokens::TokenStreamBuilder& out) const {
  if (ident) {
    static const quote::Template tpl{"#ident: ::core::clone::Clone::clone(&__di.ident),"};
    tpl.append(out, {{"ident", *ident}});
  }
  if (generics) {
    static const quote::Template tpl{"#ident: ::vornell::FromGenerics::from_generics(&__di.generics)?,"};
    tpl.append(out, {{"ident", *generics}});
  }
  if (vis) {
    static const quote::Template tpl{"#ident: ::core::clone::Clone::clone(&__di.vis),"};
    tpl.append(out, {{"ident", *vis}});
  }
  quote::append(out, forward_attrs.as_initializer());
  if (data) {
    static const quote::Template tpl{"#ident: ::vornell::ast::Data::try_from(&__di.data)?,"};
    tpl.append(out, {{"ident", *data}});
  }
}

void FromDeriveInputImpl::append_general_body(tokens::TokenStreamBuilder& out) const {
  auto shape = lazy([this](tokens::TokenStreamBuilder& into) {
    if (!supports) return;
    static const quote::Template tpl{"#validate __errors.handle(__validate_body(&__di.data));"};
    tpl.append(into, {{"validate", *supports}});
  });
  using Into = tokens::TokenStreamBuilder;
  static const quote::Template tpl{
      "#errors #extract #shape #checks #finish #default "
      "::vornell::export::Ok(#ident { #receivers #inits }) #post"};
  tpl.append(out, {{"errors", base.declare_errors()},
                   {"extract", lazy([this](Into& into) { append_extractor(*this, into); })},
                   {"shape", shape},
                   {"checks", lazy([this](Into& into) { base.append_require_fields(into); })},
                   {"finish", base.check_errors()},
                   {"default", lazy([this](Into& into) { append_default_declaration(into); })},
                   {"ident", *base.ident},
                   {"receivers", lazy([this](Into& into) { append_receiver_entries(into); })},
                   {"inits", lazy([this](Into& into) { base.append_initializers(into); })},
                   {"post", base.post_transform_call()}});
}

}  // namespace vornell::codegen
