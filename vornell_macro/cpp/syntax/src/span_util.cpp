/*
 * Finds the span a token stream covers by walking it once with a cursor and joining the first and
 * last spans.
 */
#include "span_util.hpp"

namespace vornell::syntax::detail {

Span stream_span(const tokens::TokenStream& stream) noexcept {
  if (stream.empty()) return Span::call_site();
  Span first = (*stream.begin()).span();
  tokens::Cursor cursor(stream);
  Span last = first;
  while (!cursor.at_end()) {
    last = cursor.span();
    cursor.advance();
  }
  return join(first, last);
}

}  // namespace vornell::syntax::detail
