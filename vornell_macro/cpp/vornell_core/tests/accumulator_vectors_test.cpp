/*
 * Replays accumulator cases kept in a JSON file. A case either releases a live accumulator and
 * expects a panic, or finishes it and compares the result, the message and the diagnostics. Both
 * ways run the case's operations through the same replay, and the case's source text serves both
 * to build errors and to read diagnostics back.
 */
#include <gtest/gtest.h>

#include "error/accumulator.hpp"
#include "panic.hpp"
#include "support/build_error.hpp"
#include "support/vectors.hpp"

namespace vornell {
namespace {

void replay(const testing::Json& ops, Accumulator& errors, const test::Source& source) {
  for (const testing::Json& op : ops.as_array()) {
    // The chain below passes over an operation it does not know, hence the key check first.
    test::expect_only_keys(op, {"push", "handle_ok", "handle_err"});
    if (const auto* push = op.find("push")) {
      errors.push(test::build_error(*push, source));
    } else if (const auto* ok = op.find("handle_ok")) {
      EXPECT_EQ(errors.handle(Result<std::int64_t>(ok->as_int())), std::optional<std::int64_t>(ok->as_int()));
    } else if (const auto* err = op.find("handle_err")) {
      // A kept error comes back as no value, where the success above comes back as the value
      // itself.
      EXPECT_EQ(errors.handle(Result<std::int64_t>(test::build_error(*err, source))), std::nullopt);
    }
  }
}

void check_finish(const testing::Json& c, Accumulator& errors, const test::Source& source) {
  Result<Unit> result = errors.finish();
  if (c.find("ok")) {
    EXPECT_TRUE(result.is_ok());
    return;
  }
  // A failed ASSERT leaves only this function, so the remaining cases still run.
  ASSERT_FALSE(result.is_ok());
  // The message has to be compared before the diagnostics, because writing those moves the error
  // out of `result`.
  if (const auto* display = c.find("display")) {
    EXPECT_EQ(result.error().to_string(), display->as_string());
  }
  EXPECT_EQ(test::decode_diagnostics(std::move(result).error().write_errors(), source),
            test::expected_diagnostics(c["diagnostics"]));
}

void check_release(const testing::Json& c, const test::Source& source) {
  try {
    // The accumulator ends with the try block without having been finished, so a panic from its
    // destructor is caught by the handler below.
    Accumulator errors = Error::accumulator();
    replay(c["ops"], errors, source);
  } catch (const Panic& panic) {
    EXPECT_EQ(panic.text(), c["panic"].as_string());
    return;
  }
  ADD_FAILURE() << "releasing a live accumulator did not panic";
}

TEST(AccumulatorVectors, SharedCases) {
  for (const testing::Json& c : test::load_vectors("accumulator.json")) {
    SCOPED_TRACE(c["name"].as_string());
    test::expect_only_keys(c, {"name", "source", "ops", "finish", "ok", "display", "diagnostics", "release_live",
                               "panic"});
    const test::Source source(c["source"].as_string());
    if (c.find("release_live")) {
      check_release(c, source);
      continue;
    }
    Accumulator errors = Error::accumulator();
    replay(c["ops"], errors, source);
    check_finish(c, errors, source);
  }
}

}  // namespace
}  // namespace vornell
