#pragma once

#include "vornell/syntax/ident.hpp"

namespace vornell::codegen {

// The local that holds what the attributes gave for a field until the record is built. Its name
// is the field's behind the prefix `__slot_`, which no other local of the generated code starts
// with, so no field name meets one of those locals. Like every local the derive writes, it is
// located at the user's token, the field's identifier, and resolved at the mixed site.
syntax::Ident slot_of(const syntax::Ident& field);

}  // namespace vornell::codegen
