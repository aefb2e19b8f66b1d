// The whole output of the FromDeriveInput derive, against recorded expansions.
//
// Each case is golden/fdi/NAME.rs (the declaration, with a comment saying what it shows) and
// golden/fdi/NAME.expanded.rs (the expected impl block). Both sides are compared as canonical
// token text, so formatting never matters. With VORNELL_UPDATE_GOLDEN set, the test writes the
// current output instead, laid out for reading; review every change before keeping it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fdi_support.hpp"
#include "vornell/testing/files.hpp"

namespace vornell::fdi_test {
namespace {

const char* const kGoldenCases[] = {
    // Bodies
    "named_empty",
    "unit_struct",
    "tuple_struct_empty",
    "newtype",
    "newtype_map",
    // Receivers
    "receivers_declaration_order",
    "receivers_only",
    // Fields
    "fields_plain",
    "field_options",
    "field_flatten",
    "flatten_alone",
    "rename_all",
    "allow_unknown_fields",
    "skip_without_default",
    // Attribute reading and forwarding
    "attributes_without_forwarding",
    "attributes_with_attrs_no_filter",
    "forward_all",
    "forward_only",
    "forward_empty",
    "forward_without_attrs_field",
    "attrs_with",
    "other_attributes_ignored",
    // Shape words
    "supports_any",
    "supports_struct_words",
    "supports_enum_words",
    "supports_mixed",
    "supports_empty",
    "supports_later_wins",
    // Defaults and transforms
    "from_ident",
    "default_word",
    "default_path",
    "map",
    "and_then",
    // Impl header
    "generics_bounds",
    "generics_unused",
    "generics_defaults_dropped",
    "bound_kept",
};

std::filesystem::path golden_dir() { return std::filesystem::path(VORNELL_TEST_DIR) / "golden/fdi"; }

class FdiGoldenTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FdiGoldenTest, ExpandsAsRecorded) {
  std::string name = GetParam();
  std::string source = testing::read_file(golden_dir() / (name + ".rs"));
  Outcome outcome = derive(source);
  ASSERT_FALSE(outcome.panic) << *outcome.panic;
  ASSERT_TRUE(outcome.diagnostics.empty()) << outcome.diagnostics_text();
  std::filesystem::path expected_path = golden_dir() / (name + ".expanded.rs");
  if (std::getenv("VORNELL_UPDATE_GOLDEN")) {
    std::ofstream(expected_path) << pretty(outcome.tokens);
    return;
  }
  EXPECT_EQ(outcome.text(), canonical(testing::read_file(expected_path)));
}

INSTANTIATE_TEST_SUITE_P(Cases, FdiGoldenTest, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& param_info) { return std::string(param_info.param); });

// The bodies the generator is specified to give, exactly.
TEST(FdiExactBodyTest, NamedStructWithoutFields) {
  Outcome outcome = derive("struct S {}");
  EXPECT_EQ(outcome.text(),
            canonical("#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] "
                      "impl ::vornell::FromDeriveInput for S { "
                      "fn from_derive_input(__di: &::vornell::export::syn::DeriveInput) -> ::vornell::Result<Self> { "
                      "let mut __errors = ::vornell::Error::accumulator(); __errors.finish()?; "
                      "::vornell::export::Ok(S {}) } }"));
}

TEST(FdiExactBodyTest, NewtypeDelegates) {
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
  EXPECT_EQ(derive("#[vornell(supports(any), attributes(a), forward_attrs, default, from_ident)] struct W(Inner);")
                .text(),
            impl(""));
}

TEST(FdiExactBodyTest, HeaderOfTheSpecifiedExample) {
  Outcome outcome = derive(
      "#[vornell(attributes(a))] struct S<'a, T: Clone, U, const N: usize> where U: Copy { t: T, r: &'a str }");
  std::string text = outcome.text();
  std::string header = canonical(
      "impl<'a, T: Clone + ::vornell::FromMeta, U, const N: usize> ::vornell::FromDeriveInput for S<'a, T, U, N> "
      "where U: Copy");
  EXPECT_NE(text.find(header + " {"), std::string::npos) << text;
}

}  // namespace
}  // namespace vornell::fdi_test
