/*
 * Decodes, validates and encodes UTF-8. The validator skips ASCII in blocks and hands other bytes
 * to the decoder, whose zero length marks an invalid sequence.
 */
#include "vornell/tokens/utf8.hpp"

#include <cstring>

namespace vornell::tokens::utf8 {
namespace {

bool is_continuation(unsigned char byte) noexcept { return (byte & 0xC0) == 0x80; }

}  // namespace

// The caller must pass `pos < text.size()`, since the first byte is read unchecked. On failure the
// length is 0, so a loop advancing by it must test for that first.
Decoded decode_utf8(std::string_view text, std::size_t pos) noexcept {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const std::size_t left = text.size() - pos;
  const unsigned char b0 = at(0);
  if (b0 < 0x80) return {b0, 1};
  std::uint32_t length = 0;
  char32_t cp = 0;
  char32_t min = 0;
  // C0 and C1 are left out because they could begin nothing but overlong forms of ASCII.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    length = 2, cp = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    length = 3, cp = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    length = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return {0, 0};
  }
  if (left < length) return {0, 0};
  for (std::uint32_t i = 1; i < length; ++i) {
    if (!is_continuation(at(i))) return {0, 0};
    cp = (cp << 6) | (at(i) & 0x3F);
  }
  // The lead byte alone does not rule these out: E0 80 80 gives 0, below the minimum 0x800, and ED
  // A0 80 gives the surrogate 0xD800.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0, 0};
  return {cp, length};
}

std::size_t find_invalid_utf8(std::string_view text) noexcept {
  std::size_t pos = 0;
  const std::size_t size = text.size();
  while (pos < size) {
    // ASCII, the common case, 32 and then 8 bytes at a time.
    while (pos + 32 <= size) {
      std::uint64_t words[4];
      std::memcpy(words, text.data() + pos, 32);
      // A set high bit somewhere in the block ends the fast path without moving `pos`; the smaller
      // steps below then locate the byte.
      if (((words[0] | words[1] | words[2] | words[3]) & 0x8080808080808080ULL) != 0) break;
      pos += 32;
    }
    if (pos == size) break;
    if (pos + 8 <= size) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + pos, 8);
      if ((word & 0x8080808080808080ULL) == 0) {
        pos += 8;
        continue;
      }
    }
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const Decoded d = decode_utf8(text, pos);
    if (d.length == 0) return pos;
    pos += d.length;
  }
  return size;
}

// Does not check `c`, so surrogates and values above 0x10FFFF must be kept out by the caller.
// U+20AC becomes E2 82 AC.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace vornell::tokens::utf8
