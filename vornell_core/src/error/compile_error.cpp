/*
 * Writes a compile_error macro call token by token at the end of the caller's builder.
 */
#include "error/compile_error.hpp"

namespace vornell::error {

void append_compile_error(tokens::TokenStreamBuilder& out, tokens::Span span, std::string_view message) {
  const tokens::Span start{span.start, span.start};
  const tokens::Span end{span.end, span.end};
  // Joint spacing ties this colon to the next one, so the two read as one path separator; pushed
  // as Alone they would be two separate colons.
  out.push(tokens::Punct(':', tokens::Spacing::Joint, start));
  out.push(tokens::Punct(':', tokens::Spacing::Alone, start));
  out.push(tokens::Ident("core", start));
  out.push(tokens::Punct(':', tokens::Spacing::Joint, start));
  out.push(tokens::Punct(':', tokens::Spacing::Alone, start));
  out.push(tokens::Ident("compile_error", start));
  out.push(tokens::Punct('!', tokens::Spacing::Alone, start));
  out.open_group(tokens::Delimiter::Brace, end);
  out.push(tokens::Literal::string(message, end));
  out.close_group(end);
}

}  // namespace vornell::error
