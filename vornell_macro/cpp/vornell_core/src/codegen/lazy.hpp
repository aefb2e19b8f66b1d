#pragma once

#include <utility>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

// A piece that writes itself straight into the stream it is bound into, so that a body built
// from nested templates copies its tokens once instead of once per level.
template <class Write>
class Lazy {
 public:
  explicit Lazy(Write write) : write_(std::move(write)) {}
  void to_tokens(tokens::TokenStreamBuilder& out) const { write_(out); }

 private:
  Write write_;
};

template <class Write>
Lazy<Write> lazy(Write write) {
  return Lazy<Write>(std::move(write));
}

}  // namespace vornell::codegen
