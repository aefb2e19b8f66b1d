/*
 * Decodes text from left to right, moving on by the length of each sequence it reads, or by one
 * byte where it can read none.
 */
#include "util/chars.hpp"

#include <cstddef>

#include "vornell/tokens/utf8.hpp"

namespace vornell::util {

namespace {

constexpr char32_t kStrayByteBase = 0x110000;

}  // namespace

std::u32string decode_chars(std::string_view text) {
  std::u32string chars;
  chars.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const tokens::utf8::Decoded decoded = tokens::utf8::decode_utf8(text, at);
    if (decoded.length == 0) {
      // Byte 0xFF becomes 0x1100FF; without the cast, a signed char would turn negative here.
      chars.push_back(kStrayByteBase + static_cast<unsigned char>(text[at]));
      at += 1;
    } else {
      chars.push_back(decoded.code_point);
      at += decoded.length;
    }
  }
  return chars;
}

}  // namespace vornell::util
