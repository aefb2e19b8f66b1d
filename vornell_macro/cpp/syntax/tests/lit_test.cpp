// Literals: the nine kinds, their values after escape processing, suffixes, digits, negative
// numbers, and parsing a string literal's value.
#include <gtest/gtest.h>

#include <string>

#include "support.hpp"

namespace vornell::syntax {
namespace {

using test::Source;

Lit parse_one(const char* text) {
  Source source(text);
  auto lit = test::parse_source(source, parse_lit);
  EXPECT_TRUE(lit) << text << ": " << (lit ? "" : lit.error().message());
  return lit ? *lit : Lit::new_bool(false);
}

struct KindCase {
  const char* text;
  LitKind kind;
  const char* name;   // the kind's name in messages
  std::string value;  // the string/byte-string value, the char or byte as UTF-8, the digits
  const char* suffix;
  friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.text; }
};

std::string value_of(const Lit& lit) {
  switch (lit.kind()) {
    case LitKind::Str:
    case LitKind::ByteStr:
    case LitKind::CStr:
      return lit.str_value();
    case LitKind::Char: {
      std::string out;
      char32_t c = lit.char_value();
      if (c < 0x80) return std::string(1, static_cast<char>(c));
      return "U+" + std::to_string(static_cast<unsigned>(c));
    }
    case LitKind::Byte:
      return std::to_string(lit.byte_value());
    case LitKind::Int:
      return lit.int_digits();
    case LitKind::Float:
      return lit.float_digits();
    case LitKind::Bool:
      return lit.bool_value() ? "true" : "false";
    case LitKind::Verbatim:
      break;
  }
  return lit.text();
}

class LitKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(LitKinds, KindValueAndSuffix) {
  const KindCase& c = GetParam();
  Lit lit = parse_one(c.text);
  EXPECT_EQ(lit.kind(), c.kind) << c.text;
  EXPECT_EQ(lit_kind_name(lit.kind()), c.name) << c.text;
  EXPECT_EQ(value_of(lit), c.value) << c.text;
  EXPECT_EQ(lit.suffix(), c.suffix) << c.text;
  EXPECT_EQ(to_text(lit), test::canonical(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Literals, LitKinds,
    ::testing::Values(
        KindCase{R"("plain")", LitKind::Str, "string", "plain", ""},
        KindCase{R"("a\n\t\\\"\'\0\x41\u{1F600}")", LitKind::Str, "string", "a\n\t\\\"'" + std::string(1, '\0') + "A\xF0\x9F\x98\x80", ""},
        KindCase{"\"line \\\n     continued\"", LitKind::Str, "string", "line continued", ""},
        KindCase{R"(r"raw \n")", LitKind::Str, "string", "raw \\n", ""},
        KindCase{R"(r##"a "# b"##)", LitKind::Str, "string", "a \"# b", ""},
        KindCase{R"("text"suffix)", LitKind::Str, "string", "text", "suffix"},
        KindCase{R"(b"bytes\xFF")", LitKind::ByteStr, "byte string", "bytes\xFF", ""},
        KindCase{R"(br#"raw"#)", LitKind::ByteStr, "byte string", "raw", ""},
        KindCase{R"(c"c \u{e9}")", LitKind::CStr, "unknown", "c \xC3\xA9", ""},
        KindCase{R"(cr"raw")", LitKind::CStr, "unknown", "raw", ""},
        KindCase{"b'a'", LitKind::Byte, "byte", "97", ""},
        KindCase{R"(b'\xFF')", LitKind::Byte, "byte", "255", ""},
        KindCase{"'x'", LitKind::Char, "char", "x", ""},
        KindCase{R"('\n')", LitKind::Char, "char", "\n", ""},
        KindCase{R"('\u{1F600}')", LitKind::Char, "char", "U+128512", ""},
        KindCase{"'é'", LitKind::Char, "char", "U+233", ""},
        KindCase{"42", LitKind::Int, "int", "42", ""},
        KindCase{"1_000u32", LitKind::Int, "int", "1000", "u32"},
        KindCase{"0x_FF_i64", LitKind::Int, "int", "255", "i64"},
        KindCase{"0o17", LitKind::Int, "int", "15", ""},
        KindCase{"0b1010", LitKind::Int, "int", "10", ""},
        KindCase{"0xffff_ffff_ffff_ffff_ffff", LitKind::Int, "int", "1208925819614629174706175", ""},
        KindCase{"1f32", LitKind::Int, "int", "1", "f32"},
        KindCase{"1.5", LitKind::Float, "float", "1.5", ""},
        KindCase{"2.5E-3f64", LitKind::Float, "float", "2.5e-3", "f64"},
        KindCase{"1e1_0", LitKind::Float, "float", "1e10", ""},
        KindCase{"1_0.0_1", LitKind::Float, "float", "10.01", ""},
        KindCase{"true", LitKind::Bool, "bool", "true", ""},
        KindCase{"false", LitKind::Bool, "bool", "false", ""}));

// Tokens the lexer would refuse can still arrive from elsewhere; they are Verbatim.
TEST(Lit, InvalidLiteralTextIsVerbatim) {
  for (const char* text : {R"("bad \q escape")", R"('\x80')", R"(c"nul \0")", R"(b"\u{41}")", "'ab'", R"("open)"}) {
    Lit lit = Lit::from_token(tokens::Literal(text));
    EXPECT_EQ(lit.kind(), LitKind::Verbatim) << text;
    EXPECT_EQ(lit_kind_name(lit.kind()), std::string_view("verbatim"));
    EXPECT_EQ(lit.text(), text);
  }
}

TEST(Lit, NegativeNumbersAreOneLiteralPrintedAsTwoTokens) {
  Source source("-1 -2.5f32 - 0x10");
  auto lits = test::parse_source(source, [](ParseStream& input) -> ParseResult<std::vector<Lit>> {
    std::vector<Lit> out;
    while (!input.is_empty()) {
      auto lit = parse_lit(input);
      if (!lit) return std::move(lit).error();
      out.push_back(std::move(*lit));
    }
    return out;
  });
  ASSERT_TRUE(lits) << source.describe(lits.error());
  ASSERT_EQ(lits->size(), 3u);
  EXPECT_EQ((*lits)[0].kind(), LitKind::Int);
  EXPECT_EQ((*lits)[0].int_digits(), "-1");
  EXPECT_EQ((*lits)[1].kind(), LitKind::Float);
  EXPECT_EQ((*lits)[1].float_digits(), "-2.5");
  EXPECT_EQ((*lits)[1].suffix(), "f32");
  EXPECT_EQ((*lits)[2].int_digits(), "-16");
  EXPECT_EQ(source.range((*lits)[2].span()), "1:12-1:18");
  tokens::TokenStreamBuilder out;
  for (const Lit& lit : *lits) to_tokens(lit, out);
  EXPECT_TRUE(tokens::tokens_equal(std::move(out).build(), source.tokens, true));
}

TEST(Lit, WhatIsNoLiteral) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {{"x", "expected literal at 1:1"},
                        {"- x", "expected literal at 1:1"},
                        {"-\"s\"", "expected literal at 1:1"},
                        {"r#true", "expected literal at 1:1"},
                        {"", "unexpected end of input, expected literal at 0:0"}};
  for (const Case& c : cases) {
    Source source(c.text);
    auto lit = test::parse_source(source, parse_lit);
    ASSERT_FALSE(lit) << c.text;
    EXPECT_EQ(source.describe(lit.error()), c.message);
  }
}

TEST(Lit, IntegerValueWhenItFits) {
  EXPECT_EQ(parse_one("18446744073709551615").int_value_u64(), UINT64_MAX);
  EXPECT_EQ(parse_one("18446744073709551616").int_value_u64(), std::nullopt);
  EXPECT_EQ(parse_one("0x10u8").int_value_u64(), 16u);
}

TEST(Lit, BuiltStringsEscapeTheirValue) {
  Lit lit = Lit::new_str("say \"hi\"\n", Span{3, 4});
  EXPECT_EQ(lit.kind(), LitKind::Str);
  EXPECT_EQ(lit.str_value(), "say \"hi\"\n");
  EXPECT_EQ(lit.span(), (Span{3, 4}));
  EXPECT_EQ(Lit::new_bool(true).bool_value(), true);
  EXPECT_EQ(to_text(Lit::new_bool(false)), "false");
}

TEST(Lit, DebugTextStartsWithTheKind) {
  EXPECT_EQ(debug_text(parse_one(R"("x")")), R"(Lit::Str(LitStr { token: "x" }))");
  EXPECT_EQ(debug_text(parse_one("8")), "Lit::Int(LitInt { token: 8 })");
  EXPECT_EQ(debug_text(parse_one("true")), "Lit::Bool(LitBool { value: true })");
  EXPECT_EQ(debug_text(parse_one("-1")), "Lit::Int(LitInt { token: -1 })");
}

TEST(LitStr, ValueParsesWithEveryTokenAtTheLiteral) {
  Source source(R"(x = "::a::b<T>")");
  auto lit = test::parse_source(source, [](ParseStream& input) {
    input.advance(2);
    return parse_lit(input);
  });
  ASSERT_TRUE(lit);
  auto path = parse_lit_str(*lit, parse_path);
  ASSERT_TRUE(path) << path.error().message();
  EXPECT_EQ(to_text(*path), ":: a :: b < T >");
  tokens::TokenStream printed = to_token_stream(*path);
  for (const tokens::TokenTree& tree : printed) EXPECT_EQ(tree.span(), lit->span());
  EXPECT_EQ(span_of(*path), lit->span());
}

TEST(LitStr, FailuresAreReportedAtTheLiteral) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"("a b")", "unexpected token"},
      {R"("")", "unexpected end of input, expected identifier"},
      {R"("a::")", "unexpected end of input, expected identifier"},
      {R"("\"open")", "unterminated double quote string"},
  };
  for (const Case& c : cases) {
    Source source(c.text);
    auto lit = test::parse_source(source, parse_lit);
    ASSERT_TRUE(lit);
    auto path = parse_lit_str(*lit, parse_path);
    ASSERT_FALSE(path) << c.text;
    EXPECT_EQ(path.error().span(), lit->span()) << c.text;
    if (std::string(c.text) != R"("\"open")") {
      EXPECT_EQ(path.error().message(), c.message) << c.text;
    }
  }
}

TEST(LitStr, WhereClausesAndTypes) {
  Lit clause = Lit::new_str("where T: Clone, U: Copy", Span{7, 7});
  auto where = parse_lit_str(clause, parse_where_clause);
  ASSERT_TRUE(where) << where.error().message();
  ASSERT_EQ(where->predicates.size(), 2u);
  EXPECT_EQ(to_text(where->predicates[1]), "U : Copy");
  EXPECT_EQ(span_of(where->predicates[1]), (Span{7, 7}));
  auto empty = parse_lit_str(Lit::new_str("where "), parse_where_clause);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->predicates.empty());
  EXPECT_FALSE(parse_lit_str(Lit::new_str("where T Clone"), parse_where_clause));
  auto ty = parse_lit_str(Lit::new_str("Vec<&'a str>"), parse_type);
  ASSERT_TRUE(ty);
  EXPECT_EQ(type_kind_name(**ty), "path");
}

}  // namespace
}  // namespace vornell::syntax
