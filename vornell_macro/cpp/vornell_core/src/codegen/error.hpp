#pragma once

#include <optional>
#include <string_view>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

// `let mut __errors = ::vornell::Error::accumulator();`: the accumulator every generated body
// pushes its problems into.
struct ErrorDeclaration {
  void to_tokens(tokens::TokenStreamBuilder& out) const;
};

// The end of the accumulator's use: every collected problem is returned at once, with the
// location when there is one.
struct ErrorCheck {
  std::optional<std::string_view> location;

  static ErrorCheck with_location(std::string_view location) { return ErrorCheck{location}; }

  void to_tokens(tokens::TokenStreamBuilder& out) const;
};

}  // namespace vornell::codegen
