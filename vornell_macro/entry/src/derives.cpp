#include "vornell/entry/entry.hpp"

namespace vornell::entry {

// Until the derive input parser lands these six add nothing to the program: an empty answer
// is the one that promises nothing the system does not do yet.
tokens::TokenStream derive_from_meta(const tokens::TokenStream& /*input*/) { return {}; }
tokens::TokenStream derive_from_attributes(const tokens::TokenStream& /*input*/) { return {}; }
tokens::TokenStream derive_from_input(const tokens::TokenStream& /*input*/) { return {}; }
tokens::TokenStream derive_field(const tokens::TokenStream& /*input*/) { return {}; }
tokens::TokenStream derive_type_param(const tokens::TokenStream& /*input*/) { return {}; }
tokens::TokenStream derive_variant(const tokens::TokenStream& /*input*/) { return {}; }

}  // namespace vornell::entry
