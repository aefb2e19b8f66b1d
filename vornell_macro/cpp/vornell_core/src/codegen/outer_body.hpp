#pragma once

#include <string_view>
#include <utility>

#include "codegen/attr_extractor.hpp"
#include "codegen/outer_from_impl.hpp"
#include "codegen/trait_impl.hpp"
#include "vornell/quote/template.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/tokens/token_tree.hpp"

// The general form of the outer derives' generated function, which `FromField`,
// `FromTypeParam`, `FromVariant` and `FromAttributes` share: they differ in their parameter,
// their receivers, a shape check and the type their record literal names.
namespace vornell::codegen {

struct OuterBody {
  // A check of the input's shape, right after the attribute loop; empty for none.
  tokens::TokenStream shape;
  // The declaration of `__default`, when there is one.
  tokens::TokenStream default_declaration;
  // The receivers' entries of the record literal, each with its trailing comma.
  tokens::TokenStream receivers;
  // `Self`, or the deriving type's identifier.
  tokens::TokenStream record_type;
};

// `ERRDECL EXTRACT SHAPE CHECKS FINISH DEFAULT ::vornell::export::Ok(TYPE { RECEIVERS INITS }) POST`
tokens::TokenStream outer_body(const TraitImpl& base, const tokens::TokenStream& extract, const OuterBody& parts);

template <ExtractAttribute Generator>
tokens::TokenStream outer_body(const Generator& generator, const OuterBody& parts) {
  return outer_body(generator.base, extractor(generator), parts);
}

// With `from_ident`, `let __default: Self = ::vornell::export::From::from(P.ident.clone());`;
// otherwise the container's own default, when it has one.
tokens::TokenStream outer_default_declaration(const TraitImpl& base, bool from_ident, const tokens::TokenStream& param);

// `R: P.MEMBER.clone(),` when the receiver R is there.
void append_cloned_receiver(tokens::TokenStreamBuilder& out, const syntax::Ident* receiver,
                            const tokens::TokenStream& param, std::string_view member);

// `Self` at the call site.
tokens::TokenStream self_type();

// The function `SIGNATURE { BODY }` in its impl block.
template <OuterFromImpl Generator>
void wrap_function(const Generator& generator, const quote::Template& signature, const tokens::TokenStream& body,
                   tokens::TokenStreamBuilder& out) {
  tokens::TokenStreamBuilder function;
  signature.append(function);
  function.open_group(tokens::Delimiter::Brace).extend(body).close_group();
  wrap(generator, std::move(function).build(), out);
}

}  // namespace vornell::codegen
