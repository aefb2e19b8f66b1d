#include "codegen/locals.hpp"

#include <string>

namespace vornell::codegen {

syntax::Ident local_at(std::string_view name, tokens::Span user) {
  return syntax::Ident(std::string(name), user.resolved_at_mixed_site());
}

syntax::Ident slot_of(const syntax::Ident& field) {
  return local_at("__slot_" + std::string(field.text()), field.span());
}

}  // namespace vornell::codegen
