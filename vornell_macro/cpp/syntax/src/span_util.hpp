#pragma once

#include <optional>

#include "vornell/syntax/punctuated.hpp"
#include "vornell/syntax/token.hpp"

namespace vornell::syntax::detail {

// The span from `first` to `last`, where either may be missing (the call site).
inline Span join(Span first, Span last) noexcept {
  if (first.is_call_site()) return last;
  if (last.is_call_site()) return first;
  return first.join(last);
}

// The end of a punctuated list: its trailing separator or its last item.
template <class T, class P, class F>
Span last_span(const Punctuated<T, P>& list, F&& span_of_item) noexcept {
  if (list.empty()) return Span::call_site();
  if (list.trailing_punct()) return list.punct(list.punct_count() - 1).span();
  return span_of_item(list.back());
}

template <class T, class P, class F>
Span list_span(const Punctuated<T, P>& list, F&& span_of_item) noexcept {
  if (list.empty()) return Span::call_site();
  return join(span_of_item(list.front()), last_span(list, span_of_item));
}

}  // namespace vornell::syntax::detail

#include "vornell/tokens/cursor.hpp"

namespace vornell::syntax::detail {

// The span of a verbatim stream: its first tree's start to its last tree's end.
Span stream_span(const tokens::TokenStream& stream) noexcept;

}  // namespace vornell::syntax::detail
