/*
 * Answers character class questions by binary search in tables of inclusive code point ranges.
 */
#include "unicode.hpp"

#include <algorithm>

namespace vornell::tokens::unicode {
namespace {

struct CodePointRange {
  char32_t lo;
  char32_t hi;
};

#include "unicode_tables.inc"

template <std::size_t N>
bool in_table(const CodePointRange (&table)[N], char32_t c) noexcept {
  const CodePointRange* end = table + N;
  // Finds the first range starting after `c`, so the one before it is the sole candidate. This
  // needs ranges sorted by `lo` without overlap; `it == table` means `c` lies below them all.
  const CodePointRange* it =
      std::upper_bound(table, end, c, [](char32_t value, const CodePointRange& r) { return value < r.lo; });
  return it != table && c <= (it - 1)->hi;
}

}  // namespace

bool is_xid_start(char32_t c) noexcept { return in_table(kXidStart, c); }
bool is_xid_continue(char32_t c) noexcept { return in_table(kXidContinue, c); }
bool is_pattern_white_space(char32_t c) noexcept { return in_table(kPatternWhiteSpace, c); }
bool is_debug_escaped(char32_t c) noexcept { return in_table(kDebugEscaped, c); }

}  // namespace vornell::tokens::unicode
