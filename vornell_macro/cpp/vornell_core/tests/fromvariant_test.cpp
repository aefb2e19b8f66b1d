// The FromVariant derive: the bodies short enough to state here, and what it refuses. Its whole
// expansions are golden cases (golden/fromvariant, run by golden_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "derive_support.hpp"
#include "options/from_variant_options.hpp"

namespace vornell::derive_test {
namespace {

Outcome derive(std::string_view source) { return run<options::FromVariantOptions>(source); }

std::string body(const std::string& inside) {
  return impl_text("::vornell::FromVariant", "S",
                   "fn from_variant(__variant: &::vornell::export::syn::Variant) -> ::vornell::Result<Self> { " +
                       inside + " }");
}

TEST(FromVariantExactBodyTest, NamedStructWithoutFields) {
  EXPECT_EQ(derive("struct S {}").text(),
            body("let mut __errors = ::vornell::Error::accumulator(); __errors.finish()?; "
                 "::vornell::export::Ok(Self {})"));
}

TEST(FromVariantExactBodyTest, ReceiversStandInTheirOwnOrder) {
  EXPECT_EQ(derive("#[vornell(forward_attrs)] struct S { fields: Fields<F>, attrs: Vec<Attribute>, "
                   "discriminant: Option<Expr>, ident: Ident }")
                .text(),
            body("let mut __errors = ::vornell::Error::accumulator(); "
                 "let mut __fwd_attrs: ::vornell::export::Vec<::vornell::export::syn::Attribute> = "
                 "::vornell::export::Vec::new(); "
                 "let mut __slot_attrs: ::vornell::export::Option<_> = ::vornell::export::None; "
                 "for __attr in &__variant.attrs { "
                 "match ::vornell::util::path_to_string(__attr.path()).as_str() "
                 "{ _ => __fwd_attrs.push(::core::clone::Clone::clone(__attr)) } } "
                 "__slot_attrs = ::vornell::export::Some(__fwd_attrs); "
                 "__errors.finish()?; "
                 "::vornell::export::Ok(Self { ident: ::core::clone::Clone::clone(&__variant.ident), "
                 "discriminant: __variant.discriminant.as_ref().map(|(_, expr)| ::core::clone::Clone::clone(expr)), "
                 "attrs: __slot_attrs.expect(\"Errors were already checked\"), "
                 "fields: ::vornell::ast::Fields::try_from(&__variant.fields)?, })"));
}

// A later `supports(...)` replaces the earlier one.
TEST(FromVariantExactBodyTest, ShapeCheckStandsBeforeTheRequirementChecks) {
  EXPECT_EQ(derive("#[vornell(supports(named), supports(unit))] struct S { a: bool }").text(),
            body("let mut __errors = ::vornell::Error::accumulator(); "
                 "let mut __slot_a: ::vornell::__private::Slot<bool> = (false, ::vornell::export::None); "
                 "__errors.handle(::vornell::util::ShapeSet::new(::vornell::export::vec![::vornell::util::Shape::Unit])"
                 ".check(&__variant.fields)); "
                 "::vornell::__private::missing(&mut __slot_a, \"a\", &mut __errors); "
                 "__errors.finish()?; "
                 "::vornell::export::Ok(Self { "
                 "a: ::vornell::__private::take(__slot_a) })"));
}

const DiagnosticCase kCases[] = {
    {"enum_variants_are_refused", "enum E { A { x: u8 }, B }",
     "Unexpected meta-item format `enum variant` @ 1:10\nUnexpected meta-item format `enum variant` @ 1:23\n"},
    {"enum_without_variants", "enum E {}", "panic: Core loop on enums isn't supported"},
    {"receivers_are_not_read", "struct S { #[vornell(bogus)] discriminant: D, #[vornell(bogus)] fields: F }", ""},
    {"other_records_receivers_are_ordinary_fields", "struct S { #[vornell(bogus)] vis: V }",
     "Unknown field: `bogus` @ 1:22\n"},
    {"supports_words_have_no_prefix", "#[vornell(supports(struct_named))] struct S;",
     "Unknown literal value `struct_named` @ 1:11\n"},
    {"supports_reports_every_bad_item", "#[vornell(supports(newtype, bogus, \"x\"))] struct S;",
     "Unknown literal value `bogus` @ call site\nUnexpected meta-item format `non-word` @ 1:36\n"},
    {"tuple_struct", "struct S(u8);", "FromVariant cannot read a tuple struct; give its fields names @ 1:8\n"},
};

class FromVariantDiagnosticsTest : public ::testing::TestWithParam<DiagnosticCase> {};

TEST_P(FromVariantDiagnosticsTest, ReportsAsExpected) { expect_diagnostics(&derive, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, FromVariantDiagnosticsTest, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace vornell::derive_test
