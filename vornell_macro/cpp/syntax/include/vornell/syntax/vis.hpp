#pragma once

#include <optional>
#include <variant>

#include "vornell/syntax/parse.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/syntax/token.hpp"

namespace vornell::syntax {

// No visibility written.
struct VisInherited {};

// `pub`
struct VisPublic {
  Keyword pub_kw;
};

// `pub(crate)`, `pub(self)`, `pub(super)`, `pub(in some::path)`.
struct VisRestricted {
  Keyword pub_kw;
  DelimSpan paren;
  std::optional<Keyword> in_kw;
  Path path;
};

struct Visibility {
  std::variant<VisInherited, VisPublic, VisRestricted> kind;

  bool is_inherited() const noexcept { return std::holds_alternative<VisInherited>(kind); }
};

// A visibility, or Inherited when there is none. `pub(x)` with something other than `crate`,
// `self`, `super` or `in path` inside is a plain `pub` followed by the group.
ParseResult<Visibility> parse_visibility(ParseStream& input);

void to_tokens(const Visibility& vis, tokens::TokenStreamBuilder& out);
Span span_of(const Visibility& vis) noexcept;

}  // namespace vornell::syntax
