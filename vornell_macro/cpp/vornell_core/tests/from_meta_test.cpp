/*
 * Checks how Rust meta items convert into values, on small inputs written out in the tests. Text
 * goes through `meta` into a syntax tree, `FromMeta<T>::from_meta` turns that into a Result, and
 * the test reads either the value or the error's message and span. Missing items are tested
 * through `from_none`, default-built values through their call-site spans. `Listed` brings its own
 * FromMeta specialization to show how a custom list reader is reached through the inherited
 * dispatch.
 */
#include "from_meta.hpp"

#include <gtest/gtest.h>

#include "support/parse.hpp"
#include "util/flag.hpp"
#include "util/spanned_value.hpp"
#include "vornell/syntax/attr.hpp"

namespace vornell {
namespace {

// Takes the bare item, such as `x(a, b)`, without the `#[...]` of an attribute around it.
syntax::Meta meta(std::string_view text) {
  return test::parse_text(text, [](syntax::ParseStream& input) { return syntax::parse_meta(input); });
}

TEST(RenameRuleFromMeta, ReadsTheRuleFromAString) {
  Result<RenameRule> rule = FromMeta<RenameRule>::from_meta(meta(R"(rename_all = "camelCase")"));
  ASSERT_TRUE(rule.is_ok());
  EXPECT_EQ(*rule, RenameRule(RenameRule::CamelCase));
  EXPECT_EQ(*FromMeta<RenameRule>::from_meta(meta(R"(rename_all = "SCREAMING_SNAKE_CASE")")),
            RenameRule(RenameRule::ScreamingSnakeCase));
}

TEST(RenameRuleFromMeta, RefusesEverythingElseWithTheProvidedErrors) {
  struct Case {
    const char* meta;
    const char* message;
  };
  // The rows go from strings that name no rule, through the word and list forms, to values that
  // are not strings. The message quotes a refused string as it was written.
  for (const Case& c : {Case{R"(rename_all = "None")", "Unknown literal value `None`"},
                        Case{R"(rename_all = "snake-case")", "Unknown literal value `snake-case`"},
                        Case{"rename_all", "Unexpected meta-item format `word`"},
                        Case{"rename_all(snake_case)", "Unexpected meta-item format `list`"},
                        Case{"rename_all = 'c'", "Unexpected type `char`"},
                        Case{"rename_all = true", "Unexpected type `bool`"},
                        Case{"rename_all = 1", "Unexpected type `int`"},
                        Case{"rename_all = snake_case", "Unexpected type `path`"}}) {
    SCOPED_TRACE(c.meta);
    Result<RenameRule> rule = FromMeta<RenameRule>::from_meta(meta(c.meta));
    // A failed ASSERT leaves the whole test, so the rows after it do not run.
    ASSERT_FALSE(rule.is_ok());
    EXPECT_EQ(rule.error().to_string(), c.message);
    EXPECT_TRUE(rule.error().has_span());
  }
}

TEST(FromMetaNone, OnlyOptionalValuesAndFlagsHaveOne) {
  EXPECT_FALSE(FromMeta<bool>::from_none().has_value());
  EXPECT_FALSE(FromMeta<std::string>::from_none().has_value());
  // The outer optional says whether the type has a value for a missing item, the inner one is that
  // value: here present, and empty.
  std::optional<std::optional<bool>> optional = FromMeta<std::optional<bool>>::from_none();
  ASSERT_TRUE(optional.has_value());
  EXPECT_FALSE(optional->has_value());
  std::optional<util::Flag> flag = FromMeta<util::Flag>::from_none();
  ASSERT_TRUE(flag.has_value());
  EXPECT_FALSE(flag->is_present());
}

TEST(SmallValues, DefaultsSitAtTheCallSite) {
  const util::Flag flag;
  EXPECT_FALSE(flag.is_present());
  EXPECT_TRUE(flag.span().is_call_site());
  const util::SpannedValue<bool> spanned;
  EXPECT_FALSE(spanned.value());
  EXPECT_TRUE(spanned.span().is_call_site());
  EXPECT_TRUE(util::span_of_tokens(tokens::TokenStream()).is_call_site());
}

// A type whose only form is a list, to see the span a SpannedValue takes from one.
struct Listed {
  std::size_t count = 0;
};

}  // namespace

// An explicit specialization must stand in a namespace that encloses the primary template, so the
// unnamed namespace is closed before it and opened again after it.
template <>
struct FromMeta<Listed> : FromMetaProvided<Listed> {
  // The specialization defines no `from_meta`; callers get the one of FromMetaProvided, which is
  // given `Listed` as its parameter and so can find this function.
  static Result<Listed> from_list(const std::vector<ast::NestedMeta>& items) { return Listed{items.size()}; }
};

namespace {

TEST(SpannedValue, ListValueSpansTheTokensInsideTheDelimiters) {
  const syntax::Meta item = meta("x(a, b)");
  Result<util::SpannedValue<Listed>> value = FromMeta<util::SpannedValue<Listed>>::from_meta(item);
  ASSERT_TRUE(value.is_ok());
  EXPECT_EQ(value->value().count, 2u);
  // The span covers `a, b`, not the whole `x(a, b)`. With `x()` there are no tokens to cover, and
  // the span falls back to the call site.
  EXPECT_EQ(value->span(), util::span_of_tokens(item.as_list()->tokens));
  Result<util::SpannedValue<Listed>> empty = FromMeta<util::SpannedValue<Listed>>::from_meta(meta("x()"));
  ASSERT_TRUE(empty.is_ok());
  EXPECT_TRUE(empty->span().is_call_site());
}

TEST(FromMetaProvided, OverridesAreReachedThroughTheProvidedDispatch) {
  // Square brackets make a list just as parentheses do.
  Result<Listed> listed = FromMeta<Listed>::from_meta(meta("x[a, b, c]"));
  ASSERT_TRUE(listed.is_ok());
  EXPECT_EQ(listed->count, 3u);
  Result<Listed> word = FromMeta<Listed>::from_meta(meta("x"));
  ASSERT_FALSE(word.is_ok());
  EXPECT_EQ(word.error().to_string(), "Unexpected meta-item format `word`");
}

}  // namespace
}  // namespace vornell
