#pragma once

#include "error/error.hpp"
#include "support/vectors.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/testing/json.hpp"

namespace vornell::test {

// A path parsed from text (type style: `a::b<T>`); fails the test when it does not parse.
syntax::Path parse_path_text(std::string_view text);

// The Error an ERROR object of the vectors describes (testdata/vectors/README.md); its spans
// refer to `source`.
Error build_error(const testing::Json& spec, const Source& source);

}  // namespace vornell::test
