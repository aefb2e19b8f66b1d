/*
 * Pins down the exact text the printer produces for lexed streams, for streams made with the
 * builder, and for single trees.
 */
#include <gtest/gtest.h>

#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::tokens {
namespace {

// Throws `std::bad_variant_access` if the text does not lex, so inputs here must be valid.
TokenStream lexed(std::string_view text) { return std::get<TokenStream>(lex_at(text)); }

// Tokens are separated by one space except after a joint punct and just inside parentheses and
// brackets; braces keep inner spaces. Thus `->` stays whole while `::` is set apart from its
// neighbours.
TEST(Printer, canonical_text) {
  struct Case {
    const char* input;
    const char* printed;
  } cases[] = {
      {"struct A{a:u8,b:Vec<u8>}", "struct A { a : u8 , b : Vec < u8 > }"},
      {"fn f ( ) { }", "fn f () { }"},
      {"[ a ; 4 ]", "[a ; 4]"},
      {"x::y->z=>w", "x :: y -> z => w"},
      {"&'a T", "& 'a T"},
      {"'r#a r#b", "'r#a r#b"},
      {"Vec<Vec<u8>>", "Vec < Vec < u8 >>"},
      {"{{}}", "{ { } }"},
      {"#[doc]#![x]", "# [doc] #! [x]"},
      {"a+-b", "a +- b"},
      {"/// d", "# [doc = \" d\"]"},
      {"x . 0.1", "x . 0.1"},
      {"\"a\nb\"", "\"a\nb\""},
  };
  for (const auto& c : cases) EXPECT_EQ(to_string(lexed(c.input)), c.printed) << c.input;
}

// A joint punct attaches to whatever comes next, even an identifier, as in `=y`, but not to a
// closing brace: `{ + }`. Invisible groups appear as marker comments.
TEST(Printer, built_streams) {
  TokenStreamBuilder b;
  b.push(Punct('#', Spacing::Joint));
  b.open_group(Delimiter::Bracket).push(Ident("x")).close_group();
  b.push(Punct('=', Spacing::Joint)).push(Ident("y"));
  b.open_group(Delimiter::None).close_group();
  b.open_group(Delimiter::Brace).push(Punct('+', Spacing::Joint)).close_group();
  b.push(Group(Delimiter::None, lexed("a + b")));
  b.push(Group(Delimiter::Parenthesis, TokenStream()));
  EXPECT_EQ(to_string(std::move(b).build()), "#[x] =y /*«*/ /*»*/ { + } /*«*/ a + b /*»*/ ()");
}

// The markers are comments to the lexer, so the grouping is lost and the result equals the bare
// contents.
TEST(Printer, an_invisible_group_lexes_back_as_its_contents) {
  TokenStreamBuilder b;
  b.push(Ident("f"));
  b.push(Group(Delimiter::None, lexed("x :: y")));
  const std::string printed = to_string(std::move(b).build());
  EXPECT_EQ(printed, "f /*«*/ x :: y /*»*/");
  EXPECT_TRUE(tokens_equal(lexed(printed), lexed("f x :: y")));
}

TEST(Printer, a_single_tree) {
  TokenStream s = lexed("(a b) c");
  EXPECT_EQ(to_string(*s.begin()), "(a b)");
  // With nothing after it, a joint punct prints without a trailing space.
  EXPECT_EQ(to_string(TokenTree(Punct('+', Spacing::Joint))), "+");
  EXPECT_EQ(to_string(TokenStream()), "");
}

}  // namespace
}  // namespace vornell::tokens
