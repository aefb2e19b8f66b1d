#include <stdexcept>
#include <string>

#include "vornell/quote/sequence.hpp"

namespace vornell::quote::detail {

void append_separator(TokenStreamBuilder& out, std::string_view separator, tokens::Span span) {
  for (std::size_t i = 0; i < separator.size(); ++i) {
    const char ch = separator[i];
    if (!tokens::Punct::is_punct_char(ch)) {
      throw std::logic_error("quote separator is not punctuation: \"" + std::string(separator) + "\"");
    }
    const bool last = i + 1 == separator.size();
    out.push(tokens::Punct(ch, last ? tokens::Spacing::Alone : tokens::Spacing::Joint, span));
  }
}

}  // namespace vornell::quote::detail
