#include "case_rules/uppercase.hpp"

#include <algorithm>

namespace vornell::case_rules {

bool is_uppercase(char32_t c) noexcept {
  if (c < 0x80) {
    return c >= U'A' && c <= U'Z';
  }
  const detail::CodePointRange* begin = detail::kUppercaseRanges;
  const detail::CodePointRange* end = begin + detail::kUppercaseRangeCount;
  // The first range whose upper end is not below `c` is the only one that can hold it.
  const auto below = [](const detail::CodePointRange& range, char32_t value) { return range.hi < value; };
  const auto* it = std::lower_bound(begin, end, c, below);
  return it != end && it->lo <= c;
}

}  // namespace vornell::case_rules
