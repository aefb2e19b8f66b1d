/*
 * Checks the life of an error accumulator: it collects errors, is finished once, and from then on
 * answers an attempt to use its list with a panic of fixed text. Being moved from counts as
 * finishing, and destruction while an exception is passing must not raise another one.
 */
#include "error/accumulator.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "panic.hpp"

namespace vornell {
namespace {

constexpr const char* kDefused = "vornell internal error: Accumulator accessed after defuse";

void expect_panic(const std::function<void()>& action, const std::string& text) {
  try {
    action();
    // Reached only when the action returned normally. An exception of another type is not caught
    // here and fails the test by itself.
    ADD_FAILURE() << "expected the panic " << text;
  } catch (const Panic& panic) {
    EXPECT_EQ(panic.text(), text);
  }
}

TEST(Accumulator, FinishWithGivesTheValueWhenNothingWasCollected) {
  Accumulator errors = Error::accumulator();
  Result<std::string> result = errors.finish_with(std::string("record"));
  ASSERT_TRUE(result.is_ok());
  EXPECT_EQ(*result, "record");
}

TEST(Accumulator, FinishWithDropsTheValueOnErrors) {
  Accumulator errors;
  errors.push(Error::custom("a"));
  // Reading the list leaves it in place: the finish below still reports the error.
  EXPECT_EQ(errors.errors().size(), 1u);
  Result<std::string> result = errors.finish_with(std::string("record"));
  ASSERT_FALSE(result.is_ok());
  EXPECT_EQ(result.error().to_string(), "a");
}

TEST(Accumulator, EveryUseAfterFinishingPanics) {
  Accumulator errors;
  (void)errors.into_inner();
  expect_panic([&] { errors.push(Error::custom("a")); }, kDefused);
  expect_panic([&] { (void)errors.handle(Result<int>(Error::custom("a"))); }, kDefused);
  expect_panic([&] { (void)errors.errors(); }, kDefused);
  expect_panic([&] { (void)errors.into_inner(); }, kDefused);
  expect_panic([&] { (void)errors.finish(); }, kDefused);
  expect_panic([&] { (void)errors.finish_with(1); }, kDefused);
  // A success needs nothing kept, so it still goes through.
  EXPECT_EQ(errors.handle(Result<int>(5)), 5);
}

TEST(Accumulator, MovedFromAccumulatorIsFinished) {
  Accumulator first;
  first.push(Error::custom("a"));
  // The move hands the collected error to `second`, which reports it below, while `first` behaves
  // as finished.
  Accumulator second(std::move(first));
  expect_panic([&] { first.push(Error::custom("b")); }, kDefused);
  Result<Unit> result = second.finish();
  ASSERT_FALSE(result.is_ok());
  EXPECT_EQ(result.error().to_string(), "a");
}

TEST(Accumulator, ReleaseDuringUnwindingStaysQuiet) {
  try {
    Accumulator errors;
    errors.push(Error::custom("a"));
    // The throw destroys an accumulator that still holds an error. A panic from its destructor at
    // this moment would end the program through `std::terminate`.
    throw std::runtime_error("already failing");
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "already failing");
  }
  try {
    Accumulator errors;
    // Here the accumulator is empty but unfinished, and the exception is itself a Panic, which
    // must arrive with its own text.
    throw Panic("first panic");
  } catch (const Panic& panic) {
    EXPECT_EQ(panic.text(), "first panic");
  }
}

}  // namespace
}  // namespace vornell
