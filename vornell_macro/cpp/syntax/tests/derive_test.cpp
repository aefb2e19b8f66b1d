/*
 * Feeds whole struct, enum and union declarations to parse_derive_input and checks the tree that
 * comes back. Two tables drive the parameterised tests: one prints each tree and compares it with
 * the input tokens, the other fixes the message and position of errors. The remaining tests look
 * at visibility forms, field styles and the spans of single nodes. Source supplies the tokens in
 * most of them and turns spans into line and column text.
 */
#include <gtest/gtest.h>

#include <string>

#include "support.hpp"

namespace vornell::syntax {
namespace {

using test::Source;

// A struct around one string, so that a failing row can be shown as its source text through
// PrintTo.
struct RoundTrip {
  const char* text;
  friend void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.text; }
};

class DeriveRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(DeriveRoundTrip, PrintsBackTheInputTokensWithSpans) {
  Source source(GetParam().text);
  auto parsed = parse_derive_input(source.tokens);
  ASSERT_TRUE(parsed) << source.describe(parsed.error());
  tokens::TokenStream printed = to_token_stream(*parsed);
  // With spans compared too, a token that is printed correctly but has lost its place in the
  // source fails here.
  EXPECT_TRUE(tokens::tokens_equal(printed, source.tokens, true))
      << "printed: " << tokens::to_string(printed) << "\ninput:   " << tokens::to_string(source.tokens);
}

// Each row holds syntax that is easy to lose in a round trip: the trailing comma, the `>>` that
// closes two argument lists, the where clause before a brace body but after a tuple body, and
// `(A,)`, which without its comma would be a plain parenthesised type.
INSTANTIATE_TEST_SUITE_P(
    Declarations, DeriveRoundTrip,
    ::testing::Values(RoundTrip{"struct S;"}, RoundTrip{"pub struct S { a: u8, pub(crate) b: Vec<Vec<u8>>, }"},
                      RoundTrip{"struct T(pub u8, String);"},
                      RoundTrip{"#[derive(Debug)] /// doc\n pub(in crate::a) struct S<'a, T: ?Sized + 'a, const N: usize = 3> where T: Clone { x: &'a T }"},
                      RoundTrip{"struct W<T>(T) where T: Copy;"},
                      RoundTrip{"enum E { A, B(u8), C { x: i32 } = 3, }"},
                      RoundTrip{"union U { a: u32, b: f32 }"},
                      RoundTrip{"struct F { f: fn(u8) -> u8, g: for<'a> fn(&'a str), h: unsafe extern \"C\" fn(x: i32, ...) }"},
                      RoundTrip{"struct D { d: Box<dyn Fn(A, B) -> R + Send + 'static>, i: [u8; 4], s: &mut [T], p: *const u8 }"},
                      RoundTrip{"struct Q { q: <T as Iterator>::Item, r: <T>::Out, t: (), u: (A,), v: (A, B), n: ! }"}));

struct Failure {
  const char* text;
  const char* message;  // "MESSAGE at line:col"
  friend void PrintTo(const Failure& c, std::ostream* os) { *os << c.text; }
};

class DeriveFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(DeriveFailure, ReportsTheMessageAtItsToken) {
  Source source(GetParam().text);
  auto parsed = parse_derive_input(source.tokens);
  // Has to stop the test on success, since the next line reads the error.
  ASSERT_FALSE(parsed);
  EXPECT_EQ(source.describe(parsed.error()), GetParam().message);
}

// Positions name the offending token: in `struct S { a: u8 b: u8 }` the comma is missed at `b`,
// column 18. A lone `struct` runs out at the top level, where no closing delimiter can give a
// position, and reports 0:0.
INSTANTIATE_TEST_SUITE_P(
    Declarations, DeriveFailure,
    ::testing::Values(Failure{"fn f() {}", "expected one of: `struct`, `enum`, `union` at 1:1"},
                      Failure{"struct", "unexpected end of input, expected identifier at 0:0"},
                      Failure{"struct S { a: u8 b: u8 }", "expected `,` at 1:18"},
                      Failure{"struct S { a u8 }", "expected `:` at 1:14"},
                      Failure{"struct S(u8) extra", "expected `where` or `;` at 1:14"},
                      Failure{"struct S; x", "unexpected token at 1:11"},
                      Failure{"struct struct;", "expected identifier, found keyword `struct` at 1:8"}));

}  // namespace
}  // namespace vornell::syntax

namespace vornell::syntax {
namespace {

using test::Source;

TEST(Visibility, EveryForm) {
  struct Case {
    const char* text;
    const char* printed;  // empty for inherited
    bool restricted;
  };
  const Case cases[] = {
      {"struct S;", "", false},
      {"pub struct S;", "pub", false},
      {"pub(crate) struct S;", "pub(crate)", true},
      {"pub(self) struct S;", "pub(self)", true},
      {"pub(super) struct S;", "pub(super)", true},
      {"pub(in crate::a::b) struct S;", "pub(in crate::a::b)", true},
  };
  for (const Case& c : cases) {
    Source source(c.text);
    auto parsed = parse_derive_input(source.tokens);
    ASSERT_TRUE(parsed) << c.text;
    // The table spells `pub(crate)` without a space, so it is brought to the printer's spacing
    // first.
    EXPECT_EQ(to_text(parsed->vis), test::canonical(c.printed)) << c.text;
    EXPECT_EQ(std::holds_alternative<VisRestricted>(parsed->vis.kind), c.restricted) << c.text;
    // An empty `printed` stands for the inherited form, which has no tokens.
    EXPECT_EQ(parsed->vis.is_inherited(), std::string_view(c.printed).empty());
  }
}

TEST(Visibility, AGroupThatIsNoRestrictionStaysOutside) {
  // `pub (A, B)`: a public tuple field whose type is a tuple.
  Source source("struct S(pub (A, B), pub(crate) u8);");
  auto parsed = parse_derive_input(source.tokens);
  ASSERT_TRUE(parsed) << source.describe(parsed.error());
  const Fields& fields = parsed->data.as_struct()->fields;
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(to_text(fields.fields()[0].vis), "pub");
  EXPECT_EQ(to_text(*fields.fields()[0].ty), "(A , B)");
  EXPECT_EQ(to_text(fields.fields()[1].vis), "pub (crate)");
}

TEST(Visibility, FromAMacroInInvisibleDelimiters) {
  auto with_vis = [](const char* vis) {
    tokens::TokenStreamBuilder builder;
    // Puts the visibility in a group without delimiters, as a macro variable does. For the empty
    // string the group is still there but holds nothing.
    builder.open_group(Delimiter::None).extend(std::get<tokens::TokenStream>(tokens::lex_at(vis))).close_group();
    builder.extend(std::get<tokens::TokenStream>(tokens::lex_at("struct S;")));
    return std::move(builder).build();
  };
  // The empty group has to be consumed as an inherited visibility, or `struct` would not be the
  // next token.
  for (const char* vis : {"", "pub", "pub(crate)"}) {
    tokens::TokenStream stream = with_vis(vis);
    auto parsed = parse_derive_input(stream);
    ASSERT_TRUE(parsed) << vis << ": " << parsed.error().message();
    EXPECT_EQ(to_text(parsed->vis), test::canonical(vis));
  }
}

TEST(DeriveInput, BodiesFieldsAndVariants) {
  Source source(
      "enum E<T> {\n"
      "  #[a] A,\n"
      "  B(pub T, u8),\n"
      "  C { x: i32, #[b] pub y: T },\n"
      "  D = 1 << 2,\n"
      "}");
  auto parsed = parse_derive_input(source.tokens);
  ASSERT_TRUE(parsed) << source.describe(parsed.error());
  const DataEnum& data = *parsed->data.as_enum();
  ASSERT_EQ(data.variants.size(), 4u);
  // The comma after `D = 1 << 2` is remembered, as printing back needs it.
  EXPECT_TRUE(data.variants.trailing_punct());
  EXPECT_EQ(data.variants[0].attrs.size(), 1u);
  EXPECT_EQ(data.variants[0].fields.style(), FieldsStyle::Unit);
  EXPECT_EQ(data.variants[1].fields.style(), FieldsStyle::Unnamed);
  EXPECT_EQ(data.variants[2].fields.style(), FieldsStyle::Named);
  EXPECT_EQ(data.variants[2].fields.fields()[1].attrs.size(), 1u);
  ASSERT_TRUE(data.variants[3].discriminant);
  EXPECT_EQ(expr_kind_name(*data.variants[3].discriminant->expr), "binary");
  EXPECT_EQ(source.range(span_of(*parsed)), "1:1-6:2");
  // A variant's span takes in its attribute and stops before the comma: `#` is at column 3 and `A`
  // at column 8.
  EXPECT_EQ(source.range(span_of(data.variants[0])), "2:3-2:9");
  EXPECT_EQ(source.range(span_of(data.variants[2])), "4:3-4:30");
  EXPECT_EQ(source.range(span_of(data.variants[2].fields.fields()[1])), "4:15-4:28");
  EXPECT_EQ(source.range(span_of(data.variants[3])), "5:3-5:13");
  // The span of the fields starts at the parenthesis in column 4, so the name `B` is outside it.
  EXPECT_EQ(source.range(span_of(data.variants[1].fields)), "3:4-3:15");
}

TEST(DeriveInput, UnitAndTupleStructSpansEndAtTheSemicolon) {
  Source source("#[x] pub struct S<T>(T) where T: Copy;");
  auto parsed = parse_derive_input(source.tokens);
  ASSERT_TRUE(parsed);
  // The semicolon is character 38, behind the where clause, so the span has to reach past the
  // fields to end at 39.
  EXPECT_EQ(source.range(span_of(*parsed)), "1:1-1:39");
  EXPECT_EQ(parsed->data.as_struct()->fields.style(), FieldsStyle::Unnamed);
}

TEST(DeriveInput, AnonymousFieldsAreKeptAsTokens) {
  Source source("struct S { _: struct { a: u8 }, _: union { b: u8 } }");
  auto parsed = parse_derive_input(source.tokens);
  ASSERT_TRUE(parsed) << source.describe(parsed.error());
  const Field& first = parsed->data.as_struct()->fields.fields()[0];
  // The nested `struct { ... }` is no ordinary type, so the field holds its raw tokens, and
  // printing gives them back unchanged.
  EXPECT_EQ(type_kind_name(*first.ty), "verbatim");
  EXPECT_TRUE(tokens::tokens_equal(to_token_stream(*parsed), source.tokens, true));
}

TEST(DeriveInput, AVariantsVisibilityIsKeptForPrinting) {
  Source source("enum E { pub A, pub(crate) B(u8) }");
  auto parsed = parse_derive_input(source.tokens);
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(tokens::tokens_equal(to_token_stream(*parsed), source.tokens, true));
  // The visibility counts as part of the variant: the span starts at `pub` in column 10 and not at
  // `A` in column 14.
  EXPECT_EQ(source.range(span_of(parsed->data.as_enum()->variants[0])), "1:10-1:15");
}

}  // namespace
}  // namespace vornell::syntax
