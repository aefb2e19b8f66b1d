/*
 * Checks the source text that literals built from values receive, and that the lexer reads such
 * text back as one literal. Tables pair a value or a built literal with its expected spelling.
 * Values with no valid spelling must throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::tokens {
namespace {

// A literal built from a value lexes back as that one literal.
void expect_lexes_as_itself(const Literal& literal) {
  LexResult r = lex_at(literal.text());
  // A fatal assertion in a helper returns from the helper alone, so the caller's loop goes on with
  // the next row.
  ASSERT_TRUE(std::holds_alternative<TokenStream>(r)) << literal.text() << ": " << std::get<LexError>(r).message;
  const TokenStream& s = std::get<TokenStream>(r);
  ASSERT_EQ(s.size(), 1u) << literal.text();
  EXPECT_TRUE(s.begin().operator*().is_literal()) << literal.text();
}

// Values holding a NUL are given an explicit length, since construction from a plain C string
// would stop there. A NUL before a digit is written `\x00`, so the value NUL, `7` gives `\x007`. A
// byte that is not valid UTF-8 is replaced by U+FFFD.
TEST(Literal, strings_are_escaped_like_rusts_printer) {
  struct Case {
    std::string value;
    const char* text;
  } cases[] = {
      {"plain", R"("plain")"},
      {"\"q\" \\ it's", R"("\"q\" \\ it's")"},
      {"\t\r\n", R"("\t\r\n")"},
      {std::string("a\0b", 3), R"("a\0b")"},
      {std::string("\0" "7", 2), R"("\x007")"},
      {"\x01\x7f", R"("\u{1}\u{7f}")"},
      {"é 💖 日本", "\"é 💖 日本\""},
      {"\u200b\u00ad\u2028\u0301", R"("\u{200b}\u{ad}\u{2028}\u{301}")"},
      {"\xff", "\"\uFFFD\""},
  };
  for (const Case& c : cases) {
    Literal l = Literal::string(c.value);
    EXPECT_EQ(l.text(), c.text);
    expect_lexes_as_itself(l);
  }
}

TEST(Literal, characters_and_byte_strings) {
  struct Case {
    Literal literal;
    const char* text;
  } cases[] = {
      {Literal::character(U'a'), "'a'"},
      {Literal::character(U'\''), R"('\'')"},
      {Literal::character(U'"'), R"('"')"},
      {Literal::character(U'\n'), R"('\n')"},
      {Literal::character(U'\0'), R"('\0')"},
      {Literal::character(U'\\'), R"('\\')"},
      {Literal::character(U'é'), "'é'"},
      {Literal::character(0x200B), R"('\u{200b}')"},
      {Literal::character(0x1F600), "'\U0001F600'"},
      {Literal::byte_string("ab\"\\\t\n\r"), R"(b"ab\"\\\t\n\r")"},
      {Literal::byte_string(std::string("\0\x01\x7f\x80\xff", 5)), R"(b"\0\x01\x7F\x80\xFF")"},
      {Literal::byte_string(std::string("\0" "1", 2)), R"(b"\x001")"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.literal.text(), c.text);
    expect_lexes_as_itself(c.literal);
  }
  // A surrogate and a value past the last code point are not characters.
  EXPECT_THROW(Literal::character(0xD800), std::invalid_argument);
  EXPECT_THROW(Literal::character(0x110000), std::invalid_argument);
}

// A whole float gains `.0` so that it does not read back as an integer; `1e+300` has an exponent
// and needs none. The integer rows include both extremes, 18446744073709551615 and the minimum of
// `int64_t`.
TEST(Literal, numbers) {
  struct Case {
    Literal literal;
    const char* text;
  } cases[] = {
      {Literal::u64_unsuffixed(0), "0"},
      {Literal::u64_unsuffixed(18446744073709551615ULL), "18446744073709551615"},
      {Literal::i64_unsuffixed(-5), "-5"},
      {Literal::i64_unsuffixed(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {Literal::u64_suffixed(3, "usize"), "3usize"},
      {Literal::i64_suffixed(-1, "i8"), "-1i8"},
      {Literal::f64_unsuffixed(1.0), "1.0"},
      {Literal::f64_unsuffixed(2.5), "2.5"},
      {Literal::f64_unsuffixed(0.1), "0.1"},
      {Literal::f64_unsuffixed(1e300), "1e+300"},
      {Literal::f64_unsuffixed(1e-7), "1e-07"},
      {Literal::f64_unsuffixed(123456789.0), "123456789.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.literal.text(), c.text);
    // A negative number lexes as a `-` punct and a literal, so it cannot come back as one token.
    if (c.text[0] != '-') expect_lexes_as_itself(c.literal);
  }
  // NaN and infinity have no literal form.
  EXPECT_THROW(Literal::f64_unsuffixed(std::nan("")), std::invalid_argument);
  EXPECT_THROW(Literal::f64_unsuffixed(std::numeric_limits<double>::infinity()), std::invalid_argument);
}

}  // namespace
}  // namespace vornell::tokens
