// Parse errors: combining, and the compile-error tokens they render to.
#include <gtest/gtest.h>

#include "support.hpp"

namespace vornell::syntax {
namespace {

// Checks that merged errors keep their messages and spans, and that they turn into tokens at the
// right places. The errors are built by hand, with no parser involved. Two tests go on to
// to_compile_error and read its stream, once as text and once tree by tree.
TEST(SyntaxError, CombinesMessagesInOrderAndKeepsTheFirst) {
  Error error(Span{1, 2}, "first");
  error.combine(Error(Span{3, 4}, "second"));
  Error third(Span{5, 6}, "third");
  third.combine(Error(Span{7, 8}, "fourth"));
  // Third already carries two messages here, so the total is 1 + 1 + 2 = 4 and `fourth` lands at
  // index 3.
  error.combine(std::move(third));
  ASSERT_EQ(error.messages().size(), 4u);
  EXPECT_EQ(error.message(), "first");
  EXPECT_EQ(error.span(), (Span{1, 2}));
  EXPECT_EQ(error.messages()[3].text, "fourth");
  EXPECT_EQ(error.messages()[3].span, (Span{7, 8}));
}

TEST(SyntaxError, RendersOneCompileErrorPerMessage) {
  Error error(Span{1, 2}, "expected `,`");
  error.combine(Error(Span::call_site(), "say \"hi\""));
  tokens::TokenStream rendered = error.to_compile_error();
  EXPECT_EQ(tokens::to_string(rendered),
            test::canonical(R"(::core::compile_error! { "expected `,`" } ::core::compile_error! { "say \"hi\"" })"));
}

TEST(SyntaxError, PathTakesTheStartAndBracesTheEnd) {
  Error error(Span{5, 9}, "x");
  tokens::TokenStream rendered = error.to_compile_error();
  std::vector<tokens::TokenTree> trees(rendered.begin(), rendered.end());
  // `::core::compile_error!` is four colons, two identifiers and a `!`, which makes seven trees;
  // the brace group is the eighth, at index 7.
  ASSERT_EQ(trees.size(), 8u);
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(trees[i].span(), (Span{5, 5})) << i;
  const tokens::Group& braces = trees[7].group();
  EXPECT_EQ(braces.delimiter(), Delimiter::Brace);
  EXPECT_EQ(braces.span_open(), (Span{9, 9}));
  EXPECT_EQ(braces.span_close(), (Span{9, 9}));
  EXPECT_EQ((*braces.stream().begin()).span(), (Span{9, 9}));
  // The first colon has to be joint for the pair to read as one `::`.
  EXPECT_EQ(trees[0].punct().spacing(), Spacing::Joint);
  EXPECT_EQ(trees[1].punct().spacing(), Spacing::Alone);
}

}  // namespace
}  // namespace vornell::syntax
