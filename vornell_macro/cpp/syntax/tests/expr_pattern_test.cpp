// Patterns are kept as tokens: each must end exactly where its context goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr_support.hpp"

namespace vornell::syntax {
namespace {

using expr_test::Fixture;

// Every pattern form, in the four places patterns stand.
const std::vector<std::string> kPatterns = {
    "x", "_", "mut x", "ref mut x", "&x", "&&x", "&mut x", "box x",
    "(a, b)", "[a, .., b]", "Some(x)", "Foo { a, .. }", "a::B", "::a::B(x)",
    "<T as Tr>::C", "Foo::<A, B>::C", "m!(x)", "1", "-1", "'a'", "b\"x\"", "true",
    "0..=9", "0..10", "..=9", "-5..=-1", "'a'..='z'", "x @ 1..=5", "x @ Some(_)",
    "const { 1 }", "self",
};

// Or-patterns, where they may stand: everywhere but closure parameters.
std::vector<std::string> with_or_patterns() {
  // The additions go to a copy because the closure test loops over kPatterns itself, and there a
  // bare `|` would close the parameter list.
  std::vector<std::string> all = kPatterns;
  for (const char* pattern : {"A | B", "| A | B", "Some(1 | 2) | None"}) all.push_back(pattern);
  return all;
}

std::string pat_text(const Pat& pat) { return tokens::to_string(pat.tokens); }

// Expected text takes the same route through lexer and printer as the kept tokens, so spacing
// cannot cause a mismatch. std::get throws if the text does not lex.
std::string canonical(std::string_view text) {
  return tokens::to_string(std::get<tokens::TokenStream>(tokens::lex_at(text)));
}

// Patterns such as `0..=9` and `x @ 1..=5` carry an equals sign within `..=`, which must not be
// mistaken for the one that ends the pattern.
TEST(ExprPattern, LetStopsAtItsEquals) {
  for (const auto& pattern : with_or_patterns()) {
    Fixture fixture;
    auto outcome = fixture.parse("let " + pattern + " = v");
    ASSERT_TRUE(outcome.expr) << pattern << ": " << outcome.error << " at " << outcome.error_at;
    const auto* let_expr = outcome.expr->get<ExprLet>();
    ASSERT_NE(let_expr, nullptr) << pattern;
    EXPECT_EQ(pat_text(let_expr->pat), canonical(pattern));
    EXPECT_EQ(to_text(*let_expr->expr), "v") << pattern;
  }
}

TEST(ExprPattern, ForStopsAtIn) {
  for (const auto& pattern : kPatterns) {
    Fixture fixture;
    auto outcome = fixture.parse("for " + pattern + " in v {}");
    ASSERT_TRUE(outcome.expr) << pattern << ": " << outcome.error << " at " << outcome.error_at;
    EXPECT_EQ(pat_text(outcome.expr->get<ExprForLoop>()->pat), canonical(pattern));
  }
}

TEST(ExprPattern, ArmStopsAtGuardOrArrow) {
  for (const auto& pattern : with_or_patterns()) {
    Fixture fixture;
    // The pattern is used twice, so that one parse covers both endings: the first arm goes on with
    // `if g`, the second directly with `=>`.
    auto outcome = fixture.parse("match v { " + pattern + " if g => 1, " + pattern + " => {} }");
    ASSERT_TRUE(outcome.expr) << pattern << ": " << outcome.error << " at " << outcome.error_at;
    const auto& arms = outcome.expr->get<ExprMatch>()->arms;
    ASSERT_EQ(arms.size(), 2u) << pattern;
    EXPECT_EQ(pat_text(arms[0].pat), canonical(pattern));
    EXPECT_EQ(to_text(*arms[0].guard), "g");
    EXPECT_EQ(pat_text(arms[1].pat), canonical(pattern));
    // An arm without a guard holds null, so code reading arms must check before it dereferences.
    EXPECT_EQ(arms[1].guard, nullptr);
  }
}

TEST(ExprPattern, ClosureParametersStopAtColonCommaAndBar) {
  for (const auto& pattern : kPatterns) {
    Fixture fixture;
    // The first parameter must end at a single colon, though `a::B` has a double one, and the
    // second at the closing bar. `Foo::<A, B>::C` also has a comma between angle brackets, which
    // form no token group; splitting there would break the count of two.
    auto outcome = fixture.parse("|" + pattern + ": Vec<(A, B)>, " + pattern + "| x");
    ASSERT_TRUE(outcome.expr) << pattern << ": " << outcome.error << " at " << outcome.error_at;
    const auto& inputs = outcome.expr->get<ExprClosure>()->inputs;
    ASSERT_EQ(inputs.size(), 2u) << pattern;
    EXPECT_EQ(pat_text(inputs[0].pat), canonical(pattern));
    ASSERT_TRUE(inputs[0].ty) << pattern;
    EXPECT_EQ(to_text(*inputs[0].ty), "Vec < (A , B) >");
    EXPECT_EQ(pat_text(inputs[1].pat), canonical(pattern));
    EXPECT_FALSE(inputs[1].ty) << pattern;
  }
}

}  // namespace
}  // namespace vornell::syntax
