#include "codegen/outer_body.hpp"

#include <string>

#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

tokens::TokenStream outer_body(const TraitImpl& base, const tokens::TokenStream& extract, const OuterBody& parts) {
  static const quote::Template tpl{
      "#errors #extract #shape #checks #finish #default "
      "::vornell::export::Ok(#record_type { #receivers #inits }) #post"};
  return quote::quote(tpl, {{"errors", base.declare_errors()},
                            {"extract", extract},
                            {"shape", parts.shape},
                            {"checks", base.require_fields()},
                            {"finish", base.check_errors()},
                            {"default", parts.default_declaration},
                            {"record_type", parts.record_type},
                            {"receivers", parts.receivers},
                            {"inits", base.initializers()},
                            {"post", base.post_transform_call()}});
}

tokens::TokenStream outer_default_declaration(const TraitImpl& base, bool from_ident,
                                              const tokens::TokenStream& param) {
  if (!from_ident) return base.fallback_decl();
  static const quote::Template tpl{
      "let __default: Self = ::vornell::export::From::from(::core::clone::Clone::clone(&#param.ident));"};
  return quote::quote(tpl, {{"param", param}});
}

void append_cloned_receiver(tokens::TokenStreamBuilder& out, const syntax::Ident* receiver,
                            const tokens::TokenStream& param, std::string_view member) {
  if (!receiver) return;
  static const quote::Template tpl{"#receiver: ::core::clone::Clone::clone(&#param.#member),"};
  tpl.append(out, {{"receiver", *receiver}, {"param", param}, {"member", tokens::Ident(std::string(member))}});
}

tokens::TokenStream self_type() {
  static const quote::Template tpl{"Self"};
  return quote::quote(tpl);
}

}  // namespace vornell::codegen
