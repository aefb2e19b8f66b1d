// The bodies of the FromDeriveInput derive that are short enough to state here exactly. Its
// whole expansions are golden cases (golden/fdi, run by golden_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "fdi_support.hpp"

namespace vornell::fdi_test {
namespace {

// The bodies the generator is specified to give, exactly.
TEST(FdiExactBodyTest, NamedStructWithoutFields) {
  Outcome outcome = derive("struct S {}");
  // Both sides go through canonical(), so only the tokens count, not the line breaks and spacing
  // of the literal.
  EXPECT_EQ(outcome.text(),
            canonical("#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] "
                      "impl ::vornell::FromDeriveInput for S { "
                      "fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result<Self> { "
                      "let mut __errors = ::vornell::Error::accumulator(); __errors.finish()?; "
                      "::vornell::export::Ok(S {}) } }"));
}

TEST(FdiExactBodyTest, NewtypeDelegates) {
  // `post` lands after the closing parenthesis of `Ok(...)`, so a transform receives the whole
  // `W`; an error of the inner read has already left through `?`.
  auto impl = [](const std::string& post) {
    return canonical(
        "#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] "
        "impl ::vornell::FromDeriveInput for W { "
        "fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result<Self> { "
        "::vornell::export::Ok(W(::vornell::FromDeriveInput::from_derive_input(__di)?)) " +
        post + " } }");
  };
  EXPECT_EQ(derive("struct W(Inner);").text(), impl(""));
  EXPECT_EQ(derive("#[vornell(map = f)] struct W(Inner);").text(), impl(".map(f)"));
  // None of these options changes the body of a newtype, which hands the whole input to the inner
  // type.
  EXPECT_EQ(derive("#[vornell(supports(any), attributes(a), forward_attrs, default, from_ident)] struct W(Inner);")
                .text(),
            impl(""));
}

// `T` is the type of a field and gains the `FromMeta` bound after its own `Clone`; `U`, named by
// no field, gains none. After the type name the parameters stand without bounds, and `const N:
// usize` becomes `N`.
TEST(FdiExactBodyTest, HeaderOfTheSpecifiedExample) {
  Outcome outcome = derive(
      "#[vornell(attributes(a))] struct S<'a, T: Clone, U, const N: usize> where U: Copy { t: T, r: &'a str }");
  std::string text = outcome.text();
  std::string header = canonical(
      "impl<'a, T: Clone + ::vornell::FromMeta, U, const N: usize> ::vornell::FromDeriveInput for S<'a, T, U, N> "
      "where U: Copy");
  // The added brace pins the end of the where clause: a predicate after `U: Copy` would break the
  // match.
  EXPECT_NE(text.find(header + " {"), std::string::npos) << text;
}

}  // namespace
}  // namespace vornell::fdi_test
