// The parse stream: lookahead wording, errors at the end of input and of groups, leftover
// tokens, speculation and the nesting limit.
#include <gtest/gtest.h>

#include <string>

#include "support.hpp"

namespace vornell::syntax {
namespace {

using test::Source;

TEST(Lookahead, WordsOneTwoOrManyAlternatives) {
  struct Case {
    int alternatives;
    const char* message;
  };
  const Case cases[] = {
      {0, "unexpected token at 1:1"},
      {1, "expected `,` at 1:1"},
      {2, "expected `,` or identifier at 1:1"},
      {3, "expected one of: `,`, identifier, `struct` at 1:1"},
  };
  for (const Case& c : cases) {
    Source source("3");
    auto result = test::parse_source(source, [&](ParseStream& input) -> ParseStatus {
      Lookahead lookahead(input);
      if (c.alternatives > 0) lookahead.peek_punct(',');
      if (c.alternatives > 1) lookahead.peek_ident();
      if (c.alternatives > 2) lookahead.peek_keyword("struct");
      return lookahead.error();
    });
    ASSERT_FALSE(result);
    EXPECT_EQ(source.describe(result.error()), c.message) << c.alternatives;
  }
}

TEST(ParseStream, ErrorAtTheEndNamesTheEndOfInputAtTheScope) {
  Source source("(a)");
  Span close;
  auto result = test::parse_source(source, [&](ParseStream& input) -> ParseStatus {
    auto group = input.parse_group(Delimiter::Parenthesis);
    close = group->span.close;
    if (auto ident = group->content.parse_ident(); !ident) return std::move(ident).error();
    return std::move(group->content.parse_op<Comma>()).error();
  });
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message(), "unexpected end of input, expected `,`");
  EXPECT_EQ(result.error().span(), close);
  EXPECT_EQ(source.start(result.error().span()), "1:3");
}

TEST(ParseStream, ErrorsAtAGroupPointAtItsOpenDelimiter) {
  Source source("[a b]");
  auto result = test::parse_source(source, [](ParseStream& input) { return input.parse_ident(); });
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message(), "expected identifier");
  EXPECT_EQ(source.range(result.error().span()), "1:1-1:2");
}

TEST(ParseStream, LeftoverTokensAreUnexpected) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"a b", "unexpected token at 1:3"},
      {"(a b)", "unexpected token, expected `)` at 1:4"},
      {"{a b}", "unexpected token, expected `}` at 1:4"},
      {"[a [b]]", "unexpected token, expected `]` at 1:4"},
  };
  for (const Case& c : cases) {
    Source source(c.text);
    auto result = test::parse_source(source, [](ParseStream& input) -> ParseStatus {
      if (input.peek_any_ident()) {
        input.advance();
        return Unit{};
      }
      for (Delimiter d : {Delimiter::Parenthesis, Delimiter::Brace, Delimiter::Bracket}) {
        if (!input.peek_group(d)) continue;
        auto group = input.parse_group(d);
        if (auto ident = group->content.parse_ident(); !ident) return std::move(ident).error();
      }
      return Unit{};
    });
    ASSERT_FALSE(result) << c.text;
    EXPECT_EQ(source.describe(result.error()), c.message);
  }
}

TEST(ParseStream, AFailedParseHidesTheLeftoverOfAGroup) {
  Source source("(a b) ;");
  auto result = test::parse_source(source, [](ParseStream& input) -> ParseStatus {
    auto group = input.parse_group(Delimiter::Parenthesis);
    if (auto ident = group->content.parse_ident(); !ident) return std::move(ident).error();
    return std::move(input.parse_ident()).error();
  });
  ASSERT_FALSE(result);
  EXPECT_EQ(source.describe(result.error()), "expected identifier at 1:7");
}

TEST(ParseStream, ADroppedForkLeavesNoTraceAndACommittedOneMovesOn) {
  Source source("(a b) c");
  auto result = test::parse_source(source, [](ParseStream& input) -> ParseResult<std::string> {
    {
      // Groups entered on a fork that is dropped report nothing.
      ParseStream ahead = input.fork();
      auto group = ahead.parse_group(Delimiter::Parenthesis);
      (void)group->content.parse_ident();
    }
    ParseStream ahead = input.fork();
    ahead.advance();
    input.advance_to(ahead);
    auto ident = input.parse_ident();
    if (!ident) return std::move(ident).error();
    return ident->to_string();
  });
  ASSERT_TRUE(result) << source.describe(result.error());
  EXPECT_EQ(*result, "c");
}

TEST(ParseStream, EmptyInvisibleGroupsAreNoLeftovers) {
  tokens::TokenStreamBuilder builder;
  builder.push(tokens::Ident("a"));
  builder.open_group(Delimiter::None).open_group(Delimiter::None).close_group().close_group();
  tokens::TokenStream stream = std::move(builder).build();
  auto result = parse_all(stream, [](ParseStream& input) { return input.parse_ident(); });
  EXPECT_TRUE(result);
}

TEST(ParseStream, OperatorsNeedJointCharacters) {
  Source source(": : ::");
  auto result = test::parse_source(source, [](ParseStream& input) -> ParseResult<int> {
    int found = 0;
    found += input.peek_op<PathSep>();
    input.advance(2);
    found += 10 * input.peek_op<PathSep>();
    auto colon2 = input.parse_op<PathSep>();
    if (!colon2) return std::move(colon2).error();
    return found;
  });
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 10);
}

TEST(ParseStream, IdentifiersAndKeywords) {
  Source source("struct r#struct _ self");
  auto result = test::parse_source(source, [](ParseStream& input) -> ParseResult<std::string> {
    std::string log;
    log += input.peek_ident() ? "I" : "k";
    auto kw = input.parse_ident();
    log += kw ? "?" : "[" + kw.error().message() + "]";
    input.advance();
    log += input.peek_ident() ? "I" : "k";
    log += input.parse_ident()->to_string();
    log += input.peek_ident() ? "I" : "k";
    log += input.parse_any_ident()->to_string();
    log += input.peek_any_ident() ? "A" : "-";
    input.advance();
    return log;
  });
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, "k[expected identifier, found keyword `struct`]Ir#structk_A");
}

TEST(ParseStream, AnswersWhatACursorWould) {
  Source source("a -> (b c) 'x");
  auto result = test::parse_source(source, [&](ParseStream& input) -> ParseStatus {
    EXPECT_EQ(input.peek_kind(0), tokens::TokenKind::Ident);
    EXPECT_EQ(input.punct_char(1), '-');
    EXPECT_TRUE(input.peek_joint_punct('-', 1));
    EXPECT_FALSE(input.peek_joint_punct('>', 2));
    EXPECT_EQ(input.peek_kind(3), tokens::TokenKind::Group);
    EXPECT_EQ(source.range(input.token_span(3)), "1:6-1:11");
    EXPECT_TRUE(input.peek_lifetime(4));
    EXPECT_EQ(input.peek_kind(6), std::nullopt);
    tokens::Cursor cursor = input.cursor();
    EXPECT_EQ(cursor.position(), input.position());
    EXPECT_EQ(cursor.span(3), input.token_span(3));
    std::uint32_t begin = input.position();
    input.advance(4);
    EXPECT_EQ(tokens::to_string(input.since(begin)), "a -> (b c)");
    input.parse_rest();
    return Unit{};
  });
  EXPECT_TRUE(result);
}

// Real declarations nest a few levels deep (the corpus stays under 12), and the compiler reads
// tens of thousands; the limit only stops input meant to exhaust the stack. The parses run on a
// stack sized for the limit, as the hosts run the core.
TEST(NestingLimit, DeepTypesFailAtTheOffendingToken) {
  for (std::uint32_t depth : {max_nesting_depth() - 1, max_nesting_depth(), 100000u}) {
    std::string text = "struct S(";
    for (std::uint32_t i = 0; i < depth; ++i) text += "Vec<";
    text += "u8";
    for (std::uint32_t i = 0; i < depth; ++i) text += ">";
    text += ");";
    Source source(text);
    // The message and position of the error, if any.
    auto error = with_nesting_stack([&]() -> std::optional<std::pair<std::string, std::string>> {
      auto parsed = parse_derive_input(source.tokens);
      if (parsed) return std::nullopt;
      return std::pair(parsed.error().message(), source.start(parsed.error().span()));
    });
    // `depth` times `Vec<` around `u8`: depth + 1 nested types.
    if (depth + 1 <= max_nesting_depth()) {
      EXPECT_EQ(error, std::nullopt) << depth;
      continue;
    }
    ASSERT_TRUE(error) << depth;
    EXPECT_EQ(error->first, std::string(kNestingMessage));
    // After `struct S(`, the first type deeper than the limit.
    std::size_t column = 10 + 4 * max_nesting_depth();
    EXPECT_EQ(error->second, "1:" + std::to_string(column));
  }
}

// Ten thousand levels of every kind parse and print back; as many levels as the limit allows
// nested types are, at least one per level, fail.
TEST(NestingLimit, DeepGroupsOfEveryKind) {
  struct Nest {
    const char* open;
    const char* close;
  };
  const Nest nests[] = {{"(", ")"},         {"[", "]"},        {"[", "; 3]"}, {"&", ""},
                        {"*const ", ""},    {"fn() -> ", ""},  {"dyn Fn(", ")"}, {"<T as Tr<", ">>::A"},
                        {"impl Tr<", ">"},  {"for<'a> fn(", ")"}, {"Vec<", ">"}};
  for (const Nest& nest : nests) {
    for (std::uint32_t depth : {10000u, max_nesting_depth() + 1}) {
      std::string text = "struct S(";
      for (std::uint32_t i = 0; i < depth; ++i) text += nest.open;
      text += "u8";
      for (std::uint32_t i = 0; i < depth; ++i) text += nest.close;
      text += ");";
      Source source(text);
      auto outcome = with_nesting_stack([&]() -> std::optional<std::string> {
        auto parsed = parse_derive_input(source.tokens);
        if (!parsed) return parsed.error().message();
        if (!tokens::tokens_equal(to_token_stream(*parsed), source.tokens, true)) return "printed differently";
        return std::nullopt;
      });
      if (depth == 10000u) {
        EXPECT_EQ(outcome, std::nullopt) << nest.open;
      } else {
        EXPECT_EQ(outcome, std::string(kNestingMessage)) << nest.open;
      }
    }
  }
}

}  // namespace
}  // namespace vornell::syntax
