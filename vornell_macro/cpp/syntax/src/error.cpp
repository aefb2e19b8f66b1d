#include "vornell/syntax/error.hpp"

#include <iterator>
#include <utility>

namespace vornell::syntax {

Error::Error(tokens::Span span, std::string message) { messages_.push_back({span, std::move(message)}); }

void Error::combine(Error other) {
  messages_.insert(messages_.end(), std::make_move_iterator(other.messages_.begin()),
                   std::make_move_iterator(other.messages_.end()));
}

void Error::to_compile_error(tokens::TokenStreamBuilder& out) const {
  using tokens::Punct;
  using tokens::Spacing;
  for (const Message& m : messages_) {
    // A token carries one handle: the path takes the start, the braces and the text the end,
    // so the compiler underlines the whole span.
    tokens::Span start{m.span.start, m.span.start};
    tokens::Span end{m.span.end, m.span.end};
    out.push(Punct(':', Spacing::Joint, start)).push(Punct(':', Spacing::Alone, start));
    out.push(tokens::Ident("core", start));
    out.push(Punct(':', Spacing::Joint, start)).push(Punct(':', Spacing::Alone, start));
    out.push(tokens::Ident("compile_error", start));
    out.push(Punct('!', Spacing::Alone, start));
    out.open_group(tokens::Delimiter::Brace, end);
    out.push(tokens::Literal::string(m.text, end));
    out.close_group(end);
  }
}

tokens::TokenStream Error::to_compile_error() const {
  tokens::TokenStreamBuilder out;
  to_compile_error(out);
  return std::move(out).build();
}

}  // namespace vornell::syntax
