// The options of the variants of an enum read through the container record, as the FromMeta
// derive reads them: names, `skip`, `word`, inheritance and which problems are reported.
#include <gtest/gtest.h>

#include <string>

#include "fdi_support.hpp"
#include "options/core.hpp"
#include "options/parse_attribute.hpp"
#include "options/parse_data.hpp"

namespace vornell::options {
namespace {

struct Read {
  fdi_test::Parsed parsed;
  Result<Core> core;
};

Read read(const char* source) {
  fdi_test::Parsed parsed = fdi_test::parse(source);
  Result<Core> core = Core::start(*parsed.input);
  if (core) core = parse_attributes(std::move(core).value(), parsed.input->attrs);
  if (core) core = parse_body(std::move(core).value(), parsed.input->data);
  return Read{std::move(parsed), std::move(core)};
}

// "message @ line:col" per problem, in order.
std::string problems(Read& r) {
  if (r.core) return "";
  std::string out;
  for (Error& leaf : std::move(r.core).error().into_vec()) {
    out += leaf.to_string() + " @ " + fdi_test::position(*r.parsed.map, leaf.span()) + "\n";
  }
  return out;
}

const InputVariant& variant(const Read& r, std::size_t index) { return r.core->data.as_enum()->at(index); }

TEST(OptionsInputVariantTest, NamesComeFromRenameOrTheContainerRule) {
  Read snake = read("enum E { HelloWorld, #[vornell(rename = \"Custom\")] Other }");
  ASSERT_TRUE(snake.core) << problems(snake);
  EXPECT_EQ(*variant(snake, 0).attr_name, "hello_world");
  EXPECT_EQ(*variant(snake, 1).attr_name, "Custom");
  Read kebab = read("#[vornell(rename_all = \"kebab-case\")] enum E { HelloWorld, #[vornell(rename = \"Custom\")] B }");
  ASSERT_TRUE(kebab.core) << problems(kebab);
  EXPECT_EQ(*variant(kebab, 0).attr_name, "hello-world");
  EXPECT_EQ(*variant(kebab, 1).attr_name, "Custom");
}

TEST(OptionsInputVariantTest, WordAndSkipAreKeptWithTheirValues) {
  Read r = read("enum E { #[vornell(word)] A, #[vornell(word = false, skip = false)] B, C }");
  ASSERT_TRUE(r.core) << problems(r);
  ASSERT_TRUE(variant(r, 0).word);
  EXPECT_TRUE(variant(r, 0).word->value());
  EXPECT_EQ(fdi_test::position(*r.parsed.map, variant(r, 0).word->span()), "1:20");
  EXPECT_FALSE(variant(r, 1).word->value());
  ASSERT_TRUE(variant(r, 1).skip);
  EXPECT_FALSE(*variant(r, 1).skip);
  EXPECT_FALSE(variant(r, 2).word);
}

TEST(OptionsInputVariantTest, ContainerOptionsReachTheVariantsAndTheirFields) {
  Read r = read("#[vornell(allow_unknown_fields, default)] enum E { A { x: u8 }, B }");
  ASSERT_TRUE(r.core) << problems(r);
  EXPECT_TRUE(*variant(r, 0).allow_unknown_fields);
  EXPECT_TRUE(variant(r, 0).fields.fields.at(0).default_value->is_inherit());
  codegen::Variant converted = variant(r, 1).as_codegen_variant(r.core->ident);
  EXPECT_EQ(converted.input, &variant(r, 1));
  EXPECT_TRUE(converted.input->allows_unknown_fields());
  EXPECT_EQ(converted.attr_name, "b");
  EXPECT_EQ(converted.enum_ident->text(), "E");
  Read plain = read("enum E { A }");
  EXPECT_FALSE(*variant(plain, 0).allow_unknown_fields);
}

struct ProblemCase {
  const char* source;
  const char* expected;
};

TEST(OptionsInputVariantTest, Problems) {
  const ProblemCase cases[] = {
      {"enum E { #[vornell(word)] V(bool), #[vornell(word)] W(), #[vornell(word)] X {} }",
       "Unexpected field: `word`. `#[vornell(word)]` can only be applied to a unit variant @ 1:20\n"
       "Unexpected field: `word`. `#[vornell(word)]` can only be applied to a unit variant @ 1:46\n"
       "Unexpected field: `word`. `#[vornell(word)]` can only be applied to a unit variant @ 1:68\n"},
      {"enum E { #[vornell(word, word)] V(bool) }",
       "Unexpected field: `word`. `#[vornell(word)]` can only be applied to a unit variant @ 1:20\n"
       "Unexpected field: `word`. `#[vornell(word)]` can only be applied to a unit variant @ 1:26\n"},
      {"enum E { #[vornell(word, word)] V }", "Duplicate field `word` @ 1:26\n"},
      {"enum E { #[vornell(word = \"x\")] V(u8) }",
       "Unexpected field: `word`. `#[vornell(word)]` can only be applied to a unit variant @ 1:20\n"},
      {"enum E { #[vornell(rename = \"a\")] #[vornell(rename = \"b\")] V }", "Duplicate field `rename` @ 1:45\n"},
      {"enum E { #[vornell(skip = false, skip)] V }", "Duplicate field `skip` @ 1:34\n"},
      {"enum E { #[vornell(bogus)] V, #[vornell(a::b)] W }",
       "Unknown field: `bogus` @ 1:20\nUnknown field: `a::b` @ 1:41\n"},
      {"enum E { V { #[vornell(x)] a: bool, #[vornell(y)] b: bool } }", "Unknown field: `x` @ 1:24\n"},
      {"enum E { #[vornell(z)] V { #[vornell(x)] a: bool } }", "Unknown field: `z` @ 1:20\n"},
  };
  for (const ProblemCase& c : cases) {
    Read r = read(c.source);
    EXPECT_EQ(problems(r), c.expected) << c.source;
  }
}

}  // namespace
}  // namespace vornell::options
