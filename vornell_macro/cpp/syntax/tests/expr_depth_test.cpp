// Deep input is an error at the token that passes the nesting limit, never a stack overflow.
#include <gtest/gtest.h>

#include <string>

#include "expr_support.hpp"

namespace vornell::syntax {
namespace {

using expr_test::Fixture;

std::string repeat(std::string_view piece, std::size_t n) {
  std::string text;
  text.reserve(piece.size() * n);
  for (std::size_t i = 0; i < n; ++i) text += piece;
  return text;
}

struct DeepCase {
  const char* name;
  std::string input;
};

// Each input nests `levels` levels of the parser's count in one way Rust allows. Most pieces
// count one; three prefix operators count three, a range two (the range and its end), and a cast
// to an array type whose length casts again nine (the parser's rules between the two).
std::vector<DeepCase> deep_cases(std::size_t levels) {
  const std::size_t n = levels;
  return {
      {"parentheses", repeat("(", n) + "x" + repeat(")", n)},
      {"brackets", repeat("[", n) + "x" + repeat("]", n)},
      {"prefix operators", repeat("-!*", n / 3) + "x"},
      {"references", repeat("&", n) + "x"},
      {"sum chain", "x" + repeat(" + x", n)},
      {"assignment chain", repeat("a = ", n) + "x"},
      {"field chain", "x" + repeat(".f", n)},
      {"method chain", "x" + repeat(".f()", n)},
      {"try chain", "x" + repeat("?", n)},
      {"call chain", "f" + repeat("()", n)},
      {"cast chain", "x" + repeat(" as u8", n)},
      {"else-if chain", repeat("if a {} else ", n) + "{}"},
      {"closures", repeat("|x| ", n) + "x"},
      {"ranges", repeat(".. ", n / 2) + "x"},
      {"returns", repeat("return ", n)},
      {"casts to arrays", "x as " + repeat("[u8; x as ", n / 9) + "u8" + repeat("]", n / 9)},
      {"struct literals", repeat("S { a: ", n) + "x" + repeat(" }", n)},
  };
}

// Ten thousand levels, which the compiler reads in types, are read in expressions too. The
// trees are released on the stack they were built on, as the core releases them.
TEST(ExprDepth, TenThousandLevelsParseAndPrintBack) {
  for (const auto& c : deep_cases(10000)) {
    with_nesting_stack([&] {
      Fixture fixture;
      auto outcome = fixture.parse(c.input);
      EXPECT_TRUE(outcome.expr) << c.name << ": " << outcome.error << " at " << outcome.error_at;
      EXPECT_TRUE(outcome.same_tokens) << c.name;
    });
  }
}

TEST(ExprDepth, DeepInputIsAnErrorNotAStackOverflow) {
  for (const auto& c : deep_cases(10 * max_nesting_depth())) {
    Fixture fixture;
    auto outcome = fixture.parse(c.input);
    EXPECT_FALSE(outcome.expr) << c.name;
    EXPECT_EQ(outcome.error, "nesting too deep") << c.name;
  }
}

// Types inside expressions count towards the limit too: a chain that ends in a cast to an array
// type whose length is again such a chain must not add up to a tree deeper than the limit.
std::string chains_through_types(std::size_t levels, std::size_t links) {
  std::string text = "1";
  for (std::size_t i = 0; i < levels; ++i) text = "(x as [u8; " + text + "])" + repeat(".f", links);
  return text;
}

TEST(ExprDepth, ChainsThroughTypesCountAsAWhole) {
  Fixture fixture;
  auto deep = fixture.parse(chains_through_types(40, max_nesting_depth() / 32));
  EXPECT_FALSE(deep.expr);
  EXPECT_EQ(deep.error, "nesting too deep");
  auto shallow = fixture.parse(chains_through_types(3, 10));
  ASSERT_TRUE(shallow.expr) << shallow.error;
  EXPECT_LE(shallow.expr->height, max_nesting_depth());
  EXPECT_GT(shallow.expr->height, 30u);
}

TEST(ExprDepth, ErrorIsAtTheTokenThatPassesTheLimit) {
  Fixture fixture;
  std::size_t limit = max_nesting_depth();
  auto parens = fixture.parse(repeat("(", 2 * limit) + "x" + repeat(")", 2 * limit));
  ASSERT_FALSE(parens.expr);
  // The parser never reaches the middle of the input.
  auto column = std::stoul(parens.error_at.substr(2));
  EXPECT_LE(column, limit + 1) << parens.error_at;
  EXPECT_GT(column, limit / 2) << parens.error_at;

  // A long chain fails at one of its operators.
  auto chain = fixture.parse("x" + repeat("+x", 2 * limit));
  ASSERT_FALSE(chain.expr);
  auto chain_column = std::stoul(chain.error_at.substr(2));
  EXPECT_EQ(chain_column % 2, 0u) << chain.error_at;
}

TEST(ExprDepth, RealisticNestingParses) {
  Fixture fixture;
  for (const auto& input : {
           repeat("(", 40) + "x" + repeat(")", 40),
           "1" + repeat(" | 1 << 2", 40),
           "x" + repeat(".f()", 40),
           repeat("if a {} else ", 40) + "{}",
       }) {
    auto outcome = fixture.parse(input);
    EXPECT_TRUE(outcome.expr) << input.substr(0, 40) << ": " << outcome.error;
    EXPECT_TRUE(outcome.same_tokens);
  }
}

}  // namespace
}  // namespace vornell::syntax
