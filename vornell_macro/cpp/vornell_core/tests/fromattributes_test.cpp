// The FromAttributes derive: the bodies short enough to state here, and what it refuses. Its whole
// expansions are golden cases (golden/fromattributes, run by golden_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "derive_support.hpp"
#include "options/from_attributes_options.hpp"

namespace vornell::derive_test {
namespace {

// Fixes the options type for this file; the diagnostics suite below passes this function on by
// address.
Outcome derive(std::string_view source) { return run<options::FromAttributesOptions>(source); }

// Wraps a method body in the trait's signature and the impl around it, so that a test states just
// the statements inside.
std::string function(std::string_view type, const std::string& inside) {
  return impl_text("::vornell::FromAttributes", type,
                   "fn from_attributes(__di: &[::vornell::export::syn::Attribute]) -> ::vornell::Result<Self> { " +
                       inside + " }");
}

TEST(FromAttributesExactBodyTest, NewtypeDelegatesToItsInnerType) {
  std::string plain = function("W", "::vornell::export::Ok(W(::vornell::FromAttributes::from_attributes(__di)?))");
  // The generated `?` returns the inner type's error as it is, and the rest wraps the value in
  // `W`.
  EXPECT_EQ(derive("struct W(Inner);").text(), plain);
  // None of these options leaves a trace in a newtype's expansion, neither those on the container
  // nor `skip` on its field.
  EXPECT_EQ(derive("#[vornell(attributes(a), forward_attrs, default)] struct W(#[vornell(skip)] Inner);").text(), plain);
  // `map` is the container option that does show. It follows the finished `Ok(...)`, and as `?`
  // has already returned on an error, `f` sees only a built `W`.
  EXPECT_EQ(derive("#[vornell(map = f)] struct W(Inner);").text(),
            function("W", "::vornell::export::Ok(W(::vornell::FromAttributes::from_attributes(__di)?)).map(f)"));
}

TEST(FromAttributesSpansTest, TheTypeIsNamedAtItsIdentifier) {
  // `struct ` takes columns 1 to 7, so the identifier starts at 1:8. `Ok` and the parentheses
  // carry no position, as they have no source span.
  EXPECT_NE(derive("struct W(Inner);").text_with_positions().find("Ok ( W@1:8 ("), std::string::npos);
  // The attribute and the space after it fill columns 1 to 26 and `struct ` runs to 33, which puts
  // `Opts` at 34.
  std::string named = derive("#[vornell(attributes(a))] struct Opts {}").text_with_positions();
  EXPECT_NE(named.find("Ok ( Opts@1:34 { } )"), std::string::npos) << named;
}

TEST(FromAttributesExactBodyTest, NamedStructWithoutFields) {
  // Even without fields the attributes are walked. An attribute other than `foo` is passed over,
  // while each named item inside `foo` ends in the `__other` arm as an unknown field. The errors
  // are gathered and returned together by `finish()?`, before the value is built.
  EXPECT_EQ(derive("#[vornell(attributes(foo))] struct S {}").text(),
            function("S",
                     "let mut __errors = ::vornell::Error::accumulator(); "
                                          "for __attr in __di { "
                     "match ::vornell::util::path_to_string(__attr.path()).as_str() { "
                     "\"foo\" => { if let ::vornell::export::Some(ref __items) = "
                     "::vornell::__private::attribute_items(__attr, &mut __errors) { "
                     "for __item in __items { "
                     "if let ::vornell::export::Some((__inner, __name)) = "
                     "::vornell::__private::meta_item(__item, &mut __errors) { "
                     "match __name.as_str() { __other => { "
                     "__errors.push(::vornell::Error::unknown_field(__other).with_span(__inner)); } } } } } } "
                     "_ => continue } } "
                     "__errors.finish()?; "
                     "::vornell::export::Ok(S {})"));
}

TEST(FromAttributesExactBodyTest, AttrsEntryComesFirst) {
  std::string text =
      derive("#[vornell(attributes(a), forward_attrs)] struct S { x: bool, attrs: Vec<Attribute> }").text();
  // `attrs` is declared after `x` yet is written before it. Only the literal is searched for,
  // since the rest of the expansion is not the subject here.
  EXPECT_NE(text.find(canonical("::vornell::export::Ok(S { attrs: __slot_attrs.expect(\"Errors were already checked\"), "
                                "x: ::vornell::__private::take(__slot_x) })")),
            std::string::npos)
      << text;
}

// Each row has a name, the source, and the expected report: one line per diagnostic, empty when
// the derive accepts the input, or `panic: ` and the message. Columns count from 1, so in
// `#[vornell(bogus)]` the option starts at 11. A problem on the container or in the body hides the
// complaint about missing `attributes`: both `bogus` rows lack them and still report one line. An
// enum without variants gets that complaint when it has no `attributes`, and panics when it has
// them.
const DiagnosticCase kCases[] = {
    {"named_without_attributes", "struct S { a: bool }", "FromAttributes without attributes collects nothing @ call site\n"},
    {"unit_without_attributes", "struct S;", "FromAttributes without attributes collects nothing @ call site\n"},
    {"named_with_attributes", "#[vornell(attributes(a))] struct S { a: bool }", ""},
    {"unit_with_attributes", "#[vornell(attributes(a))] struct S;", ""},
    {"newtype_without_attributes", "struct S(Inner);", ""},
    {"container_problem_comes_alone", "#[vornell(bogus)] struct S { a: bool }", "Unknown field: `bogus` @ 1:11\n"},
    {"body_problem_comes_alone", "struct S { #[vornell(bogus)] a: bool }", "Unknown field: `bogus` @ 1:22\n"},
    {"enum_variants_are_refused", "#[vornell(attributes(a))] enum E { A, B }",
     "Unexpected meta-item format `enum variant` @ 1:36\nUnexpected meta-item format `enum variant` @ 1:39\n"},
    {"enum_without_variants_or_attributes", "enum E {}",
     "FromAttributes without attributes collects nothing @ call site\n"},
    {"enum_without_variants", "#[vornell(attributes(a))] enum E {}", "panic: Core loop on enums isn't supported"},
    {"supports_is_not_a_from_attributes_keyword", "#[vornell(supports(any), attributes(a))] struct S;",
     "Unknown field: `supports` @ 1:11\n"},
    // With no item to take it from, `ident` is read from the attributes like any field.
    {"ident_field_options_are_read", "#[vornell(attributes(a))] struct S { #[vornell(bogus)] ident: String }",
     "Unknown field: `bogus` @ 1:48\n"},
    {"attrs_receiver_options", "#[vornell(attributes(a))] struct S { #[vornell(with = f, with = g)] attrs: A }",
     "Duplicate field `with` @ 1:58\n"},
    {"tuple_struct",
     "#[vornell(attributes(a))] struct S(u8, u16);",
     "FromAttributes cannot read a tuple struct with more than one field; give its fields names, or wrap a single "
     "type @ 1:34\n"},
};

// An empty fixture that gives the parameterized cases a suite name of their own.
class FromAttributesDiagnosticsTest : public ::testing::TestWithParam<DiagnosticCase> {};

TEST_P(FromAttributesDiagnosticsTest, ReportsAsExpected) { expect_diagnostics(&derive, GetParam()); }

// gtest accepts only letters, digits and underscores in these names and wants each one once, so
// the first entry of a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, FromAttributesDiagnosticsTest, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace vornell::derive_test
