#pragma once

#include <cstddef>
#include <string_view>

namespace vornell::case_rules::detail {

// One character of UTF-8 text: its scalar value and how many bytes it takes. A byte that does
// not start a well-formed sequence counts as one character of its own, which is never upper
// case, so that the rules still copy every byte of odd input unchanged.
struct Utf8Char {
  char32_t value;
  std::size_t length;
};

Utf8Char decode_utf8(std::string_view text, std::size_t at) noexcept;

}  // namespace vornell::case_rules::detail
