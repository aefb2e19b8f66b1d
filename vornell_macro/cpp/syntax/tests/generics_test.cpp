// Generic parameters, bounds, where clauses and their placement, and the split of generics for
// an impl header.
#include <gtest/gtest.h>

#include <string>

#include "support.hpp"

namespace vornell::syntax {
namespace {

using test::Source;

std::optional<DeriveInput> parse_decl(const Source& source) {
  auto parsed = parse_derive_input(source.tokens);
  EXPECT_TRUE(parsed) << (parsed ? "" : source.describe(parsed.error()));
  if (!parsed) return std::nullopt;
  return std::move(*parsed);
}

TEST(Generics, ParametersOfEveryKindWithAttributesBoundsAndDefaults) {
  Source source(
      "struct S<#[a] 'a: 'b + 'c, 'b, #[b] T: ?Sized + Clone + 'a = Vec<u8>, U, const N: usize = 3, "
      "const M: u8 = { 1 + 2 },>(T);");
  std::optional<DeriveInput> parsed = parse_decl(source);
  ASSERT_TRUE(parsed);
  const DeriveInput& input = *parsed;
  const Generics& g = input.generics;
  EXPECT_EQ(g.lifetime_count(), 2u);
  EXPECT_EQ(g.type_count(), 2u);
  EXPECT_EQ(g.const_count(), 2u);
  EXPECT_TRUE(g.params.trailing_punct());
  const auto& lt = *g.params[0].get<LifetimeParam>();
  EXPECT_EQ(lt.attrs.size(), 1u);
  EXPECT_EQ(lt.bounds.size(), 2u);
  const auto& t = *g.params[2].get<TypeParam>();
  EXPECT_EQ(t.bounds.size(), 3u);
  EXPECT_EQ(t.bounds[0].get<TraitBound>()->modifier, TraitBoundModifier::Maybe);
  EXPECT_NE(t.bounds[2].get<Lifetime>(), nullptr);
  EXPECT_EQ(to_text(*t.default_type), "Vec < u8 >");
  EXPECT_EQ(to_text(*g.params[4].get<ConstParam>()->default_value), "3");
  EXPECT_EQ(source.range(span_of(g)), "1:9-1:119");
  EXPECT_EQ(source.range(span_of(g.params[2])), "1:32-1:69");
}

TEST(Generics, WhereClausePlacement) {
  struct Case {
    const char* text;
    std::size_t predicates;
  };
  const Case cases[] = {
      {"struct S<T> where T: Clone { t: T }", 1},
      {"struct S<T>(T) where T: Clone, for<'a> &'a T: Into<u8>;", 2},
      {"struct S<T> where T: Copy;", 1},
      {"enum E<'a, T> where 'a: 'static, T: 'a, { A(&'a T) }", 2},
      {"union U<T: Copy> where T: Clone { a: T }", 1},
      {"struct S<T> where { t: T }", 0},
  };
  for (const Case& c : cases) {
    Source source(c.text);
    std::optional<DeriveInput> parsed = parse_decl(source);
  ASSERT_TRUE(parsed);
  const DeriveInput& input = *parsed;
    ASSERT_TRUE(input.generics.where_clause) << c.text;
    EXPECT_EQ(input.generics.where_clause->predicates.size(), c.predicates) << c.text;
    EXPECT_TRUE(tokens::tokens_equal(to_token_stream(input), source.tokens, true)) << to_text(input);
  }
}

TEST(Generics, WherePredicateKinds) {
  Source source("struct S<'a, T> where 'a: 'b + 'c, for<'x> F: Fn(&'x T) -> &'x T, T::Item: Clone + ?Sized, {}");
  std::optional<DeriveInput> parsed = parse_decl(source);
  ASSERT_TRUE(parsed);
  const DeriveInput& input = *parsed;
  const auto& preds = input.generics.where_clause->predicates;
  ASSERT_EQ(preds.size(), 3u);
  EXPECT_EQ(preds[0].get<PredicateLifetime>()->bounds.size(), 2u);
  const auto& hr = *preds[1].get<PredicateType>();
  ASSERT_TRUE(hr.lifetimes);
  EXPECT_EQ(hr.lifetimes->lifetimes.size(), 1u);
  EXPECT_EQ(source.range(span_of(preds[1])), "1:36-1:65");
  EXPECT_EQ(to_text(preds[2]), "T :: Item : Clone + ? Sized");
}

TEST(Generics, Failures) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"struct S<3>;", "expected one of: lifetime, identifier, `const` at 1:10"},
      {"struct S<T U>;", "expected `,` at 1:12"},
      {"struct S<T>(T) where T: Clone { }", "expected `;` at 1:31"},
      {"struct S<T> where T Clone {}", "expected `:` at 1:21"},
      {"struct S where <T> T: X {}", "generic parameters on `where` clauses are reserved for future use at 1:16"},
      {"struct S<T> where T: Clone [T];", "expected curly braces or `;` at 1:28"},
      {"struct S<T> { pub }", "unexpected end of input, expected identifier at 1:19"},
      {"struct S<const N>;", "expected `:` at 1:17"},
  };
  for (const Case& c : cases) {
    Source source(c.text);
    auto parsed = parse_derive_input(source.tokens);
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_EQ(source.describe(parsed.error()), c.message) << c.text;
  }
}

struct Split {
  const char* decl;
  const char* impl_generics;
  const char* type_generics;
  const char* where_clause;
  friend void PrintTo(const Split& c, std::ostream* os) { *os << c.decl; }
};

class SplitForImpl : public ::testing::TestWithParam<Split> {};

TEST_P(SplitForImpl, ImplGenericsWithoutDefaultsTypeGenericsByName) {
  Source source(GetParam().decl);
  std::optional<DeriveInput> parsed = parse_decl(source);
  ASSERT_TRUE(parsed);
  const DeriveInput& input = *parsed;
  SplitGenerics split = split_for_impl(input.generics);
  // Compared as text lexed again: the tokens keep the spacing they had in the input.
  EXPECT_EQ(test::canonical(tokens::to_string(split.impl_generics)), test::canonical(GetParam().impl_generics));
  EXPECT_EQ(test::canonical(tokens::to_string(split.type_generics)), test::canonical(GetParam().type_generics));
  EXPECT_EQ(test::canonical(tokens::to_string(split.where_clause)), test::canonical(GetParam().where_clause));
}

INSTANTIATE_TEST_SUITE_P(
    Generics, SplitForImpl,
    ::testing::Values(
        Split{"struct S;", "", "", ""},
        Split{"struct S<'a, T: Clone, U, const N: usize> where U: Copy { t: T }",
              "<'a, T: Clone, U, const N: usize>", "<'a, T, U, N>", "where U: Copy"},
        Split{"struct S<T = u8, const N: usize = 3>(T);", "<T, const N: usize>", "<T, N>", ""},
        Split{"struct S<T, 'a: 'b, 'b>(T);", "<'a: 'b, 'b, T, >", "<'a, 'b, T, >", ""},
        Split{"struct S<#[cfg(x)] T: ?Sized,>(T) where;", "<#[cfg(x)] T: ?Sized,>", "<T,>", ""},
        Split{"struct S<T:>(T);", "<T>", "<T>", ""}));

TEST(SplitForImpl, SpansOfTheInputAreKept) {
  Source source("struct S<T: Clone> where T: Copy { t: T }");
  std::optional<DeriveInput> parsed = parse_decl(source);
  ASSERT_TRUE(parsed);
  const DeriveInput& input = *parsed;
  SplitGenerics split = split_for_impl(input.generics);
  std::vector<tokens::TokenTree> impl(split.impl_generics.begin(), split.impl_generics.end());
  ASSERT_EQ(impl.size(), 5u);
  EXPECT_EQ(source.start(impl[1].span()), "1:10");
  EXPECT_EQ(source.start(impl[3].span()), "1:13");
  EXPECT_EQ(source.start((*split.where_clause.begin()).span()), "1:20");
}

TEST(SplitForImpl, AnAddedBoundFollowsTheWrittenOnes) {
  Source source("struct S<T: Clone, U>(T, U);");
  std::optional<DeriveInput> parsed = parse_decl(source);
  ASSERT_TRUE(parsed);
  const DeriveInput& input = *parsed;
  Generics generics = input.generics;
  TraitBound bound;
  bound.path = *parse_lit_str(Lit::new_str("::vornell::FromMeta"), parse_path);
  auto& t = *generics.params[0].get<TypeParam>();
  t.bounds.push(TypeParamBound{bound});
  auto& u = *generics.params[1].get<TypeParam>();
  u.bounds.push(TypeParamBound{bound});
  EXPECT_EQ(tokens::to_string(split_for_impl(generics).impl_generics),
            test::canonical("<T: Clone + ::vornell::FromMeta, U: ::vornell::FromMeta>"));
}

}  // namespace
}  // namespace vornell::syntax
