#include "codegen/outer_from_impl.hpp"

#include "codegen/lazy.hpp"
#include "vornell/quote/quote.hpp"
#include "vornell/syntax/print.hpp"

namespace vornell::codegen {

namespace {

syntax::TypeParamBound plain_bound(syntax::Path path) {
  syntax::TraitBound trait;
  trait.path = std::move(path);
  return syntax::TypeParamBound{std::move(trait)};
}

void add_bound(syntax::TypeParam& param, const syntax::TypeParamBound& bound) {
  if (!param.colon) param.colon = syntax::Colon(tokens::Span::call_site());
  param.bounds.push(bound);
}

}  // namespace

syntax::Generics compute_impl_bounds(syntax::Path bound_path, syntax::Generics generics, const IdentHashSet& bounded) {
  if (generics.params.empty()) return generics;
  syntax::TypeParamBound bound = plain_bound(std::move(bound_path));
  for (syntax::GenericParam& param : generics.params) {
    auto* type_param = param.get<syntax::TypeParam>();
    if (type_param && bounded.count(type_param->ident) != 0) add_bound(*type_param, bound);
  }
  return generics;
}

void wrap_impl(const TraitImpl& base, const syntax::Path& trait, syntax::Path bound,
               const std::function<void(tokens::TokenStreamBuilder&)>& body, tokens::TokenStreamBuilder& out) {
  IdentHashSet used = base.used_type_params();
  syntax::Generics generics = compute_impl_bounds(std::move(bound), *base.generics, used);
  syntax::SplitGenerics split = syntax::split_for_impl(generics);
  static const quote::Template tpl{
      "#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] "
      "impl #impl_generics #trait for #ident #type_generics #where_clause { #body }"};
  tpl.append(out, {{"impl_generics", split.impl_generics},
                   {"trait", trait},
                   {"ident", *base.ident},
                   {"type_generics", split.type_generics},
                   {"where_clause", split.where_clause},
                   {"body", lazy(body)}});
}

}  // namespace vornell::codegen
