/*
 * Decodes UTF-8 into one char32_t per character without ever failing. A byte that starts no valid
 * sequence becomes a value above the Unicode range, so it cannot be confused with a real
 * character.
 */
#include "util/chars.hpp"

#include <cstddef>

namespace vornell::util {

namespace {

constexpr char32_t kStrayByteBase = 0x110000;

// Zero marks a byte that cannot lead: a continuation byte, 0xC0 and 0xC1, which could only start
// overlong forms, or anything above 0xF4.
std::size_t sequence_length(unsigned lead) noexcept {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The scalar value of the sequence at `at`, or nothing when it is malformed.
bool decode_one(std::string_view text, std::size_t at, std::size_t length, char32_t& value) noexcept {
  if (at + length > text.size()) return false;
  // The mask keeps the lead's payload bits. For E2 82 AC it is 0x0F, and the value grows from 0x2
  // to 0x82 to 0x20AC.
  value = static_cast<unsigned char>(text[at]) & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return false;
    value = (value << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  return !overlong && !surrogate && value <= 0x10FFFF;
}

}  // namespace

std::u32string decode_chars(std::string_view text) {
  std::u32string chars;
  chars.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const unsigned lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequence_length(lead);
    char32_t value = 0;
    if (length == 1) {
      chars.push_back(lead);
      at += 1;
    } else if (length > 1 && decode_one(text, at, length, value)) {
      chars.push_back(value);
      at += length;
    } else {
      // Only the lead is consumed, so a truncated E2 82 yields 0x1100E2 and then 0x110082.
      chars.push_back(kStrayByteBase + lead);
      at += 1;
    }
  }
  return chars;
}

}  // namespace vornell::util
