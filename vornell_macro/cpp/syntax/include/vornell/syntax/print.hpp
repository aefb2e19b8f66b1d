#pragma once

#include <string>
#include <utility>

#include "vornell/tokens/printer.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::syntax {

// Any node as a token stream, through its `to_tokens`.
template <class T>
tokens::TokenStream to_token_stream(const T& node) {
  tokens::TokenStreamBuilder out;
  to_tokens(node, out);
  return std::move(out).build();
}

// Any node in canonical token text (tests, messages, debug texts).
template <class T>
std::string to_text(const T& node) {
  return tokens::to_string(to_token_stream(node));
}

}  // namespace vornell::syntax
