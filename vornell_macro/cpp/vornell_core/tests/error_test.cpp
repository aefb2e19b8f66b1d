/*
 * Tests errors from creation to output. An error starts from a message, may gain a span and a path
 * of locations, and can be bundled with others. The tests then read it back as text, as single
 * leaves, as a parse error or as `compile_error!` tokens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "error/error.hpp"
#include "panic.hpp"
#include "support/parse.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell {
namespace {

// The two ends differ, so a test can tell which of them a token carries.
constexpr tokens::Span kAt{3, 8};

TEST(ErrorWriteErrors, TokensOfOneCompileError) {
  tokens::TokenStream written = Error::custom("x").with_span(kAt).write_errors();
  EXPECT_EQ(tokens::to_string(written), tokens::to_string(test::lex(R"(::core::compile_error!{ "x" })")));
  std::vector<tokens::TokenTree> trees(written.begin(), written.end());
  // The two `::` give four tokens, `core`, `compile_error` and `!` three more, and the brace group
  // is the eighth.
  ASSERT_EQ(trees.size(), 8u);
  // The leading tokens carry the start of the span, the braces and the string its end.
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(trees[i].span(), (tokens::Span{3, 3})) << i;
  const tokens::Group& braces = trees[7].group();
  EXPECT_EQ(braces.delimiter(), tokens::Delimiter::Brace);
  EXPECT_EQ(braces.span_open(), (tokens::Span{8, 8}));
  EXPECT_EQ(braces.span_close(), (tokens::Span{8, 8}));
  EXPECT_EQ((*braces.stream().begin()).span(), (tokens::Span{8, 8}));
  // The first colon has to be joint with the second, or the two would not read as one `::`.
  EXPECT_EQ(trees[0].punct().spacing(), tokens::Spacing::Joint);
  EXPECT_EQ(trees[1].punct().spacing(), tokens::Spacing::Alone);
}

TEST(ErrorWriteErrors, OneInvocationPerLeafAsOneParseError) {
  std::vector<Error> errors;
  errors.push_back(Error::custom("a").with_span(kAt));
  // This one has a location but no span, so its text ends in "at p" and its message falls back to
  // the call site.
  errors.push_back(Error::unknown_value("v").prepend_at({"p"}));
  syntax::Error parse_error = Error::multiple(std::move(errors)).into_parse_error();
  ASSERT_EQ(parse_error.messages().size(), 2u);
  EXPECT_EQ(parse_error.messages()[0].text, "a");
  EXPECT_EQ(parse_error.messages()[0].span, kAt);
  EXPECT_EQ(parse_error.messages()[1].text, "Unknown literal value `v` at p");
  EXPECT_TRUE(parse_error.messages()[1].span.is_call_site());
}

TEST(ErrorConversions, FromParseErrorKeepsTheFirstMessageAndItsSpan) {
  syntax::Error parse_error(kAt, "expected `,`");
  // The second message is there to be dropped: the conversion keeps just the first one.
  parse_error.combine(syntax::Error(tokens::Span{9, 9}, "second"));
  const Error converted = Error::from_parse_error(parse_error);
  EXPECT_EQ(converted.to_string(), "expected `,`");
  EXPECT_EQ(converted.explicit_span(), kAt);
  // Going through `custom` takes over the text alone, so the span of the parse error is lost.
  const Error custom = Error::custom(parse_error);
  EXPECT_EQ(custom.to_string(), "expected `,`");
  EXPECT_FALSE(custom.has_span());
}

TEST(ErrorSpans, WithSpanTakesNodesAndBareSpans) {
  const syntax::Ident ident("name", kAt);
  EXPECT_EQ(Error::custom("x").with_span(ident).span(), kAt);
  // The first span wins, so an outer caller can add a rough position without hiding a more exact
  // one.
  EXPECT_EQ(Error::custom("x").with_span(kAt).with_span(tokens::Span{1, 1}).span(), kAt);
  EXPECT_TRUE(Error::custom("x").span().is_call_site());
  // A literal error already carries its literal's span.
  const syntax::Lit lit = syntax::Lit::new_str("text", kAt);
  EXPECT_EQ(Error::unknown_lit_str_value(lit).with_span(tokens::Span{1, 1}).span(), kAt);
  EXPECT_EQ(Error::unknown_lit_str_value(lit).to_string(), "Unknown literal value `text`");
}

TEST(ErrorLocations, PrependAtPutsThePathInFront) {
  // Each call goes in front of what is there: "b" first, then an empty path that changes nothing,
  // then "a", which gives a/b.
  Error error = Error::custom("x").prepend_at({"b"}).prepend_at({}).prepend_at({"a"});
  EXPECT_EQ(error.locations(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(error.to_string(), "x at a/b");
}

TEST(ErrorIteration, NextYieldsEachOnce) {
  std::vector<Error> errors;
  errors.push_back(Error::custom("a"));
  errors.push_back(Error::custom("b"));
  error::IntoIter iter = Error::multiple(std::move(errors)).into_iter();
  EXPECT_EQ(iter.remaining(), 2u);
  EXPECT_EQ(iter.next()->to_string(), "a");
  EXPECT_EQ(iter.next()->to_string(), "b");
  // Once both errors have been handed out, a further call gives no value rather than failing.
  EXPECT_FALSE(iter.next().has_value());
}

// A bundle needs at least one error; an empty list is a mistake of the caller and panics instead
// of giving an error without content.
TEST(ErrorMultiple, EmptyListPanics) {
  try {
    (void)Error::multiple({});
    FAIL() << "expected a panic";
  } catch (const Panic& panic) {
    EXPECT_EQ(panic.text(), "Can't deal with 0 errors");
  }
}

TEST(ErrorDidYouMean, ScoreIsKeptWithTheSuggestion) {
  auto suggestion = error::did_you_mean("wit", {"with"});
  ASSERT_TRUE(suggestion.has_value());
  EXPECT_EQ(suggestion->second, "with");
  // By the Jaro-Winkler formula, "wit" and "with" share three characters: (3/3 + 3/4 + 3/3) / 3 =
  // 0.917, and the prefix of three lifts that to 0.942.
  EXPECT_GT(suggestion->first, 0.94);
  // The same formula gives "w" only 0.775, which is too little for a suggestion.
  EXPECT_FALSE(error::did_you_mean("w", {"with"}).has_value());
}

}  // namespace
}  // namespace vornell
