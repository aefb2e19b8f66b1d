#pragma once

#include <string>

#include "vornell/syntax/path.hpp"

namespace vornell::util {

// The identifiers of the path's segments joined by "::"; a leading `::` and generic arguments
// are left out: `::a::b::<T>::c` gives "a::b::c". A raw identifier is named without its `r#`
// (`r#type` is the identifier `type`), so that both spellings of a key read the same.
std::string path_to_string(const syntax::Path& path);

}  // namespace vornell::util
