/*
 * Finds the source range that the value of a meta item covers.
 */
#include "util/spanned_value.hpp"

#include "vornell/syntax/expr_fwd.hpp"

namespace vornell::util {

tokens::Span span_of_tokens(const tokens::TokenStream& stream) {
  if (stream.empty()) return tokens::Span::call_site();
  tokens::Span first = (*stream.begin()).span();
  // For a single token, `last` stays at that token and the join covers just it.
  tokens::Span last = first;
  for (const tokens::TokenTree& tree : stream) last = tree.span();
  return first.join(last);
}

tokens::Span value_span(const syntax::Meta& item) {
  if (const syntax::Path* word = item.as_path()) return syntax::span_of(*word);
  if (const syntax::MetaList* list = item.as_list()) return span_of_tokens(list->tokens);
  // The two tests above leave only the name-value form, so the pointer is used directly.
  return syntax::span_of(*item.as_name_value()->value);
}

}  // namespace vornell::util
