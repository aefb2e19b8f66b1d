// Printing generics, bounds and where clauses back to tokens.
#include "vornell/syntax/generics.hpp"

#include "../print_util.hpp"
#include "vornell/syntax/ty.hpp"

namespace vornell::syntax {

void to_tokens(const Generics& generics, tokens::TokenStreamBuilder& out) {
  if (!generics.lt && generics.params.empty()) return;
  generics.lt.value_or(Lt()).to_tokens(out);
  detail::print_list(generics.params, out);
  generics.gt.value_or(Gt()).to_tokens(out);
}

void to_tokens(const GenericParam& param, tokens::TokenStreamBuilder& out) {
  std::visit([&out](const auto& p) { to_tokens(p, out); }, param.kind);
}

void to_tokens(const LifetimeParam& param, tokens::TokenStreamBuilder& out) {
  detail::print_outer_attrs(param.attrs, out);
  to_tokens(param.lifetime, out);
  if (param.colon || !param.bounds.empty()) {
    param.colon.value_or(Colon()).to_tokens(out);
    detail::print_list(param.bounds, out);
  }
}

void to_tokens(const TypeParam& param, tokens::TokenStreamBuilder& out) {
  detail::print_outer_attrs(param.attrs, out);
  out.push(param.ident);
  if (param.colon || !param.bounds.empty()) {
    param.colon.value_or(Colon()).to_tokens(out);
    to_tokens(param.bounds, out);
  }
  if (param.default_type) {
    param.eq.value_or(Eq()).to_tokens(out);
    to_tokens(*param.default_type, out);
  }
}

void to_tokens(const ConstParam& param, tokens::TokenStreamBuilder& out) {
  detail::print_outer_attrs(param.attrs, out);
  keyword_to_tokens("const", param.const_kw, out);
  out.push(param.ident);
  param.colon.to_tokens(out);
  to_tokens(*param.ty, out);
  if (param.default_value) {
    param.eq.value_or(Eq()).to_tokens(out);
    to_tokens(*param.default_value, out);
  }
}

void to_tokens(const BoundLifetimes& lifetimes, tokens::TokenStreamBuilder& out) {
  keyword_to_tokens("for", lifetimes.for_kw, out);
  lifetimes.lt.to_tokens(out);
  detail::print_list(lifetimes.lifetimes, out);
  lifetimes.gt.to_tokens(out);
}

void to_tokens(const TypeParamBound& bound, tokens::TokenStreamBuilder& out) {
  std::visit(
      [&out](const auto& b) {
        using K = std::decay_t<decltype(b)>;
        if constexpr (std::is_same_v<K, Verbatim>) {
          out.extend(b.tokens);
        } else {
          to_tokens(b, out);
        }
      },
      bound.kind);
}

void to_tokens(const TraitBound& bound, tokens::TokenStreamBuilder& out) {
  if (bound.paren) out.open_group(Delimiter::Parenthesis, bound.paren->open);
  if (bound.modifier == TraitBoundModifier::Maybe) bound.question.to_tokens(out);
  if (bound.lifetimes) to_tokens(*bound.lifetimes, out);
  to_tokens(bound.path, out);
  if (bound.paren) out.close_group(bound.paren->close);
}

void to_tokens(const PreciseCapture& capture, tokens::TokenStreamBuilder& out) {
  keyword_to_tokens("use", capture.use_kw, out);
  capture.lt.to_tokens(out);
  capture.params.to_tokens(out, [](const std::variant<Lifetime, Ident>& p, tokens::TokenStreamBuilder& o) {
    std::visit([&o](const auto& v) { to_tokens(v, o); }, p);
  });
  capture.gt.to_tokens(out);
}

void to_tokens(const WhereClause& clause, tokens::TokenStreamBuilder& out) {
  keyword_to_tokens("where", clause.where_kw, out);
  detail::print_list(clause.predicates, out);
}

void to_tokens(const WherePredicate& predicate, tokens::TokenStreamBuilder& out) {
  if (const auto* lifetime = predicate.get<PredicateLifetime>()) {
    to_tokens(lifetime->lifetime, out);
    lifetime->colon.to_tokens(out);
    detail::print_list(lifetime->bounds, out);
    return;
  }
  const auto& ty = *predicate.get<PredicateType>();
  if (ty.lifetimes) to_tokens(*ty.lifetimes, out);
  to_tokens(*ty.bounded_ty, out);
  ty.colon.to_tokens(out);
  to_tokens(ty.bounds, out);
}

void to_tokens(const Punctuated<TypeParamBound, Plus>& bounds, tokens::TokenStreamBuilder& out) {
  detail::print_list(bounds, out);
}

}  // namespace vornell::syntax
