#pragma once

#include <string>
#include <string_view>

namespace vornell::util {

// The characters of UTF-8 text. A byte that does not start a well-formed sequence becomes one
// character of its own, above the Unicode range, so that odd input still compares byte by byte.
std::u32string decode_chars(std::string_view text);

}  // namespace vornell::util
