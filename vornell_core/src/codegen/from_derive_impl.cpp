/*
 * Generates the Rust function `from_derive_input` and the impl around it. to_tokens picks one of
 * two bodies, puts it in braces after the signature and passes the result to wrap together with
 * this record. A newtype struct gets a body that delegates to its inner type; any other shape gets
 * the general body, which joins pieces from the shared base with the receiver fields read straight
 * from the input.
 */
#include "codegen/from_derive_impl.hpp"

#include "codegen/fixed_path.hpp"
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

// `__di` is also spelled out in signature() and in the templates below, so a rename has to reach
// all of them.
tokens::TokenStream FromDeriveInputImpl::param_name() const {
  static const quote::Template tpl{"__di"};
  return quote::quote(tpl);
}

void FromDeriveInputImpl::to_tokens(tokens::TokenStreamBuilder& out) const {
  // The pointer is null when the receiver is not a struct, and such a receiver takes the general
  // body.
  const auto* fields = base.data.as_struct();
  tokens::TokenStream body = fields && fields->is_newtype() ? newtype_body() : general_body();
  tokens::TokenStreamBuilder function;
  signature().append(function);
  function.open_group(tokens::Delimiter::Brace).extend(body).close_group();
  wrap(*this, std::move(function).build(), out);
}

// The inner type reads the whole input through its own `FromDeriveInput`.
tokens::TokenStream FromDeriveInputImpl::newtype_body() const {
  // For `struct Outer(Inner)` the expression is
  // `Ok(Outer(FromDeriveInput::from_derive_input(__di)?))`, followed by the post transform.
  static const quote::Template tpl{
      "::vornell::export::Ok(#ident(::vornell::FromDeriveInput::from_derive_input(__di)?)) #post"};
  return quote::quote(tpl, {{"ident", *base.ident}, {"post", base.post_transform_call()}});
}

tokens::TokenStream FromDeriveInputImpl::default_declaration() const {
  if (!from_ident) return base.fallback_decl();
  static const quote::Template tpl{"let __default: Self = ::vornell::export::From::from(__di.ident.clone());"};
  return quote::quote(tpl);
}

// Always in the order ident, generics, vis, attrs, data, whatever the fields' order.
tokens::TokenStream FromDeriveInputImpl::receiver_entries() const {
  // Each template here ends in a comma, so whichever entries are present can be joined and
  // followed by the initializers. The placeholder is the receiver's own field name.
  tokens::TokenStreamBuilder out;
  if (ident) {
    static const quote::Template tpl{"#ident: __di.ident.clone(),"};
    tpl.append(out, {{"ident", *ident}});
  }
  if (generics) {
    static const quote::Template tpl{"#ident: ::vornell::FromGenerics::from_generics(&__di.generics)?,"};
    tpl.append(out, {{"ident", *generics}});
  }
  if (vis) {
    static const quote::Template tpl{"#ident: __di.vis.clone(),"};
    tpl.append(out, {{"ident", *vis}});
  }
  quote::append(out, forward_attrs.as_initializer());
  if (data) {
    static const quote::Template tpl{"#ident: ::vornell::ast::Data::try_from(&__di.data)?,"};
    tpl.append(out, {{"ident", *data}});
  }
  return std::move(out).build();
}

tokens::TokenStream FromDeriveInputImpl::general_body() const {
  tokens::TokenStream shape;
  if (supports) {
    static const quote::Template tpl{"#validate __errors.handle(__validate_body(&__di.data));"};
    shape = quote::quote(tpl, {{"validate", *supports}});
  }
  // The order counts in the generated code: the shape check reports into `__errors`, so it follows
  // the declaration, and the error check comes before the struct literal, whose receivers may
  // return early through `?`.
  static const quote::Template tpl{
      "#errors #extract #shape #checks #finish #default "
      "::vornell::export::Ok(#ident { #receivers #inits }) #post"};
  return quote::quote(tpl, {{"errors", base.declare_errors()},
                            {"extract", extractor(*this)},
                            {"shape", shape},
                            {"checks", base.require_fields()},
                            {"finish", base.check_errors()},
                            {"default", default_declaration()},
                            {"ident", *base.ident},
                            {"receivers", receiver_entries()},
                            {"inits", base.initializers()},
                            {"post", base.post_transform_call()}});
}

}  // namespace vornell::codegen
