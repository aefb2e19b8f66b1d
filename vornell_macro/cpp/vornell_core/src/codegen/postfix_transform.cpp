#include "codegen/postfix_transform.hpp"

#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

void PostfixTransform::to_tokens(tokens::TokenStreamBuilder& out) const {
  static const quote::Template tpl{".#method(#path)"};
  tpl.append(out, {{"method", method}, {"path", path}});
}

}  // namespace vornell::codegen
