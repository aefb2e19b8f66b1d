#pragma once

#include <vector>

#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/punctuated.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::syntax::detail {

// Inner attributes are printed by the node that owns the body they stand in.
inline void print_outer_attrs(const std::vector<Attribute>& attrs, tokens::TokenStreamBuilder& out) {
  for (const Attribute& attr : attrs) {
    if (attr.style == AttrStyle::Outer) to_tokens(attr, out);
  }
}

template <class T, class P>
void print_list(const Punctuated<T, P>& list, tokens::TokenStreamBuilder& out) {
  list.to_tokens(out, [](const T& item, tokens::TokenStreamBuilder& o) { to_tokens(item, o); });
}

}  // namespace vornell::syntax::detail
