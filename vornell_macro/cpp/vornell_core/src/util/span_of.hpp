#pragma once

#include <type_traits>

#include "vornell/syntax/ident.hpp"
#include "vornell/tokens/span.hpp"

namespace vornell::util {

// The span of anything that has one: a bare span, an identifier, or a syntax node (through the
// syntax layer's `span_of`, found by argument-dependent lookup).
template <class Node>
tokens::Span span_of_node(const Node& node) {
  if constexpr (std::is_same_v<Node, tokens::Span>) {
    return node;
  } else {
    using syntax::span_of;
    return span_of(node);
  }
}

}  // namespace vornell::util
