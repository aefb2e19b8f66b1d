/*
 * Exercises the token stream from three sides: iterating over it, building it and reading it
 * through a cursor. `lexed` supplies most inputs from source text, and `to_string` turns results
 * back into text for comparison. Throughout, a group counts as one tree at its own level, and its
 * contents are reached through its stream or an entered cursor.
 */
#include <gtest/gtest.h>

#include "vornell/tokens/cursor.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::tokens {
namespace {

// Reports a lex error as a non-fatal failure and returns an empty stream, because the fatal
// assertions cannot be used in a function that returns a value.
TokenStream lexed(std::string_view text) {
  LexResult r = lex_at(text);
  if (auto* e = std::get_if<LexError>(&r)) ADD_FAILURE() << text << ": " << e->message;
  return std::holds_alternative<TokenStream>(r) ? std::get<TokenStream>(r) : TokenStream();
}

TEST(TokenStream, iterates_top_level_trees) {
  TokenStream s = lexed("a (b c) [d] 1");
  EXPECT_EQ(s.size(), 4u);
  std::vector<TokenKind> kinds;
  for (TokenTree t : s) kinds.push_back(t.kind());
  EXPECT_EQ(kinds, (std::vector<TokenKind>{TokenKind::Ident, TokenKind::Group, TokenKind::Group, TokenKind::Literal}));
  TokenTree group = *std::next(s.begin());
  EXPECT_EQ(group.group().delimiter(), Delimiter::Parenthesis);
  EXPECT_EQ(to_string(group.group().stream()), "b c");
}

TEST(TokenStream, copies_share_the_buffer) {
  TokenStream s = lexed("a b c");
  TokenStream copy = s;
  EXPECT_EQ(copy.buffer(), s.buffer());
  EXPECT_TRUE(tokens_equal(copy, s, true));
}

TEST(Builder, pushes_trees_and_streams) {
  TokenStreamBuilder b;
  // The first colon is joint, so the printer writes `::` without a space between the two.
  b.push(Ident("fn")).push(Ident::new_raw("type")).push(Punct(':', Spacing::Joint)).push(Punct(':'));
  b.open_group(Delimiter::Parenthesis).push(Literal::string("x\"y")).close_group();
  b.extend(lexed("{ a }"));
  b.push(Group(Delimiter::None, lexed("b")));
  TokenStream s = std::move(b).build();
  EXPECT_EQ(to_string(s), R"(fn r#type :: ("x\"y") { a } /*«*/ b /*»*/)");
  // Seven trees: `fn`, `r#type`, two colons and three groups, the undelimited one included.
  EXPECT_EQ(s.size(), 7u);
}

TEST(Builder, refuses_unbalanced_groups) {
  TokenStreamBuilder b;
  EXPECT_THROW(b.close_group(), std::logic_error);
  // The builder is still usable after the refused close; this group stays open so that `build` has
  // something to refuse.
  b.open_group(Delimiter::Brace);
  EXPECT_THROW(std::move(b).build(), std::logic_error);
}

TEST(Cursor, peeks_advances_enters_and_forks) {
  TokenStream s = lexed("a :: (b, 1) 'x");
  Cursor c(s);
  EXPECT_TRUE(c.peek_ident("a"));
  // Offsets count trees from the cursor: `a` is 0, the colons 1 and 2, the whole group 3, the
  // quote 4 and `x` 5. Only the first colon is joint, since a space follows the second.
  EXPECT_TRUE(c.peek_joint_punct(':', 1));
  EXPECT_FALSE(c.peek_joint_punct(':', 2));
  EXPECT_TRUE(c.peek_group(Delimiter::Parenthesis, 3));
  EXPECT_EQ(c.punct_char(4), '\'');
  EXPECT_EQ(c.ident_text(5), "x");
  EXPECT_FALSE(c.peek_kind(6).has_value());
  Cursor f = c.fork();
  // Moving the fork leaves `c` at `a` until `commit` takes over the fork's position.
  f.advance(3);
  EXPECT_TRUE(c.peek_ident("a"));
  c.commit(f);
  // Entering gives a separate cursor and does not move `c`, so `rest` below still begins with the
  // group.
  Cursor inner = c.enter_group();
  EXPECT_EQ(inner.ident_text(), "b");
  inner.advance(2);
  EXPECT_EQ(inner.literal_text(), "1");
  inner.advance();
  EXPECT_TRUE(inner.at_end());
  EXPECT_EQ(to_string(c.rest()), "(b , 1) 'x");
  TokenTree g = c.next();
  EXPECT_TRUE(g.is_group());
  EXPECT_EQ(c.prev_span(), g.span());
}

}  // namespace
}  // namespace vornell::tokens
