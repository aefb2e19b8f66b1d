#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vornell::tokens::utf8 {

// One decoded UTF-8 sequence: the code point and its length in bytes; length 0 means the bytes
// at that place are not valid UTF-8.
struct Decoded {
  char32_t code_point;
  std::uint32_t length;
};

// Decodes the sequence at `text[pos]` (which must be inside `text`). Rejects overlong forms,
// surrogates and values above U+10FFFF.
Decoded decode_utf8(std::string_view text, std::size_t pos) noexcept;

void append_utf8(std::string& out, char32_t c);

// The offset of the first byte that is not part of valid UTF-8, or text.size() when all is valid.
std::size_t find_invalid_utf8(std::string_view text) noexcept;

}  // namespace vornell::tokens::utf8
