/*
 * Runs the shared error cases of errors.json against the error type. For each case an error is
 * built from its JSON description, and the results the case lists are compared: display text,
 * length, explicit span, iteration, flattening and written diagnostics. A case that expects a
 * panic is finished once the build has been tried.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "error/error.hpp"
#include "panic.hpp"
#include "support/build_error.hpp"
#include "support/vectors.hpp"

namespace vornell {
namespace {

void check_error_case(const testing::Json& c) {
  // The expectations below are looked up one by one and skipped when absent, so a misspelled key
  // would otherwise go unchecked.
  test::expect_only_keys(c, {"name", "source", "error", "display", "len", "iter", "flatten", "span", "diagnostics",
                             "panic"});
  const test::Source source(c["source"].as_string());
  // Handled before the rest, because the other checks need an error that was built.
  if (const auto* panic = c.find("panic")) {
    try {
      (void)test::build_error(c["error"], source);
      ADD_FAILURE() << "expected a panic";
    } catch (const Panic& p) {
      EXPECT_EQ(p.text(), panic->as_string());
    }
    return;
  }
  const Error error = test::build_error(c["error"], source);
  if (const auto* display = c.find("display")) {
    EXPECT_EQ(error.to_string(), display->as_string());
  }
  if (const auto* len = c.find("len")) {
    EXPECT_EQ(error.len(), static_cast<std::size_t>(len->as_int()));
  }
  if (const auto* span = c.find("span")) {
    // Stays empty without an explicit span, so a case can also expect that there is none.
    std::optional<std::string> actual;
    if (error.explicit_span()) actual = source.describe(*error.explicit_span());
    EXPECT_EQ(actual, test::optional_text(*span));
  }
  if (const auto* iter = c.find("iter")) {
    std::vector<std::string> yielded;
    // Iterating, flattening and writing each work on a copy, which leaves `error` as built for the
    // later checks.
    for (const Error& item : Error(error).into_iter()) yielded.push_back(item.to_string());
    std::vector<std::string> expected;
    for (const testing::Json& text : iter->as_array()) expected.push_back(text.as_string());
    EXPECT_EQ(yielded, expected);
  }
  if (const auto* flatten = c.find("flatten")) {
    EXPECT_EQ(Error(error).flatten().to_string(), flatten->as_string());
  }
  if (const auto* diagnostics = c.find("diagnostics")) {
    EXPECT_EQ(test::decode_diagnostics(Error(error).write_errors(), source), test::expected_diagnostics(*diagnostics));
  }
}

TEST(ErrorVectors, SharedCases) {
  for (const testing::Json& c : test::load_vectors("errors.json")) {
    // All cases share one test, so the trace is what names the failing one.
    SCOPED_TRACE(c["name"].as_string());
    check_error_case(c);
  }
}

}  // namespace
}  // namespace vornell
