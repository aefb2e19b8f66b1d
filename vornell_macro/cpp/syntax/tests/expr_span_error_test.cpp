// The span an expression reports, and the errors (message and position) for malformed input.
#include <gtest/gtest.h>

#include "expr_support.hpp"

namespace vornell::syntax {
namespace {

using expr_test::Fixture;

// Checks where expressions and their parts are located, and which message and position malformed
// input gives. Each test parses source text through a Fixture and compares positions as line and
// column text, so an expected value can be counted off the input by hand. The span tests work down
// from whole expressions to arguments, arms, fields and closure parameters. The error table at the
// end pairs every bad input with one message and one place.
struct SpanCase {
  const char* input;
  // Start and end as line:column, counted from 1, with the end one past the last character: `a +
  // b` fills columns 1 to 5 and reads `1:1-1:6`.
  const char* span;
};

// Blanks around the expression do not count: `  f(x) ` starts in column 3 and ends at 7. A leading
// attribute or label does count, and a call over three lines ends on the line of its closing
// parenthesis.
TEST(ExprSpan, FromFirstTokenToLastToken) {
  const SpanCase cases[] = {
      {"a + b", "1:1-1:6"},
      {"  f(x) ", "1:3-1:7"},
      {"#[a] x", "1:1-1:7"},
      {"x.0.1", "1:1-1:6"},
      {"S { a }", "1:1-1:8"},
      {"-1", "1:1-1:3"},
      {"'a: loop {}", "1:1-1:12"},
      {"|x| x + 1", "1:1-1:10"},
      {"move |x| x", "1:1-1:11"},
      {"a as u8", "1:1-1:8"},
      {"x?", "1:1-1:3"},
      {"..", "1:1-1:3"},
      {"a..", "1:1-1:4"},
      {"..=b", "1:1-1:5"},
      {"foo(\n  a,\n  b)", "1:1-3:5"},
      {"break 'a", "1:1-1:9"},
      {"return", "1:1-1:7"},
      {"if a {} else {}", "1:1-1:16"},
      {"&raw const x", "1:1-1:13"},
      {"<T as Tr>::C", "1:1-1:13"},
      {"x.f::<T>()", "1:1-1:11"},
  };
  for (const auto& c : cases) {
    Fixture fixture;
    auto outcome = fixture.parse(c.input);
    ASSERT_TRUE(outcome.expr) << c.input << ": " << outcome.error;
    EXPECT_EQ(fixture.span(outcome.expr), c.span) << c.input;
  }
}

TEST(ExprSpan, InnerNodesKeepTheirOwnSpans) {
  Fixture fixture;
  auto outcome = fixture.parse("f(a + b, [c; 2])");
  ASSERT_TRUE(outcome.expr);
  const auto& args = outcome.expr->get<ExprCall>()->args;
  // `a` is in column 3 and `b` in column 7, which gives 3 to 8. The comma in column 8 belongs to
  // neither argument.
  EXPECT_EQ(fixture.span(args[0]), "1:3-1:8");
  EXPECT_EQ(fixture.span(args[1]), "1:10-1:16");
  // A null expression has no tokens to take a span from, so the call site stands in for it.
  EXPECT_EQ(span_of(ExprPtr()), Span::call_site());
}

TEST(ExprSpan, PartsOfExpressions) {
  Fixture fixture;
  auto match = fixture.parse("match x {\n  #[a] Some(y) if y => f(y),\n  _ => {}\n}");
  ASSERT_TRUE(match.expr) << match.error;
  const auto& arms = match.expr->get<ExprMatch>()->arms;
  EXPECT_EQ(expr_test::range_of(fixture.map(), span_of(arms[0])), "2:3-2:29");
  // The pattern's own span leaves the attribute out and begins at `Some` in column 8.
  EXPECT_EQ(expr_test::range_of(fixture.map(), span_of(arms[0].pat)), "2:8-2:15");
  EXPECT_EQ(expr_test::range_of(fixture.map(), span_of(arms[1])), "3:3-3:10");

  auto literal = fixture.parse("S { a: 1 + 2, b }");
  ASSERT_TRUE(literal.expr);
  const auto& fields = literal.expr->get<ExprStruct>()->fields;
  // Unlike a match arm, a field stops before its comma: the value ends with the `2` in column 12,
  // and the comma in column 13 is outside.
  EXPECT_EQ(expr_test::range_of(fixture.map(), span_of(fields[0])), "1:5-1:13");
  EXPECT_EQ(expr_test::range_of(fixture.map(), span_of(fields[1])), "1:15-1:16");

  auto closure = fixture.parse("|a: u8, (b, c)| 'l: { a }");
  ASSERT_TRUE(closure.expr);
  const auto& params = closure.expr->get<ExprClosure>()->inputs;
  // A parameter takes in its type but not the bars or the comma, so `a: u8` runs from 2 to 7.
  EXPECT_EQ(expr_test::range_of(fixture.map(), span_of(params[0])), "1:2-1:7");
  EXPECT_EQ(expr_test::range_of(fixture.map(), span_of(params[1])), "1:9-1:15");
  const auto* block = closure.expr->get<ExprClosure>()->body->get<ExprBlock>();
  // The label includes its colon: `'l:` fills columns 17 to 19. The block's span starts separately
  // at the brace in column 21.
  EXPECT_EQ(expr_test::range_of(fixture.map(), span_of(*block->label)), "1:17-1:20");
  EXPECT_EQ(expr_test::range_of(fixture.map(), span_of(block->block)), "1:21-1:26");
  EXPECT_EQ(to_text(block->block), "{ a }");
  EXPECT_EQ(to_text(params[0]), "a : u8");
}

// Message and position are both compared as whole strings, so rewording an error in the parser
// means changing the row here too.
struct ErrorCase {
  const char* input;
  const char* message;
  const char* at;
};

// The top-level input has no closing delimiter: errors at its end point at the call site (0:0).
const ErrorCase kErrorCases[] = {
    {"", "unexpected end of input, expected an expression", "0:0"},
    {"1 +", "unexpected end of input, expected an expression", "0:0"},
    {"(1 +)", "unexpected end of input, expected an expression", "1:5"},
    {",", "expected an expression", "1:1"},
    {"?", "expected an expression", "1:1"},
    {"a b", "unexpected token", "1:3"},
    {"a < b < c", "comparison operators cannot be chained", "1:7"},
    {"a == b != c", "comparison operators cannot be chained", "1:8"},
    {"x as u8.f()", "casts cannot be followed by a method call", "1:8"},
    {"x as u8.0", "casts cannot be followed by a field access", "1:8"},
    {"x as T.await", "casts cannot be followed by `.await`", "1:7"},
    {"x as u8[0]", "casts cannot be followed by indexing", "1:8"},
    {"x as u8?", "casts cannot be followed by `?`", "1:8"},
    {"a..b..c", "unexpected token", "1:5"},
    {"a...b", "expected `..=`", "1:2"},
    {"break 'a: loop {}", "parentheses required", "1:7"},
    {"#[a] ..b", "attributes are not allowed on range expressions starting with `..`", "1:6"},
    {"x.", "unexpected end of input, expected identifier or integer", "0:0"},
    {"x.0u8", "expected unsuffixed integer", "1:3"},
    {"x.match", "expected identifier or integer", "1:3"},
    {"[1 2]", "expected `,` or `;`", "1:4"},
    {"[1, 2 3]", "expected `,`", "1:7"},
    {"(1 2)", "expected `,`", "1:4"},
    {"f(1 2)", "expected `,`", "1:5"},
    {"[1; 2 3]", "unexpected token, expected `]`", "1:7"},
    {"S { a: 1 b: 2 }", "expected `,`", "1:10"},
    {"S { a 1 }", "expected `,`", "1:7"},
    {"if x {} else y", "expected `if` or curly braces", "1:14"},
    {"if x", "unexpected end of input, expected curly braces", "0:0"},
    {"'a: x", "expected loop or block expression", "1:5"},
    {"let = 5",
     "expected one of: identifier, `::`, `<`, `_`, literal, `const`, `ref`, `mut`, `&`, parentheses, square "
     "brackets, `..`, `const`",
     "1:5"},
    {"let x 5", "expected `=`", "1:7"},
    {"for x y in z {}", "expected `in`", "1:7"},
    {"match x { a b }", "expected `=>`", "1:13"},
    {"match x { a => 1 b => 2 }", "expected `,`", "1:18"},
    {"|x y| x", "expected `,`", "1:4"},
    {"|x| -> u8 x", "expected curly braces", "1:11"},
    {"&raw const", "unexpected end of input, expected an expression", "0:0"},
    {"unsafe x", "expected curly braces", "1:8"},
    {"x.f::<T>", "unexpected end of input, expected parentheses", "0:0"},
    {"a = ", "unexpected end of input, expected an expression", "0:0"},
    {"a + + b", "expected an expression", "1:5"},
    {"f(a,,b)", "expected an expression", "1:5"},
    {"S { a: }", "unexpected end of input, expected an expression", "1:8"},
    {"x.1e5", "expected integer literal", "1:3"},
    {"x[1, 2]", "unexpected token, expected `]`", "1:4"},
    {"continue 1", "unexpected token", "1:10"},
    {"x.f::g()", "expected `<`", "1:6"},
    {"match x { => 1 }",
     "expected one of: identifier, `::`, `<`, `_`, literal, `const`, `ref`, `mut`, `&`, parentheses, square "
     "brackets, `..`, `const`",
     "1:11"},
};

// Nothing here dereferences the expression, so plain expectations are enough and one wrong row
// does not hide the rest.
TEST(ExprError, MessagesAndPositions) {
  for (const auto& c : kErrorCases) {
    Fixture fixture;
    auto outcome = fixture.parse(c.input);
    // If an input is accepted after all, the printed form shows how it was read.
    EXPECT_FALSE(outcome.expr) << c.input << " parsed as " << outcome.printed;
    EXPECT_EQ(outcome.error, c.message) << c.input;
    // The position is that of the token that cannot go on. In `a < b < c` it is the second `<` in
    // column 7, and in `x as u8.f()` the dot in column 8. Input that ends inside a group is
    // reported at the closing delimiter, so `(1 +)` gives 1:5.
    EXPECT_EQ(outcome.error_at, c.at) << c.input;
  }
}

}  // namespace
}  // namespace vornell::syntax
