#include "codegen/slot.hpp"

#include <string>

namespace vornell::codegen {

syntax::Ident slot_of(const syntax::Ident& field) {
  return syntax::Ident("__slot_" + std::string(field.text()), field.span().resolved_at_mixed_site());
}

}  // namespace vornell::codegen
