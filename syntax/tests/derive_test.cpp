/*
 * Checks the derive input parser from both sides: declarations it accepts must print back as the
 * tokens they were read from, and those it rejects must give an exact message at an exact
 * position. Both suites are tables of source texts fed to one parameterized test each, so a new
 * case is just a new row.
 */
#include <gtest/gtest.h>

#include <string>

#include "support.hpp"

namespace vornell::syntax {
namespace {

using test::Source;

struct RoundTrip {
  const char* text;
};

class DeriveRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(DeriveRoundTrip, PrintsBackTheInputTokensWithSpans) {
  Source source(GetParam().text);
  auto parsed = parse_derive_input(source.tokens);
  // Stops the test on a parse error, as `*parsed` below needs a value.
  ASSERT_TRUE(parsed) << source.describe(parsed.error());
  tokens::TokenStream printed = to_token_stream(*parsed);
  EXPECT_TRUE(tokens::tokens_equal(printed, source.tokens, true))
      << "printed: " << tokens::to_string(printed) << "\ninput:   " << tokens::to_string(source.tokens);
}

// The rows favour syntax whose details are easily lost in printing: trailing commas, the one in
// `(A,)` that makes it a tuple, and `Vec<Vec<u8>>`, where a joint `>>` closes two argument lists.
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
};

class DeriveFailure : public ::testing::TestWithParam<Failure> {};

TEST_P(DeriveFailure, ReportsTheMessageAtItsToken) {
  Source source(GetParam().text);
  auto parsed = parse_derive_input(source.tokens);
  ASSERT_FALSE(parsed);
  EXPECT_EQ(source.describe(parsed.error()), GetParam().message);
}

// Columns count from 1: in `struct S { a: u8 b: u8 }` the missing comma is noticed at the second
// field's name, column 18. Input that ends too early at the top level has no token to point at and
// shows as 0:0. Between them the rows cover messages with one, two and three alternatives.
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
