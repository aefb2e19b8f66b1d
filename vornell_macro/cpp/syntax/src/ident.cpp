#include "vornell/syntax/ident.hpp"

#include <initializer_list>
#include <string_view>

namespace vornell::syntax {

namespace {

// Rust's strict and reserved keywords, and `_`, by first character.
bool keyword_in(std::string_view text, std::initializer_list<std::string_view> words) noexcept {
  for (std::string_view w : words) {
    if (w == text) return true;
  }
  return false;
}

}  // namespace

bool is_keyword(std::string_view text) noexcept {
  if (text.empty() || text.size() > 8) return false;
  switch (text[0]) {
    case '_': return text.size() == 1;
    case 'S': return text == "Self";
    case 'a': return keyword_in(text, {"abstract", "as", "async", "await"});
    case 'b': return keyword_in(text, {"become", "box", "break"});
    case 'c': return keyword_in(text, {"const", "continue", "crate"});
    case 'd': return keyword_in(text, {"do", "dyn"});
    case 'e': return keyword_in(text, {"else", "enum", "extern"});
    case 'f': return keyword_in(text, {"false", "final", "fn", "for"});
    case 'i': return keyword_in(text, {"if", "impl", "in"});
    case 'l': return keyword_in(text, {"let", "loop"});
    case 'm': return keyword_in(text, {"macro", "match", "mod", "move", "mut"});
    case 'o': return text == "override";
    case 'p': return keyword_in(text, {"priv", "pub"});
    case 'r': return keyword_in(text, {"ref", "return"});
    case 's': return keyword_in(text, {"self", "static", "struct", "super"});
    case 't': return keyword_in(text, {"trait", "true", "try", "type", "typeof"});
    case 'u': return keyword_in(text, {"unsafe", "unsized", "use"});
    case 'v': return text == "virtual";
    case 'w': return keyword_in(text, {"where", "while"});
    case 'y': return text == "yield";
    default: return false;
  }
}

ParseResult<Lifetime> parse_lifetime(ParseStream& input) {
  if (!input.peek_lifetime()) return input.error("expected lifetime");
  Span apostrophe = input.span();
  input.advance();
  auto ident = input.parse_any_ident();
  return Lifetime{apostrophe, std::move(*ident)};
}

void to_tokens(const Ident& ident, tokens::TokenStreamBuilder& out) { out.push(ident); }

void to_tokens(const Lifetime& lifetime, tokens::TokenStreamBuilder& out) {
  out.push(tokens::Punct('\'', Spacing::Joint, lifetime.apostrophe));
  out.push(lifetime.ident);
}

Span span_of(const Ident& ident) noexcept { return ident.span(); }

Span span_of(const Lifetime& lifetime) noexcept { return lifetime.apostrophe.join(lifetime.ident.span()); }

}  // namespace vornell::syntax
