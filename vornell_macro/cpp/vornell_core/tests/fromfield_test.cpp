// The FromField derive: the bodies short enough to state here, and what it refuses. Its whole
// expansions are golden cases (golden/fromfield, run by golden_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "derive_support.hpp"
#include "options/from_field_options.hpp"

namespace vornell::derive_test {
namespace {

// Binds the shared runner to the options of this derive; the tests and the table below all go
// through it.
Outcome derive(std::string_view source) { return run<options::FromFieldOptions>(source); }

// Shared by the expected texts. It is a plain pointer, so one side of a `+` has to be made a
// std::string before a literal can be joined to it.
const char* const kSignature = "fn from_field(__field: &::vornell::export::syn::Field) -> ::vornell::Result<Self>";

TEST(FromFieldExactBodyTest, NamedStructWithoutFields) {
  // With neither fields nor forwarded attributes there is no loop over the attributes, but the
  // accumulator and its `finish()?` are still written.
  EXPECT_EQ(derive("struct S {}").text(),
            impl_text("::vornell::FromField", "S",
                      std::string(kSignature) +
                          " { let mut __errors = ::vornell::Error::accumulator(); __errors.finish()?; "
                          "::vornell::export::Ok(Self {}) }"));
  // A unit struct takes the same form.
  EXPECT_EQ(derive("struct S;").text(), derive("struct S {}").text());
}

// The source declares `ty`, `ident`, `name`, but the literal has `ident`, `ty`, `name`: receivers
// come first in a fixed order and ordinary fields follow. Receivers are cloned straight from the
// input field, while `name` is taken from its slot.
TEST(FromFieldExactBodyTest, ReceiversStandFirstInTheirOwnOrder) {
  std::string text = derive("struct S { ty: T, ident: I, name: String }").text();
  std::string literal = canonical(
      "::vornell::export::Ok(Self { ident: ::core::clone::Clone::clone(&__field.ident), "
      "ty: ::core::clone::Clone::clone(&__field.ty), "
      "name: ::vornell::__private::take(__slot_name) })");
  EXPECT_NE(text.find(literal), std::string::npos) << text;
  // Receivers are no fields of the body: no slot, no check, no bound.
  EXPECT_EQ(text.find(canonical("let mut ty")), std::string::npos) << text;
  EXPECT_EQ(text.find("missing_field(\"ident\")"), std::string::npos) << text;
}

TEST(FromFieldExactBodyTest, FromIdentDefaultsFromTheFieldsIdentifier) {
  std::string text = derive("#[vornell(from_ident)] struct S { a: u8 }").text();
  // The default is built after `finish()?`, so the conversion from the identifier does not run
  // when errors were found.
  EXPECT_NE(text.find(canonical("__errors.finish()?; "
                                "let __default: Self = ::vornell::export::From::from(::core::clone::Clone::clone(&__field.ident));")),
            std::string::npos)
      << text;
}

TEST(FromFieldExactBodyTest, ForwardedAttributesComeFromTheField) {
  std::string text = derive("#[vornell(forward_attrs)] struct S { attrs: Vec<Attribute> }").text();
  // The option names no attributes to keep and the struct names none to read, so the match has
  // just the `_` arm and every attribute on the field is forwarded.
  EXPECT_NE(text.find(canonical("for __attr in &__field.attrs { "
                                "match ::vornell::util::path_to_string(__attr.path()).as_str() { "
                                "_ => __fwd_attrs.push(::core::clone::Clone::clone(__attr)) } }")),
            std::string::npos)
      << text;
  // The `expect` comes after the error check, which its message relies on.
  EXPECT_NE(text.find(canonical("::vornell::export::Ok(Self { attrs: __slot_attrs.expect(\"Errors were already checked\"), })")),
            std::string::npos)
      << text;
}

// A receiver's entry begins with the field's own identifier, so that a type mismatch is reported
// at the user's field; what the derive writes stands at the call site.
TEST(FromFieldSpansTest, ReceiverEntriesBeginAtTheFieldsIdentifier) {
  // `struct S { ` fills 11 columns, so `ty` starts at 12 and `vis`, seven columns on, at 19. The
  // second `ty`, in `__field . ty`, has no position because the derive wrote it.
  std::string text = derive("struct S { ty: T, vis: V }").text_with_positions();
  EXPECT_NE(text.find("ty@1:12 : : : core : : clone : : Clone : : clone ( & __field . ty ) , "
                      "vis@1:19 : : : core : : clone : : Clone : : clone ( & __field . vis ) ,"),
            std::string::npos)
      << text;
}

// Rows pair a source with its full report. A refused variant is reported where it starts,
// attributes included: in the first row `B` is reported at column 13, the `#` before it, and its
// `bogus` is not mentioned. Options on `vis`, `ty` and `ident` are ignored even when they are
// wrong, but those on `attrs` are read, hence the hint about `wth`. The complaint about a tuple
// struct stands at the struct's name, column 8, and needs a field that was read without problems,
// so `S()` passes.
const DiagnosticCase kCases[] = {
    {"enum_variants_are_refused", "enum E { A, #[vornell(bogus)] B }",
     "Unexpected meta-item format `enum variant` @ 1:10\nUnexpected meta-item format `enum variant` @ 1:13\n"},
    {"enum_without_variants", "enum E {}", "panic: Core loop on enums isn't supported"},
    {"supports_is_not_a_from_field_keyword", "#[vornell(supports(any))] struct S;",
     "Unknown field: `supports` @ 1:11\n"},
    {"receivers_are_not_read", "struct S { #[vornell(bogus)] vis: V, #[vornell(rename = 1)] ty: T, #[vornell(x)] ident: I }",
     ""},
    {"other_records_receivers_are_ordinary_fields", "struct S { #[vornell(bogus)] bounds: B, data: D }",
     "Unknown field: `bogus` @ 1:22\n"},
    {"attrs_receiver_options", "struct S { #[vornell(wth = f)] attrs: A }",
     "Unknown field: `wth`. Did you mean `with`? @ 1:22\n"},
    {"newtype", "struct S(u8);", "FromField cannot read a tuple struct; give its fields names @ 1:8\n"},
    {"tuple_struct", "struct S(u8, u16);", "FromField cannot read a tuple struct; give its fields names @ 1:8\n"},
    // A field that was not read is not counted.
    {"tuple_field_problems_first", "struct S(#[vornell(bogus)] u8);", "Unknown field: `bogus` @ 1:20\n"},
    {"empty_tuple_struct", "struct S();", ""},
};

// Carries no state; it exists so that the rows above run as a suite under this name.
class FromFieldDiagnosticsTest : public ::testing::TestWithParam<DiagnosticCase> {};

// Each row is a test of its own, so a failing row does not stop the others.
TEST_P(FromFieldDiagnosticsTest, ReportsAsExpected) { expect_diagnostics(&derive, GetParam()); }

// Test names come from the rows' first entry instead of gtest's running index, so adding a row
// leaves the other names unchanged. They must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FromFieldDiagnosticsTest, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace vornell::derive_test
