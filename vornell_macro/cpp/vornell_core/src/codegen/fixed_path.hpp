#pragma once

#include <string_view>

#include "vornell/syntax/path.hpp"
#include "vornell/tokens/span.hpp"

namespace vornell::codegen {

// A path of our own text (`::vornell::FromMeta`), every token at `span`. The text is fixed in
// our code and always parses; failing to is a broken invariant.
syntax::Path fixed_path(std::string_view text, tokens::Span span = tokens::Span::call_site());

}  // namespace vornell::codegen
