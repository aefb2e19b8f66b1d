// The value-or-error template that parsers and the core share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "support.hpp"

namespace vornell::syntax {
namespace {

// Converts to both sides, like a type that could stand for a value and for an error.
struct Either {
  operator std::string() const { return "value"; }
  operator Error() const { return Error(Span::call_site(), "error"); }
};

// A value of a convertible type is a value; one that converts to the error type too is refused
// rather than quietly taken for a value.
static_assert(std::is_convertible_v<std::shared_ptr<int>, BasicResult<std::shared_ptr<const int>, Error>>);
static_assert(std::is_convertible_v<const char*, ParseResult<std::string>>);
static_assert(!std::is_convertible_v<Either, ParseResult<std::string>>);

TEST(BasicResult, HoldsAValueOrAnError) {
  ParseResult<std::string> value = "text";
  ASSERT_TRUE(value.is_ok());
  EXPECT_FALSE(value.is_err());
  EXPECT_EQ(*value, "text");

  ParseResult<std::string> error = Error(Span{1, 2}, "expected `,`");
  ASSERT_TRUE(error.is_err());
  EXPECT_FALSE(error);
  EXPECT_EQ(error.error().message(), "expected `,`");
}

TEST(BasicResult, ErrorCanBeChangedInPlace) {
  ParseStatus status = Error(Span{1, 2}, "first");
  status.error().combine(Error(Span{3, 4}, "second"));
  EXPECT_EQ(std::move(status).error().messages().size(), 2u);
}

}  // namespace
}  // namespace vornell::syntax
