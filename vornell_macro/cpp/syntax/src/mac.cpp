/*
 * Reads a macro call after its path, as `!` and then one delimited group, and writes it back as
 * tokens. The tokens inside the group are kept as an unparsed stream beside the delimiter and its
 * two spans, so that printing can rebuild the group around them.
 */
#include "vornell/syntax/mac.hpp"

#include <utility>

#include "span_util.hpp"

namespace vornell::syntax {

ParseResult<std::pair<MacroDelimiter, tokens::TokenStream>> parse_macro_delimited(ParseStream& input) {
  bool group = input.peek_group(Delimiter::Parenthesis) || input.peek_group(Delimiter::Bracket) ||
               input.peek_group(Delimiter::Brace);
  if (!group) return input.error("expected delimiter");
  // One of the peeks above has seen a group, so there is a tree to read and the result can be
  // dereferenced.
  tokens::TokenTree tree = *input.parse_token_tree();
  const tokens::Group& g = tree.group();
  MacroDelimiter delimiter{g.delimiter(), DelimSpan{g.span_open(), g.span_close()}};
  return std::pair<MacroDelimiter, tokens::TokenStream>(delimiter, g.stream());
}

void delimited_to_tokens(const MacroDelimiter& delimiter, const tokens::TokenStream& inner,
                         tokens::TokenStreamBuilder& out) {
  out.open_group(delimiter.delimiter, delimiter.span.open);
  out.extend(inner);
  out.close_group(delimiter.span.close);
}

ParseResult<Macro> parse_macro_after_path(Path path, ParseStream& input) {
  auto bang = input.parse_op<Not>();
  if (!bang) return std::move(bang).error();
  auto delimited = parse_macro_delimited(input);
  if (!delimited) return std::move(delimited).error();
  return Macro{std::move(path), *bang, delimited->first, std::move(delimited->second)};
}

void to_tokens(const Macro& mac, tokens::TokenStreamBuilder& out) {
  to_tokens(mac.path, out);
  mac.bang.to_tokens(out);
  delimited_to_tokens(mac.delimiter, mac.tokens, out);
}

// The span ends at the closing delimiter, so a `;` behind the call is not covered.
Span span_of(const Macro& mac) noexcept { return detail::join(span_of(mac.path), mac.delimiter.span.close); }

}  // namespace vornell::syntax
