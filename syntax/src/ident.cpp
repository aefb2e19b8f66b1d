/*
 * Decides which identifier texts are reserved, and reads, prints and locates lifetimes, which a
 * token stream holds as a joint `'` followed by an identifier. Parsing and printing mirror each
 * other, so both tokens go back out with the spans they came in with.
 */
#include "vornell/syntax/ident.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace vornell::syntax {

namespace {

// Rust's strict and reserved keywords, and `_`.
constexpr std::array<std::string_view, 52> kKeywords = {
    "Self",  "_",     "abstract", "as",       "async",  "await", "become", "box",    "break",   "const", "continue",
    "crate", "do",    "dyn",      "else",     "enum",   "extern", "false", "final",  "fn",      "for",   "if",
    "impl",  "in",    "let",      "loop",     "macro",  "match", "mod",    "move",   "mut",     "override", "priv",
    "pub",   "ref",   "return",   "self",     "static", "struct", "super", "trait",  "true",    "try",   "type",
    "typeof", "unsafe", "unsized", "use",     "virtual", "where", "while",  "yield"};

}  // namespace

// Looks at the text alone, case included; callers must tell a raw identifier such as `r#type`
// apart themselves.
bool is_keyword(std::string_view text) noexcept {
  if (text.empty()) return false;
  return std::find(kKeywords.begin(), kKeywords.end(), text) != kKeywords.end();
}

ParseResult<Lifetime> parse_lifetime(ParseStream& input) {
  if (!input.peek_lifetime()) return input.error("expected lifetime");
  Span apostrophe = input.cursor().span();
  input.advance();
  // The peek has already seen an identifier here, so the result is dereferenced unchecked.
  // Keywords must be allowed, or `'static` would be refused.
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
