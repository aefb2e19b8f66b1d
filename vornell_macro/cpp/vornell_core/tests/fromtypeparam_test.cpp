// The FromTypeParam derive: the bodies short enough to state here, and what it refuses. Its whole
// expansions are golden cases (golden/fromtypeparam, run by golden_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "derive_support.hpp"
#include "options/from_type_param_options.hpp"

namespace vornell::derive_test {
namespace {

Outcome derive(std::string_view source) { return run<options::FromTypeParamOptions>(source); }

const char* const kSignature =
    "fn from_type_param(__type_param: &::vornell::export::syn::TypeParam) -> ::vornell::Result<Self>";

TEST(FromTypeParamExactBodyTest, NamedStructWithoutFields) {
  EXPECT_EQ(derive("struct S {}").text(),
            impl_text("::vornell::FromTypeParam", "S",
                      std::string(kSignature) +
                          " { let mut __errors = ::vornell::Error::accumulator(); __errors.finish()?; "
                          "::vornell::export::Ok(Self {}) }"));
}

TEST(FromTypeParamExactBodyTest, ReceiversStandInTheirOwnOrder) {
  EXPECT_EQ(derive("struct S { default: Option<Type>, bounds: Vec<TypeParamBound>, ident: Ident }").text(),
            impl_text("::vornell::FromTypeParam", "S",
                      std::string(kSignature) +
                          " { let mut __errors = ::vornell::Error::accumulator(); __errors.finish()?; "
                          "::vornell::export::Ok(Self { ident: ::core::clone::Clone::clone(&__type_param.ident), "
                          "bounds: ::core::iter::Iterator::collect::<::vornell::export::Vec<_>>("
                          "::core::iter::IntoIterator::into_iter(::core::clone::Clone::clone(&__type_param.bounds))), "
                          "default: ::core::clone::Clone::clone(&__type_param.default), }) }"));
}

TEST(FromTypeParamExactBodyTest, AttributesAreThoseOfTheParameter) {
  std::string text = derive("#[vornell(attributes(my_attr))] struct S { a: bool }").text();
  EXPECT_NE(text.find(canonical("for __attr in &__type_param.attrs")), std::string::npos) << text;
}

const DiagnosticCase kCases[] = {
    {"enum_variants_are_refused", "enum E { A(u8) }", "Unexpected meta-item format `enum variant` @ 1:10\n"},
    {"enum_without_variants", "#[vornell(attributes(a))] enum E {}", "panic: Core loop on enums isn't supported"},
    {"receivers_are_not_read", "struct S { #[vornell(bogus)] bounds: B, #[vornell(bogus)] default: D }", ""},
    {"other_records_receivers_are_ordinary_fields", "struct S { #[vornell(bogus)] ty: T }",
     "Unknown field: `bogus` @ 1:22\n"},
    {"container_problems", "#[vornell(supports(any), from_ident, default)] struct S;",
     "Unknown field: `supports` @ 1:11\nDuplicate field `default` @ 1:38\n"},
    {"tuple_struct", "struct S(u8);", "FromTypeParam cannot read a tuple struct; give its fields names @ 1:8\n"},
};

class FromTypeParamDiagnosticsTest : public ::testing::TestWithParam<DiagnosticCase> {};

TEST_P(FromTypeParamDiagnosticsTest, ReportsAsExpected) { expect_diagnostics(&derive, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, FromTypeParamDiagnosticsTest, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace vornell::derive_test
