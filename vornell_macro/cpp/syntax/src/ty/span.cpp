// The span of a type: from the start of its first token to the end of its last.
#include "vornell/syntax/ty.hpp"

#include "../span_util.hpp"

namespace vornell::syntax {

namespace {

// One overload for each alternative of Type::kind. std::visit needs a call that fits each
// alternative, so a new kind of type needs its overload here.
struct SpanOfType {
  Span operator()(const TypeArray& t) const { return t.bracket.join(); }
  Span operator()(const TypeBareFn& t) const {
    // The tests follow the order in which the tokens are written, so `for<'a> unsafe extern "C"
    // fn()` starts at `for` and a plain `fn()` at `fn`.
    Span first = t.lifetimes ? t.lifetimes->for_kw.span
                 : t.unsafe_kw ? t.unsafe_kw->span
                 : t.abi       ? t.abi->extern_kw.span
                               : t.fn_kw.span;
    // A default output has no written `-> T` to end at, so the closing parenthesis is the last
    // token.
    Span last = t.output.is_default() ? t.paren.close : span_of(t.output);
    return detail::join(first, last);
  }
  Span operator()(const TypeGroup& t) const { return t.group.join(); }
  Span operator()(const TypeImplTrait& t) const {
    return detail::join(t.impl_kw.span,
                        detail::last_span(t.bounds, [](const TypeParamBound& b) { return span_of(b); }));
  }
  Span operator()(const TypeInfer& t) const { return t.underscore.span; }
  Span operator()(const TypeMacro& t) const { return span_of(t.mac); }
  Span operator()(const TypeNever& t) const { return t.bang.span(); }
  Span operator()(const TypeParen& t) const { return t.paren.join(); }
  Span operator()(const TypePath& t) const {
    // In `<T as Iterator>::Item` the `<` comes before the tokens of the path, so the path alone
    // would start too late.
    Span first = t.qself ? t.qself->lt.span() : span_of(t.path);
    return detail::join(first, span_of(t.path));
  }
  Span operator()(const TypeRawPointer& t) const { return detail::join(t.star.span(), span_of(*t.elem)); }
  Span operator()(const TypeReference& t) const { return detail::join(t.and_token.span(), span_of(*t.elem)); }
  Span operator()(const TypeSlice& t) const { return t.bracket.join(); }
  Span operator()(const TypeTraitObject& t) const {
    Span bounds = detail::list_span(t.bounds, [](const TypeParamBound& b) { return span_of(b); });
    // `dyn` is optional: without it the type starts at its first bound.
    return t.dyn_kw ? detail::join(t.dyn_kw->span, bounds) : bounds;
  }
  Span operator()(const TypeTuple& t) const { return t.paren.join(); }
  Span operator()(const Verbatim& t) const { return detail::stream_span(t.tokens); }
};

}  // namespace

Span span_of(const Type& ty) noexcept { return std::visit(SpanOfType{}, ty.kind); }

// An unset pointer gets the call site. The visitor passes `*t.elem` to the overload above instead,
// so an element type must be set.
Span span_of(const TypePtr& ty) noexcept { return ty ? span_of(*ty) : Span::call_site(); }

}  // namespace vornell::syntax
