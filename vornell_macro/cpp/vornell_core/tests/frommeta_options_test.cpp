// What the FromMeta derive reports about the declarations it refuses, with the line:col where
// each problem starts, and the declarations that end the call with a panic.
#include <gtest/gtest.h>

#include <string>

#include "derive_support.hpp"
#include "options/from_meta_options.hpp"

namespace vornell::derive_test {
namespace {

// The derive under test, always with the options type of FromMeta.
Outcome derive(std::string_view source) { return run<options::FromMetaOptions>(source); }

// Rows hold a name, a source and the exact report in order. A container problem hides those of the
// body, while problems of several variants come together, followed by the rule on `word`. That
// rule reports every variant concerned, the first included, and `word = false` counts too,
// reported at its value: column 47, not 40. A variant refused for another reason does not count.
// With a container `default` on an enum, `x` at 34 and the skipped `z` at 85 are reported, but `y`
// has its own default and `w` sits in a skipped variant.
const DiagnosticCase kCases[] = {
    {"union", "union U { a: u8 }", "Unions are not supported @ call site\n"},
    {"outer_keywords_are_unknown",
     "#[vornell(attributes(a), forward_attrs, from_ident)] struct S;",
     "Unknown field: `attributes` @ 1:11\nUnknown field: `forward_attrs` @ 1:26\nUnknown field: `from_ident` @ 1:41\n"},
    {"supports_is_unknown_and_hides_the_body",
     "#[vornell(supports(any))] struct S { #[vornell(bogus)] a: u8 }",
     "Unknown field: `supports` @ 1:11\n"},
    {"container_keywords_are_core_s",
     "#[vornell(default, default, map = f, and_then = g, rename_all = \"Title Case\")] enum E {}",
     "Duplicate field `default` @ 1:20\n"
     "Options `and_then` and `map` are mutually exclusive @ 1:38\n"
     "Unknown literal value `Title Case` @ 1:65\n"},
    {"two_word_variants",
     "enum E { #[vornell(word)] A, #[vornell(word = false)] B }",
     "`#[vornell(word)]` can only be applied to one variant @ 1:20\n"
     "`#[vornell(word)]` can only be applied to one variant @ 1:47\n"},
    {"three_word_variants",
     "enum E { #[vornell(word)] A, B, #[vornell(word)] C, #[vornell(word)] D }",
     "`#[vornell(word)]` can only be applied to one variant @ 1:20\n"
     "`#[vornell(word)]` can only be applied to one variant @ 1:43\n"
     "`#[vornell(word)]` can only be applied to one variant @ 1:63\n"},
    {"one_word_variant", "enum E { #[vornell(word)] A, B }", ""},
    {"raw_variant_keywords",
     "enum E { #[vornell(r#word, r#rename = \"a\")] A, #[vornell(r#skip, word)] B, "
     "#[vornell(rename = \"c\", r#rename = \"d\")] C }",
     "Duplicate field `rename` @ 1:100\n"
     "`#[vornell(word)]` can only be applied to one variant @ 1:20\n"
     "`#[vornell(word)]` can only be applied to one variant @ 1:66\n"},
    {"refused_word_variant_is_not_counted",
     "enum E { #[vornell(word)] A, #[vornell(word)] B(String) }",
     "Unexpected field: `word`. `#[vornell(word)]` can only be applied to a unit variant @ 1:40\n"},
    {"variant_problems_come_together",
     "enum E { #[vornell(bogus)] A, B { #[vornell(x)] a: u8 }, #[vornell(rename = \"a\", rename = \"b\")] C }",
     "Unknown field: `bogus` @ 1:20\nUnknown field: `x` @ 1:45\nDuplicate field `rename` @ 1:82\n"},
    {"variant_problems_before_the_word_rule",
     "enum E { #[vornell(word)] A, #[vornell(word)] B, #[vornell(q)] C }",
     "Unknown field: `q` @ 1:60\n"
     "`#[vornell(word)]` can only be applied to one variant @ 1:20\n"
     "`#[vornell(word)]` can only be applied to one variant @ 1:40\n"},
    {"two_flatten_fields",
     "struct S { #[vornell(flatten)] a: A, #[vornell(flatten)] b: B }",
     "`#[vornell(flatten)]` can only be applied to one field @ 1:22\n"
     "`#[vornell(flatten)]` can only be applied to one field @ 1:48\n"},
    {"flatten_fields_of_variants_are_not_counted",
     "enum E { A { #[vornell(flatten)] a: X, #[vornell(flatten)] b: Y } }", ""},
    // The fields of struct variants would read a container default the enum cannot give them.
    {"container_default_on_variant_fields",
     "#[vornell(default)] enum E { A { x: u8, #[vornell(default)] y: u8, #[vornell(skip)] z: u8 }, "
     "#[vornell(skip)] B { w: u8 }, C(u8), D }",
     "The container `default` of an enum cannot fill the fields of its variants; give this field a `default` "
     "of its own @ 1:34\n"
     "The container `default` of an enum cannot fill the fields of its variants; give this field a `default` "
     "of its own @ 1:85\n"},
    {"container_default_on_an_enum_without_struct_fields", "#[vornell(default, map = f)] enum E { A, B(u8), C {} }",
     ""},
    {"helper_that_is_not_a_list", "#[vornell] struct S;", "panic: Wasn't able to parse: `"},
    {"two_field_tuple_struct", "struct S(u8, u8);", "panic: Multi-field tuples are not supported"},
    {"empty_tuple_struct", "struct S();", "panic: Multi-field tuples are not supported"},
    {"two_field_tuple_variant", "enum E { A, B(u8, u8) }", "panic: Match arms aren't supported for tuple variants yet"},
    {"empty_tuple_variant", "enum E { A() }", "panic: Match arms aren't supported for tuple variants yet"},
    {"skipped_tuple_variants", "enum E { #[vornell(skip)] A(), #[vornell(skip)] B(u8, u8) }", ""},
};

// Gives the rows a suite name; it needs no set-up, as each test runs the derive afresh on its own
// source.
class FromMetaDiagnosticsTest : public ::testing::TestWithParam<DiagnosticCase> {};

// Compares here instead of through a shared helper, because one kind of row states only the
// beginning of its message.
TEST_P(FromMetaDiagnosticsTest, ReportsAsExpected) {
  const DiagnosticCase& c = GetParam();
  // Brings the outcome into the form of the table, be it diagnostics or a panic, so that one
  // string comparison covers both.
  std::string got = summary(derive(c.source));
  // Copied into a std::string for the prefix and suffix tests and for its length.
  std::string expected = c.expected;
  // The debug text of the refused helper attribute is the syntax layer's to word.
  if (expected.ends_with("`") && expected.starts_with("panic: ")) got = got.substr(0, expected.size());
  // A row that starts with `panic: ` and ends in a backtick is a prefix: `got` has been cut to its
  // length, so whatever follows the backtick is not compared. If `got` is shorter than that, it
  // stays whole and the comparison fails. All other rows must match to the last character, final
  // newline included.
  EXPECT_EQ(got, expected) << c.source;
}

// The row's name becomes the last part of the test's name, so one row can be run by itself with a
// filter. gtest refuses duplicates, and characters other than letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FromMetaDiagnosticsTest, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace vornell::derive_test
