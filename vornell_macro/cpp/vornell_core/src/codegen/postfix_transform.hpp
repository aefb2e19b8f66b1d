#pragma once

#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

// The one `map` or `and_then` of a container or a field, applied to a finished result.
struct PostfixTransform {
  // The keyword as the user wrote it, with its span.
  syntax::Ident method;
  syntax::Path path;

  PostfixTransform(syntax::Ident method_ident, syntax::Path function)
      : method(std::move(method_ident)), path(std::move(function)) {}

  // `.map(P)` or `.and_then(P)`.
  void to_tokens(tokens::TokenStreamBuilder& out) const;
};

}  // namespace vornell::codegen
