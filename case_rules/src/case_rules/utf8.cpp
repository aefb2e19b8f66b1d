/*
 * Decodes one UTF-8 character at a byte offset, rejecting malformed, overlong, surrogate and
 * out-of-range sequences with kNotAChar and a length of 1.
 */
#include "case_rules/utf8.hpp"

namespace vornell::case_rules::detail {

namespace {

constexpr char32_t kNotAChar = 0xFFFFFFFF;

unsigned byte_at(std::string_view text, std::size_t at) noexcept {
  return static_cast<unsigned char>(text[at]);
}

// Length of the sequence a lead byte announces, or 0 for a byte that cannot lead one.
std::size_t sequence_length(unsigned lead) noexcept {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

// The caller must keep at below text.size(), as the lead byte is read unchecked.
Utf8Char decode_utf8(std::string_view text, std::size_t at) noexcept {
  const unsigned lead = byte_at(text, at);
  const std::size_t length = sequence_length(lead);
  if (length == 1) return {lead, 1};
  if (length == 0 || at + length > text.size()) return {kNotAChar, 1};
  // The shift leaves the lead's payload bits: C3 A9 has length 2, so the mask is 0x1F, giving 3,
  // then (3 << 6) | 0x29 = 0xE9.
  char32_t value = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = byte_at(text, at + i);
    if ((next & 0xC0) != 0x80) return {kNotAChar, 1};
    value = (value << 6) | (next & 0x3F);
  }
  // Two-byte overlongs need no test, since sequence_length refuses C0 and C1.
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  if (overlong || surrogate || value > 0x10FFFF) return {kNotAChar, 1};
  return {value, length};
}

}  // namespace vornell::case_rules::detail
