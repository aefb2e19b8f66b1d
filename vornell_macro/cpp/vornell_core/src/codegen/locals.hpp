#pragma once

#include <string_view>

#include "vornell/syntax/ident.hpp"
#include "vornell/tokens/span.hpp"

// The generated code's own local variables. They resolve at the mixed site, out of reach of the
// user's names and of the hygiene of a macro that wrote the declaration; one written at a user's
// token is only located there, so a diagnostic still points at that token.
namespace vornell::codegen {

// The local `name`, located at `user`.
syntax::Ident local_at(std::string_view name, tokens::Span user);

// The local that holds what the attributes gave for a field until the record is built, located
// at the field's identifier. Its name is the field's behind the prefix `__slot_`, which no other
// local of the generated code starts with, so no field name meets one of those locals.
syntax::Ident slot_of(const syntax::Ident& field);

}  // namespace vornell::codegen
