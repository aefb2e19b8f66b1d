// The spans of generics, bounds and where clauses.
#include "vornell/syntax/generics.hpp"

#include "../span_util.hpp"
#include "vornell/syntax/ty.hpp"

namespace vornell::syntax {

Span span_of(const Generics& generics) noexcept {
  Span first = generics.lt ? generics.lt->span() : Span::call_site();
  Span last = generics.gt ? generics.gt->span() : Span::call_site();
  return detail::join(first, last);
}

Span span_of(const GenericParam& param) noexcept {
  return std::visit([](const auto& p) { return span_of(p); }, param.kind);
}

namespace {

Span attrs_start(const std::vector<Attribute>& attrs, Span otherwise) noexcept {
  return attrs.empty() ? otherwise : span_of(attrs.front());
}

}  // namespace

Span span_of(const LifetimeParam& param) noexcept {
  Span last = detail::last_span(param.bounds, [](const Lifetime& l) { return span_of(l); });
  if (last.is_call_site() && param.colon) last = param.colon->span();
  return detail::join(attrs_start(param.attrs, span_of(param.lifetime)), detail::join(span_of(param.lifetime), last));
}

Span span_of(const TypeParam& param) noexcept {
  Span last = param.ident.span();
  if (param.colon) last = param.colon->span();
  Span bounds = detail::last_span(param.bounds, [](const TypeParamBound& b) { return span_of(b); });
  if (!bounds.is_call_site()) last = bounds;
  if (param.default_type) last = span_of(*param.default_type);
  return detail::join(attrs_start(param.attrs, param.ident.span()), last);
}

Span span_of(const ConstParam& param) noexcept {
  Span last = param.default_value ? span_of(*param.default_value) : span_of(*param.ty);
  return detail::join(attrs_start(param.attrs, param.const_kw.span), last);
}

Span span_of(const BoundLifetimes& lifetimes) noexcept { return lifetimes.for_kw.span.join(lifetimes.gt.span()); }

Span span_of(const TypeParamBound& bound) noexcept {
  return std::visit(
      [](const auto& b) -> Span {
        using K = std::decay_t<decltype(b)>;
        if constexpr (std::is_same_v<K, Verbatim>) {
          return detail::stream_span(b.tokens);
        } else if constexpr (std::is_same_v<K, PreciseCapture>) {
          return b.use_kw.span.join(b.gt.span());
        } else {
          return span_of(b);
        }
      },
      bound.kind);
}

Span span_of(const TraitBound& bound) noexcept {
  if (bound.paren) return bound.paren->join();
  Span first = bound.modifier == TraitBoundModifier::Maybe ? bound.question.span()
               : bound.lifetimes                           ? bound.lifetimes->for_kw.span
                                                           : Span::call_site();
  return detail::join(first, span_of(bound.path));
}

Span span_of(const WhereClause& clause) noexcept {
  Span last = detail::last_span(clause.predicates, [](const WherePredicate& p) { return span_of(p); });
  return detail::join(clause.where_kw.span, last);
}

Span span_of(const WherePredicate& predicate) noexcept {
  if (const auto* lifetime = predicate.get<PredicateLifetime>()) {
    Span last = detail::last_span(lifetime->bounds, [](const Lifetime& l) { return span_of(l); });
    return detail::join(span_of(lifetime->lifetime), last.is_call_site() ? lifetime->colon.span() : last);
  }
  const auto& ty = *predicate.get<PredicateType>();
  Span first = ty.lifetimes ? ty.lifetimes->for_kw.span : span_of(*ty.bounded_ty);
  Span last = detail::last_span(ty.bounds, [](const TypeParamBound& b) { return span_of(b); });
  return detail::join(first, last.is_call_site() ? ty.colon.span() : last);
}

}  // namespace vornell::syntax
