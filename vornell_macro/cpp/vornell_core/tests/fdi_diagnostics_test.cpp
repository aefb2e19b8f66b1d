// What the FromDeriveInput derive reports about declarations it refuses: every message, in
// order, with the line:col where it starts.
#include <gtest/gtest.h>

#include <string>

#include "fdi_support.hpp"

namespace vornell::fdi_test {
namespace {

// One declaration and the compile errors it must give. The members are pointers to string
// literals, which live as long as the program, so the copies that the test framework makes of a
// row stay valid.
struct DiagnosticCase {
  // Becomes the last part of the test's name, so it must be unique within the table and consist of
  // letters, digits and underscores.
  const char* name;
  // Lines and columns count from 1. `#[vornell(` takes ten columns, so the first item of an
  // attribute at the start of the source is at 1:11; in `default, default = "f"` the second item
  // is nine columns further, at 1:20. A field attribute indented by four spaces on the second line
  // has its first item at 2:15.
  const char* source;
  // "message @ line:col" per compile error, in order; empty when the declaration is accepted.
  const char* expected;
};

// The rows also pin which problems hide others. A union is refused before its attributes are read,
// and a container error keeps the fields from being read. Field errors do not hide the rule about
// the whole body: in fields_in_order_then_body_rule the unknown keywords at 3:15 and 5:15 come
// first, then the two `flatten` items at 2:15 and 4:15. A conflict is placed at the later item, so
// `map = f, and_then = g` is reported at 1:20. A refused value does not count as a first use:
// `default = 1, default` gives the type error alone, without a duplicate.
const DiagnosticCase kDiagnosticCases[] = {
    {"unknown_container_keyword",
     "#[vornell(defualt)] struct S { a: bool }",
     "Unknown field: `defualt` @ 1:11\n"},
    {"keyword_with_leading_colons",
     "#[vornell(::default)] struct S;",
     "Unknown field: `default` @ 1:11\n"},
    {"from_ident_value_is_not_read",
     "#[vornell(from_ident(whatever, 1), attributes(a))] struct S;",
     ""},
    {"unknown_container_path",
     "#[vornell(a::b = 1)] struct S;",
     "Unknown field: `a::b` @ 1:11\n"},
    {"duplicate_default",
     "#[vornell(default, default = \"f\")] struct S;",
     "Duplicate field `default` @ 1:20\n"},
    {"default_bad_value_then_default",
     "#[vornell(default = 1, default)] struct S;",
     "Unexpected type `int` @ 1:21\n"},
    {"default_list",
     "#[vornell(default(a))] struct S;",
     "Unexpected meta-item format `list` @ 1:11\n"},
    {"default_not_a_path",
     "#[vornell(default = \"a b\")] struct S;",
     "Unknown literal value `a b` @ 1:21\n"},
    {"duplicate_map",
     "#[vornell(map = \"f\", map = \"g\")] struct S;",
     "Duplicate field `map` @ 1:22\n"},
    {"duplicate_and_then",
     "#[vornell(and_then = f, and_then = g)] struct S;",
     "Duplicate field `and_then` @ 1:25\n"},
    {"map_then_and_then",
     "#[vornell(map = f, and_then = g)] struct S;",
     "Options `and_then` and `map` are mutually exclusive @ 1:20\n"},
    {"and_then_then_map",
     "#[vornell(and_then = g, map = f)] struct S;",
     "Options `map` and `and_then` are mutually exclusive @ 1:25\n"},
    {"map_not_a_path",
     "#[vornell(map = \"not a path\")] struct S;",
     "Unknown literal value `not a path` @ 1:17\n"},
    {"rename_all_unknown_rule",
     "#[vornell(rename_all = \"Title Case\")] struct S;",
     "Unknown literal value `Title Case` @ 1:24\n"},
    {"bound_unparsable",
     "#[vornell(bound = \"T Clone\")] struct S;",
     "Unknown literal value `where T Clone` @ 1:19\n"},
    {"duplicate_allow_unknown_fields",
     "#[vornell(allow_unknown_fields, allow_unknown_fields = false)] struct S;",
     "Duplicate field `allow_unknown_fields` @ 1:33\n"},
    {"from_ident_then_default",
     "#[vornell(from_ident, default)] struct S;",
     "Duplicate field `default` @ 1:23\n"},
    {"attributes_non_word",
     "#[vornell(attributes(a, 1))] struct S;",
     "Unexpected type `non-word` @ 1:25\n"},
    {"forward_attrs_value",
     "#[vornell(forward_attrs = true)] struct S;",
     "Unexpected type `bool` @ 1:27\n"},
    {"problems_of_two_attributes_in_order",
     "#[vornell(x, default = 1)] #[vornell(y)] struct S;",
     "Unknown field: `x` @ 1:11\nUnexpected type `int` @ 1:24\nUnknown field: `y` @ 1:38\n"},
    {"list_that_does_not_split",
     "#[vornell(a b)] #[vornell(q)] struct S;",
     "expected `,` @ 1:13\nUnknown field: `q` @ 1:27\n"},
    {"trailing_comma",
     "#[vornell(bogus,)] #[vornell()] struct S;",
     "Unknown field: `bogus` @ 1:11\n"},
    {"container_error_hides_body_errors",
     "#[vornell(bogus)] struct S { #[vornell(bad)] a: bool, b: (u8,) }",
     "Unknown field: `bogus` @ 1:11\n"},
    {"supports_unknown_word",
     "#[vornell(supports(newtype))] struct S;",
     "Unknown literal value `newtype` @ 1:20\n"},
    {"supports_stops_at_first_problem",
     "#[vornell(supports(foo, \"x\", bar))] struct S;",
     "Unknown literal value `foo` @ 1:20\n"},
    {"supports_list_item",
     "#[vornell(supports(struct_named(x)))] struct S;",
     "Unexpected meta-item format `non-word` @ 1:20\n"},
    {"supports_literal_item",
     "#[vornell(supports(any, \"struct_named\"))] struct S;",
     "Unexpected meta-item format `non-word` @ 1:25\n"},
    {"supports_bare_prefix",
     "#[vornell(supports(struct_))] struct S;",
     "Unknown literal value `struct_` @ 1:20\n"},
    {"supports_mixed_prefixes",
     "#[vornell(supports(enum_struct_named))] struct S;",
     "Unknown literal value `enum_struct_named` @ 1:20\n"},
    {"supports_word",
     "#[vornell(supports)] struct S;",
     "Unexpected meta-item format `word` @ 1:11\n"},
    {"supports_string",
     "#[vornell(supports = \"any\")] struct S;",
     "Unexpected type `string` @ 1:22\n"},
    {"supports_unknown_after_prefix",
     "#[vornell(supports(struct_named, enum_bogus))] struct S;",
     "Unknown literal value `enum_bogus` @ 1:34\n"},
    {"duplicate_rename",
     "struct S {\n    #[vornell(rename = \"a\", rename = \"b\")]\n    a: A,\n}",
     "Duplicate field `rename` @ 2:29\n"},
    {"duplicate_rename_over_two_attributes",
     "struct S {\n    #[vornell(rename = \"a\")] #[vornell(rename = \"b\")]\n    a: A,\n}",
     "Duplicate field `rename` @ 2:40\n"},
    {"duplicate_field_default",
     "struct S {\n    #[vornell(default, default = \"f\")]\n    a: A,\n}",
     "Duplicate field `default` @ 2:24\n"},
    {"duplicate_with",
     "struct S {\n    #[vornell(with = f, with = g)]\n    a: A,\n}",
     "Duplicate field `with` @ 2:25\n"},
    {"duplicate_skip",
     "struct S {\n    #[vornell(skip = false, skip)]\n    a: A,\n}",
     "Duplicate field `skip` @ 2:29\n"},
    {"duplicate_multiple",
     "struct S {\n    #[vornell(multiple, multiple)]\n    a: A,\n}",
     "Duplicate field `multiple` @ 2:25\n"},
    {"duplicate_flatten",
     "struct S {\n    #[vornell(flatten, flatten)]\n    a: A,\n}",
     "Duplicate field `flatten` @ 2:24\n"},
    {"duplicate_field_map",
     "struct S {\n    #[vornell(map = f, map = g)]\n    a: A,\n}",
     "Duplicate field `map` @ 2:24\n"},
    {"field_map_then_and_then",
     "struct S {\n    #[vornell(map = f, and_then = g)]\n    a: A,\n}",
     "Options `and_then` and `map` are mutually exclusive @ 2:24\n"},
    {"unknown_field_keyword",
     "struct S {\n    #[vornell(renam = \"x\")]\n    a: A,\n}",
     "Unknown field: `renam` @ 2:15\n"},
    {"skip_from_other_string",
     "struct S {\n    #[vornell(skip = \"yes\")]\n    a: A,\n}",
     "Unknown literal value `yes` @ 2:22\n"},
    {"with_integer",
     "struct S {\n    #[vornell(with = 5)]\n    a: A,\n}",
     "Unexpected type `int` @ 2:22\n"},
    {"with_unary",
     "struct S {\n    #[vornell(with = -f)]\n    a: A,\n}",
     "Unexpected type `unary` @ 2:22\n"},
    {"rename_word",
     "struct S {\n    #[vornell(rename)]\n    a: A,\n}",
     "Unexpected meta-item format `word` @ 2:15\n"},
    {"flatten_with_value",
     "struct S {\n    #[vornell(flatten = true)]\n    a: A,\n}",
     "Unexpected type `bool` @ 2:25\n"},
    {"flatten_list",
     "struct S {\n    #[vornell(flatten())]\n    a: A,\n}",
     "Unexpected meta-item format `list` @ 2:15\n"},
    {"flatten_then_rename",
     "struct S {\n    #[vornell(flatten, rename = \"x\")]\n    a: A,\n}",
     "`flatten` and `rename` cannot be used together @ 2:24\n"},
    {"rename_then_flatten",
     "struct S {\n    #[vornell(rename = \"x\", flatten)]\n    a: A,\n}",
     "`flatten` and `rename` cannot be used together @ 2:29\n"},
    {"flatten_then_with",
     "struct S {\n    #[vornell(flatten, with = f)]\n    a: A,\n}",
     "`flatten` and `with` cannot be used together @ 2:24\n"},
    {"flatten_then_skip",
     "struct S {\n    #[vornell(flatten, skip)]\n    a: A,\n}",
     "`flatten` and `skip` cannot be used together @ 2:24\n"},
    {"flatten_then_multiple",
     "struct S {\n    #[vornell(flatten, multiple = true)]\n    a: A,\n}",
     "`flatten` and `multiple` cannot be used together @ 2:24\n"},
    {"four_conflicts_at_flatten",
     "struct S {\n    #[vornell(multiple, rename = \"x\", with = f, skip, flatten)]\n    a: A,\n}",
     "`flatten` and `multiple` cannot be used together @ 2:55\n`flatten` and `rename` cannot be used together @ 2:55\n`flatten` and `with` cannot be used together @ 2:55\n`flatten` and `skip` cannot be used together @ 2:55\n"},
    {"compatible_with_flatten",
     "struct S {\n    #[vornell(flatten, skip = false, multiple = false, default, map = f)]\n    a: A,\n}",
     ""},
    {"field_items_all_reported",
     "struct S {\n    #[vornell(x, rename = 1)] #[vornell(y)]\n    a: A,\n}",
     "Unknown field: `x` @ 2:15\nUnexpected type `int` @ 2:27\nUnknown field: `y` @ 2:41\n"},
    {"fields_in_order_then_body_rule",
     "struct S {\n    #[vornell(flatten)] a: A,\n    #[vornell(x)] b: B,\n    #[vornell(flatten)] c: C,\n    #[vornell(y)] d: D,\n}",
     "Unknown field: `x` @ 3:15\nUnknown field: `y` @ 5:15\n`#[vornell(flatten)]` can only be applied to one field @ 2:15\n`#[vornell(flatten)]` can only be applied to one field @ 4:15\n"},
    {"three_flatten_fields",
     "struct S {\n    #[vornell(flatten)] a: A,\n    #[vornell(flatten)] b: B,\n    #[vornell(flatten)] c: C,\n}",
     "`#[vornell(flatten)]` can only be applied to one field @ 2:15\n`#[vornell(flatten)]` can only be applied to one field @ 3:15\n`#[vornell(flatten)]` can only be applied to one field @ 4:15\n"},
    {"tuple_fields_read_as_fields",
     "struct S(#[vornell(bogus)] u8);",
     "Unknown field: `bogus` @ 1:20\n"},
    {"receivers_are_not_read",
     "struct S {\n    #[vornell(rename = \"y\")] vis: V,\n    #[vornell(bogus)] ident: I,\n    #[vornell(x = 1)] generics: G,\n    #[vornell(y)] data: D,\n}",
     ""},
    {"ty_is_an_ordinary_field",
     "struct S {\n    #[vornell(bogus)] ty: u8,\n}",
     "Unknown field: `bogus` @ 2:15\n"},
    {"raw_receiver_name_is_ordinary",
     "struct S {\n    #[vornell(bogus)] r#vis: u8,\n}",
     "Unknown field: `bogus` @ 2:15\n"},
    {"attrs_suggestion",
     "struct S {\n    #[vornell(wth = f)] attrs: Vec<Attribute>,\n}",
     "Unknown field: `wth`. Did you mean `with`? @ 2:15\n"},
    {"attrs_no_suggestion",
     "struct S {\n    #[vornell(skip)] attrs: Vec<Attribute>,\n}",
     "Unknown field: `skip` @ 2:15\n"},
    {"attrs_duplicate_with",
     "struct S {\n    #[vornell(with = f, with = g)] attrs: Vec<Attribute>,\n}",
     "Duplicate field `with` @ 2:25\n"},
    {"attrs_bad_with",
     "struct S {\n    #[vornell(with = \"a b\")] attrs: Vec<Attribute>,\n}",
     "Unknown literal value `a b` @ 2:22\n"},
    {"enum_variants_refused",
     "enum E {\n    A,\n    #[vornell(bogus = )] B(u8),\n    C { x: u8 },\n}",
     "Unexpected meta-item format `enum variant` @ 2:5\nUnexpected meta-item format `enum variant` @ 3:5\nUnexpected meta-item format `enum variant` @ 4:5\n"},
    {"raw_keywords_are_the_keywords",
     "#[vornell(r#attributes(a), r#forward_attrs(doc))]\n#[r#vornell(r#default, r#bound = \"\")]\n"
     "struct S {\n    #[vornell(r#rename = \"x\", r#with = f, r#map = g, r#skip)] a: u8,\n}",
     ""},
    {"raw_and_plain_keyword_are_one_keyword",
     "#[vornell(default)]\nstruct S {\n    #[vornell(r#rename = \"x\", rename = \"y\", map = f, r#map = g)] a: u8,\n}",
     "Duplicate field `rename` @ 3:31\nDuplicate field `map` @ 3:54\n"},
    {"raw_helper_attribute_is_read_and_raw_unknown_keyword_named_without_prefix",
     "#[r#vornell(r#defualt)] struct S;",
     "Unknown field: `defualt` @ 1:13\n"},
    {"value_ending_early_is_reported_at_the_closing_parenthesis",
     "#[vornell(attributes(a))]\n#[vornell(default = )]\nstruct S {\n    #[vornell(rename = )] a: u8,\n}",
     "unexpected end of input, expected an expression @ 2:21\n"},
    {"field_values_ending_early_are_each_at_their_attribute",
     "struct S {\n    #[vornell(rename = )] a: u8,\n    #[vornell(skip, default = 'a)] b: u8,\n}",
     "unexpected end of input, expected an expression @ 2:24\nunexpected end of input, expected `:` @ 3:33\n"},
    {"nested_list_ending_early_is_at_its_own_parenthesis",
     "#[vornell(supports(struct_named, a = ))] struct S;",
     "unexpected end of input, expected an expression @ 1:38\n"},
    {"union_refused",
     "union U { a: u8 }",
     "Unions are not supported @ call site\n"},
    {"union_refused_before_attributes",
     "#[vornell(bogus)] union U { a: u8 }",
     "Unions are not supported @ call site\n"},
    {"tuple_struct_of_two_fields",
     "struct Pair(u8, u16);",
     "FromDeriveInput cannot read a tuple struct with more than one field; give its fields names, or wrap a single type @ 1:8\n"},
};

// Adds nothing to the framework's base class; the type gives this table a suite of its own, apart
// from the panic cases.
class FdiDiagnosticsTest : public ::testing::TestWithParam<DiagnosticCase> {};

// Each row is expanded once and checked from two sides: the list of compile errors, and whether an
// impl was generated. An empty `expected` selects the accepting branch, so a row cannot ask for an
// impl together with errors.
TEST_P(FdiDiagnosticsTest, ReportsEveryProblemOfTheFirstFailingStep) {
  const DiagnosticCase& c = GetParam();
  Outcome outcome = derive(c.source);
  // A panic leaves both the tokens and the diagnostics empty, so the comparison below would pass
  // for a row that expects no errors. Stopping here shows the panic text instead.
  ASSERT_FALSE(outcome.panic) << *outcome.panic;
  // The text has one line per error, each ended by a newline, so one comparison covers messages,
  // order, positions and number. For `#[vornell(x, default = 1)] #[vornell(y)]` it is three lines,
  // at 1:11, 1:24 and 1:38.
  EXPECT_EQ(outcome.diagnostics_text(), c.expected) << c.source;
  if (std::string(c.expected).empty()) {
    // Having no diagnostics is not enough, since an expansion without tokens has none either; the
    // impl header proves that code was generated. canonical() gives the fragment the same token
    // spacing as the printed outcome.
    EXPECT_NE(outcome.text().find(canonical("impl ::vornell::FromDeriveInput for")), std::string::npos) << outcome.text();
  } else {
    // A refused declaration gets its compile errors and nothing else.
    EXPECT_EQ(outcome.text().find("impl"), std::string::npos) << outcome.text();
  }
}

// The generator replaces the default numeric suffixes with the row names, so a failure points at
// its row and inserting a row does not rename the tests after it.
INSTANTIATE_TEST_SUITE_P(Cases, FdiDiagnosticsTest, ::testing::ValuesIn(kDiagnosticCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// The table compares only where an error starts. This test also covers the end for an error that
// has no place in the source: both are the words `call site` rather than a line and column.
TEST(FdiDiagnosticsTest, ErrorWithoutSpanIsAtTheCallSiteFromStartToEnd) {
  Outcome outcome = derive("union U { a: u8 }");
  // Must stop the test on a mismatch, because the next lines index the first element.
  ASSERT_EQ(outcome.diagnostics.size(), 1u);
  EXPECT_EQ(outcome.diagnostics[0].start, "call site");
  EXPECT_EQ(outcome.diagnostics[0].end, "call site");
}

// The end is checked here because diagnostics_text() leaves it out. A span that covered only the
// word `default` would give the same text in the table, where the default_list row uses this very
// source.
TEST(FdiDiagnosticsTest, ErrorSpansTheWholeOffendingItem) {
  // The compile error's braces carry the end of the span, so rustc underlines all of `default(a)`.
  Outcome outcome = derive("#[vornell(default(a))] struct S;");
  // Guards the indexing below; a list without errors ends the test here.
  ASSERT_EQ(outcome.diagnostics.size(), 1u);
  EXPECT_EQ(outcome.diagnostics[0].start, "1:11");
  // The end is the column after the last character: `default(a)` is ten characters long and starts
  // at column 11, so it fills columns 11 to 20 and ends at 21.
  EXPECT_EQ(outcome.diagnostics[0].end, "1:21");
}

// A declaration on which the derive panics instead of returning compile errors. As in the
// diagnostic table, the pointers refer to string literals and the name must be unique and usable
// in a test name.
struct PanicCase {
  const char* name;
  const char* source;
  // The panic text, or its beginning when it ends in the debug text of a syntax node.
  const char* text;
  // True when `text` is the complete message; false when it is only the beginning, in which case
  // the message must also end in a backquote.
  bool whole;
};

// A literal placed directly in the `vornell` list panics, also behind an item that would be a mere
// error: `bogus, 1` gives no report of `bogus`. One level down it is an ordinary diagnostic, as
// supports_literal_item in the table above shows. An enum is refused through its variants, one
// error for each, so an enum that has none takes the panic instead, with or without container
// attributes.
const PanicCase kPanicCases[] = {
    {"bare_helper_attribute", "#[vornell] struct S;", "Wasn't able to parse: `", false},
    {"name_value_helper_attribute", "#[vornell = \"x\"] struct S;", "Wasn't able to parse: `", false},
    {"literal_item", "#[vornell(\"x\", a)] struct S;", "Wasn't able to parse: `Lit(", false},
    {"literal_after_an_item", "#[vornell(bogus, 1)] struct S;", "Wasn't able to parse: `Lit(", false},
    {"literal_in_a_field_attribute", "struct S { #[vornell(skip, \"x\")] a: u8 }", "Wasn't able to parse: `Lit(", false},
    {"enum_without_variants", "enum E {}", "Core loop on enums isn't supported", true},
    {"enum_without_variants_with_attributes", "#[vornell(attributes(a))] enum E {}",
     "Core loop on enums isn't supported", true},
};

// A separate type is needed because the parameter is a PanicCase, and the framework ties one
// parameter type to a fixture.
class FdiPanicTest : public ::testing::TestWithParam<PanicCase> {};

// derive() catches the panic and stores its text, so the test reads a plain value and needs no
// exception handling of its own.
TEST_P(FdiPanicTest, EndsTheCallWithItsText) {
  const PanicCase& c = GetParam();
  Outcome outcome = derive(c.source);
  // Has to end the test when there was no panic, since the lines below dereference the optional.
  // The printed expansion then shows what the derive returned instead.
  ASSERT_TRUE(outcome.panic) << outcome.text();
  if (c.whole) {
    EXPECT_EQ(*outcome.panic, c.text);
  } else {
    // Cuts the message to the length of the expected beginning. A shorter message is taken whole
    // by substr() and simply compares unequal, so no length check is needed before it.
    EXPECT_EQ(outcome.panic->substr(0, std::string(c.text).size()), c.text) << *outcome.panic;
    // The messages compared by their beginning open a backquote before the debug text; this checks
    // that it is closed at the very end, without fixing the debug text itself.
    EXPECT_EQ(outcome.panic->back(), '`') << *outcome.panic;
  }
}

// The names need to be unique only within this table, because the suite name keeps them apart from
// the diagnostic cases.
INSTANTIATE_TEST_SUITE_P(Cases, FdiPanicTest, ::testing::ValuesIn(kPanicCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace vornell::fdi_test
