#include "codegen/error.hpp"

#include "vornell/quote/quote.hpp"

namespace vornell::codegen {

void ErrorDeclaration::to_tokens(tokens::TokenStreamBuilder& out) const {
  static const quote::Template tpl{"let mut __errors = ::vornell::Error::accumulator();"};
  tpl.append(out);
}

void ErrorCheck::to_tokens(tokens::TokenStreamBuilder& out) const {
  if (!location) {
    static const quote::Template tpl{"__errors.finish()?;"};
    tpl.append(out);
    return;
  }
  static const quote::Template tpl{"__errors.finish().map_err(|e| e.at(#location))?;"};
  tpl.append(out, {{"location", tokens::Literal::string(*location)}});
}

}  // namespace vornell::codegen
