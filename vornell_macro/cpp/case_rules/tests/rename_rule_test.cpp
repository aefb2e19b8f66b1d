#include "case_rules/rename_rule.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornell::case_rules {
namespace {

struct FieldCase {
  std::string name;
  std::string pascal;
  std::string camel;
  std::string screaming;
  std::string kebab;
};

TEST(RenameRuleField, EachRuleOnSnakeCaseNames) {
  const std::vector<FieldCase> cases = {
      {"foo_bar", "FooBar", "fooBar", "FOO_BAR", "foo-bar"},
      {"_foo", "Foo", "foo", "_FOO", "-foo"},
      {"foo__bar", "FooBar", "fooBar", "FOO__BAR", "foo--bar"},
      {"foo_", "Foo", "foo", "FOO_", "foo-"},
      {"foo_1bar", "Foo1bar", "foo1bar", "FOO_1BAR", "foo-1bar"},
      {"fooBar", "FooBar", "fooBar", "FOOBAR", "fooBar"},
      {"foo_\xC3\xA9lan", "Foo\xC3\xA9lan", "foo\xC3\xA9lan", "FOO_\xC3\xA9LAN", "foo-\xC3\xA9lan"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RenameRule(RenameRule::PascalCase).apply_to_field(c.name), c.pascal);
    EXPECT_EQ(RenameRule(RenameRule::CamelCase).apply_to_field(c.name), c.camel);
    EXPECT_EQ(RenameRule(RenameRule::ScreamingSnakeCase).apply_to_field(c.name), c.screaming);
    EXPECT_EQ(RenameRule(RenameRule::KebabCase).apply_to_field(c.name), c.kebab);
    for (RenameRule unchanged : {RenameRule::None, RenameRule::Lowercase, RenameRule::SnakeCase}) {
      EXPECT_EQ(unchanged.apply_to_field(c.name), c.name);
    }
  }
}

TEST(RenameRuleField, OnlyUnderscoresGiveAnEmptyPascalAndCamelForm) {
  EXPECT_EQ(RenameRule(RenameRule::PascalCase).apply_to_field("__"), "");
  EXPECT_EQ(RenameRule(RenameRule::CamelCase).apply_to_field("__"), "");
  EXPECT_EQ(RenameRule(RenameRule::CamelCase).apply_to_field(""), "");
}

struct VariantCase {
  std::string name;
  std::string lower;
  std::string camel;
  std::string snake;
  std::string screaming;
  std::string kebab;
};

TEST(RenameRuleVariant, EachRuleOnUpperCamelCaseNames) {
  const std::vector<VariantCase> cases = {
      {"FooBar", "foobar", "fooBar", "foo_bar", "FOO_BAR", "foo-bar"},
      {"IOError", "ioerror", "iOError", "i_o_error", "I_O_ERROR", "i-o-error"},
      {"Foo_Bar", "foo_bar", "foo_Bar", "foo__bar", "FOO__BAR", "foo--bar"},
      {"Foo1Bar", "foo1bar", "foo1Bar", "foo1_bar", "FOO1_BAR", "foo1-bar"},
      {"Foo\xC3\x89tat", "foo\xC3\x89tat", "foo\xC3\x89tat", "foo_\xC3\x89tat", "FOO_\xC3\x89TAT", "foo-\xC3\x89tat"},
      {"A", "a", "a", "a", "A", "a"},
  };
  for (const VariantCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RenameRule(RenameRule::Lowercase).apply_to_variant(c.name), c.lower);
    EXPECT_EQ(RenameRule(RenameRule::CamelCase).apply_to_variant(c.name), c.camel);
    EXPECT_EQ(RenameRule(RenameRule::SnakeCase).apply_to_variant(c.name), c.snake);
    EXPECT_EQ(RenameRule(RenameRule::ScreamingSnakeCase).apply_to_variant(c.name), c.screaming);
    EXPECT_EQ(RenameRule(RenameRule::KebabCase).apply_to_variant(c.name), c.kebab);
    for (RenameRule unchanged : {RenameRule::None, RenameRule::PascalCase}) {
      EXPECT_EQ(unchanged.apply_to_variant(c.name), c.name);
    }
  }
}

TEST(RenameRuleVariant, SnakeCaseSplitsBeforeEveryUppercaseCharacter) {
  const RenameRule snake = RenameRule::SnakeCase;
  // U+2160 ROMAN NUMERAL ONE is upper case only through Other_Uppercase.
  EXPECT_EQ(snake.apply_to_variant("A\xE2\x85\xA0"), "a_\xE2\x85\xA0");
  // U+10400 DESERET CAPITAL LONG I, a four-byte character.
  EXPECT_EQ(snake.apply_to_variant("A\xF0\x90\x90\x80x"), "a_\xF0\x90\x90\x80x");
  // Lower-case and caseless characters start no word.
  EXPECT_EQ(snake.apply_to_variant("\xC3\x89t\xC3\xA9\xE6\x97\xA5"), "\xC3\x89t\xC3\xA9\xE6\x97\xA5");
  // A non-ASCII first character is not lower-cased by camelCase.
  EXPECT_EQ(RenameRule(RenameRule::CamelCase).apply_to_variant("\xC3\x89tat"), "\xC3\x89tat");
}

TEST(RenameRuleVariant, MalformedUtf8IsCopiedByteForByte) {
  const std::string odd = "Ab\xFF\xC3";
  EXPECT_EQ(RenameRule(RenameRule::SnakeCase).apply_to_variant(odd), "ab\xFF\xC3");
}

TEST(RenameRuleParse, AcceptsExactlyTheSixNames) {
  EXPECT_EQ(RenameRule::from_str("lowercase"), RenameRule(RenameRule::Lowercase));
  EXPECT_EQ(RenameRule::from_str("PascalCase"), RenameRule(RenameRule::PascalCase));
  EXPECT_EQ(RenameRule::from_str("camelCase"), RenameRule(RenameRule::CamelCase));
  EXPECT_EQ(RenameRule::from_str("snake_case"), RenameRule(RenameRule::SnakeCase));
  EXPECT_EQ(RenameRule::from_str("SCREAMING_SNAKE_CASE"), RenameRule(RenameRule::ScreamingSnakeCase));
  EXPECT_EQ(RenameRule::from_str("kebab-case"), RenameRule(RenameRule::KebabCase));
  for (const char* refused : {"Snake_Case", "snake-case", "camelcase", "", "None", " snake_case", "snake_case "}) {
    EXPECT_FALSE(RenameRule::from_str(refused).has_value()) << refused;
  }
}

TEST(RenameRuleParse, DefaultIsNone) { EXPECT_EQ(RenameRule(), RenameRule(RenameRule::None)); }

}  // namespace
}  // namespace vornell::case_rules
