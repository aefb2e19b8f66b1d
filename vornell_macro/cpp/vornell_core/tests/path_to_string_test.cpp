/*
 * Parses each path text of the shared JSON cases and compares what path_to_string makes of it with
 * the expected text; a default-constructed path covers the case of no segments.
 */
#include "util/path_to_string.hpp"

#include <gtest/gtest.h>

#include "support/build_error.hpp"
#include "support/vectors.hpp"

namespace vornell::util {
namespace {

TEST(PathToStringVectors, SharedCases) {
  for (const testing::Json& c : test::load_vectors("path_to_string.json")) {
    SCOPED_TRACE(c["name"].as_string());
    test::expect_only_keys(c, {"name", "path", "text"});
    EXPECT_EQ(path_to_string(test::parse_path_text(c["path"].as_string())), c["text"].as_string());
  }
}

TEST(PathToString, PathWithoutSegmentsIsEmpty) { EXPECT_EQ(path_to_string(syntax::Path()), ""); }

}  // namespace
}  // namespace vornell::util
