#include "case_rules/uppercase.hpp"

#include <gtest/gtest.h>

namespace vornell::case_rules {
namespace {

TEST(Uppercase, FollowsTheUnicodeProperty) {
  for (char32_t upper :
       {U'A', U'Z', U'\u00C0', U'\u00C9', U'\u0391', U'\u0410', U'\u2160', U'\U00010400', U'\U0001F130'}) {
    EXPECT_TRUE(is_uppercase(upper)) << static_cast<unsigned>(upper);
  }
  for (char32_t other :
       {U'a', U'z', U'@', U'[', U'_', U'1', U'\u00D7', U'\u00E9', U'\u65E5', U'\U0010FFFF', char32_t{0x110000}}) {
    EXPECT_FALSE(is_uppercase(other)) << static_cast<unsigned>(other);
  }
}

TEST(Uppercase, TableIsSortedAndDisjoint) {
  ASSERT_GT(detail::kUppercaseRangeCount, 0u);
  for (std::size_t i = 0; i < detail::kUppercaseRangeCount; ++i) {
    EXPECT_LE(detail::kUppercaseRanges[i].lo, detail::kUppercaseRanges[i].hi);
    if (i > 0) {
      EXPECT_LT(detail::kUppercaseRanges[i - 1].hi + 1, detail::kUppercaseRanges[i].lo);
    }
  }
}

}  // namespace
}  // namespace vornell::case_rules
