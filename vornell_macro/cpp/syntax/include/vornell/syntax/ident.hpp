#pragma once

#include <string>
#include <string_view>

#include "vornell/syntax/parse.hpp"
#include "vornell/syntax/token.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::syntax {

using Ident = tokens::Ident;

// Words that are not identifiers unless written raw: Rust's strict and reserved keywords and `_`.
bool is_keyword(std::string_view text) noexcept;

// `'a`: the apostrophe (always joint with the identifier) and the identifier.
struct Lifetime {
  Span apostrophe;
  Ident ident;

  // A lifetime from its text without the apostrophe ("a", "static"), at `span`.
  static Lifetime named(std::string_view name, Span span = Span::call_site()) {
    return Lifetime{span, Ident(std::string(name), span)};
  }

  friend bool operator==(const Lifetime& a, const Lifetime& b) { return a.ident == b.ident; }
};

ParseResult<Lifetime> parse_lifetime(ParseStream& input);  // "expected lifetime"

void to_tokens(const Ident& ident, tokens::TokenStreamBuilder& out);
void to_tokens(const Lifetime& lifetime, tokens::TokenStreamBuilder& out);
Span span_of(const Ident& ident) noexcept;
Span span_of(const Lifetime& lifetime) noexcept;

}  // namespace vornell::syntax
