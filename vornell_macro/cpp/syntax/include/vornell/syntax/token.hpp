#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "vornell/tokens/span.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::syntax {

using tokens::Span;
using tokens::Spacing;
using tokens::Delimiter;

// A punctuation token of one or more characters (`,`, `::`, `->`, `...`), as the parser met it:
// one span per character and the spacing of the last one (the others are joint by definition).
// Keeping both makes printing give back the input exactly.
template <char... Cs>
struct Op {
  static constexpr std::size_t size = sizeof...(Cs);
  static constexpr std::array<char, sizeof...(Cs)> chars{Cs...};
  static_assert(size > 0, "an operator has at least one character");

  std::array<Span, sizeof...(Cs)> spans{};
  Spacing spacing = Spacing::Alone;

  Op() = default;
  // Every character at `span` (generated code).
  explicit Op(Span span) { spans.fill(span); }

  Span span() const noexcept { return spans.front().join(spans.back()); }

  // The operator as written, e.g. "::".
  static std::string text() { return std::string(chars.begin(), chars.end()); }

  void to_tokens(tokens::TokenStreamBuilder& out) const {
    for (std::size_t i = 0; i < size; ++i) {
      Spacing s = i + 1 < size ? Spacing::Joint : spacing;
      out.push(tokens::Punct(chars[i], s, spans[i]));
    }
  }
};

using Comma = Op<','>;
using Colon = Op<':'>;
using PathSep = Op<':', ':'>;
using Semi = Op<';'>;
using Eq = Op<'='>;
using Lt = Op<'<'>;
using Gt = Op<'>'>;
using Plus = Op<'+'>;
using Pound = Op<'#'>;
using Not = Op<'!'>;
using Question = Op<'?'>;
using Tilde = Op<'~'>;
using RArrow = Op<'-', '>'>;
using And = Op<'&'>;
using Star = Op<'*'>;
using Minus = Op<'-'>;
using DotDotDot = Op<'.', '.', '.'>;

// A keyword (`struct`, `where`, `pub`, `dyn`, ...): its text is fixed by the node that holds it,
// so only the span is kept.
struct Keyword {
  Span span;
};

// The spans of a delimiter pair.
struct DelimSpan {
  Span open;
  Span close;

  // The whole group.
  Span join() const noexcept { return open.join(close); }
};

// A delimiter and its spans: the group of a macro invocation or a meta list.
struct MacroDelimiter {
  Delimiter delimiter = Delimiter::Parenthesis;
  DelimSpan span;
};

// Tokens kept as they are, for forms the parser does not interpret.
struct Verbatim {
  tokens::TokenStream tokens;
};

// Writes `kw` as an identifier with the keyword's span.
inline void keyword_to_tokens(const char* text, Keyword kw, tokens::TokenStreamBuilder& out) {
  out.push(tokens::Ident(text, kw.span));
}

}  // namespace vornell::syntax
