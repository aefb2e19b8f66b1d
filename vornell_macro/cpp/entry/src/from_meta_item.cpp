#include "error/error.hpp"
#include "vornell/entry/entry.hpp"

namespace vornell::entry {

// The derive was renamed: every use gets the same answer, whatever the input holds, so the
// input is not even parsed.
tokens::TokenStream derive_from_meta_item(const tokens::TokenStream& /*input*/) {
  return Error::custom("vornell::FromMetaItem has been replaced by vornell::FromMeta").write_errors();
}

}  // namespace vornell::entry
