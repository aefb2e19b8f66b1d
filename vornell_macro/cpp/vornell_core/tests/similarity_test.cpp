/*
 * Compares jaro_winkler with the shared JSON scores in both argument orders, then pins the bonus
 * threshold and the handling of bytes that are not UTF-8.
 */
#include "util/similarity.hpp"

#include <gtest/gtest.h>

#include "support/vectors.hpp"

namespace vornell::util {
namespace {

TEST(JaroWinkler, SharedVectorsInBothOrders) {
  for (const testing::Json& c : test::load_vectors("jaro_winkler.json")) {
    SCOPED_TRACE(c["name"].as_string());
    test::expect_only_keys(c, {"name", "a", "b", "score"});
    const std::string& a = c["a"].as_string();
    const std::string& b = c["b"].as_string();
    EXPECT_NEAR(jaro_winkler(a, b), c["score"].as_number(), 1e-9);
    EXPECT_NEAR(jaro_winkler(b, a), c["score"].as_number(), 1e-9);
  }
}

TEST(JaroWinkler, BonusOnlyAboveSevenTenths) {
  // Jaro 0.5 with a common first letter: no bonus.
  EXPECT_DOUBLE_EQ(jaro("sx", "sy"), jaro_winkler("sx", "sy"));
  // Only `i` matches, one place apart: (1/4 + 1/4 + 1) / 3 = 0.5.
  EXPECT_DOUBLE_EQ(jaro("skip", "with"), 0.5);
  // Jaro 0.75 with one common letter gets it.
  EXPECT_DOUBLE_EQ(jaro("w", "with"), 0.75);
  // 0.75 + 1 * 0.1 * (1 - 0.75) = 0.775.
  EXPECT_DOUBLE_EQ(jaro_winkler("w", "with"), 0.775);
}

// Neither byte is valid UTF-8; replacing both with one substitute character would make the second
// pair equal.
TEST(JaroWinkler, StrayBytesCompareByValue) {
  EXPECT_DOUBLE_EQ(jaro_winkler("a\xFF", "a\xFF"), 1.0);
  EXPECT_LT(jaro_winkler("a\xFF", "a\xFE"), 1.0);
}

}  // namespace
}  // namespace vornell::util
