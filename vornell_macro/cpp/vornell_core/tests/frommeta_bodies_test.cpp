// The bodies of the FromMeta derive that are short enough to state here exactly. Its whole
// expansions are golden cases (golden/frommeta, run by golden_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "derive_support.hpp"
#include "options/from_meta_options.hpp"

namespace vornell::derive_test {
namespace {

// Runs the FromMeta derive; the expected texts below are compared with what it returns.
Outcome derive(std::string_view source) { return run<options::FromMetaOptions>(source); }

// Unlike a helper that adds a signature, this takes whole methods, because the shape of the type
// decides which methods of the trait are written.
std::string impl_for(std::string_view type, std::string_view body) {
  return impl_text("::vornell::FromMeta", type, body);
}

TEST(FromMetaExactBodyTest, UnitStructReadsAWord) {
  // `from_word` is the only method written, so the other forms are left to the trait's own
  // defaults.
  std::string expected = impl_for("S", "fn from_word() -> ::vornell::Result<Self> { ::vornell::export::Ok(S) }");
  EXPECT_EQ(derive("struct S;").text(), expected);
  // The container's default and transform have nothing to act on.
  EXPECT_EQ(derive("#[vornell(default, and_then = g)] struct S;").text(), expected);
}

TEST(FromMetaExactBodyTest, NewtypeHandsTheWholeItemToItsInnerType) {
  // `map_err` gives the inner type's error the span of the item, and `.map(S)` then wraps a good
  // value.
  std::string expected = impl_for(
      "S", "fn from_meta(__item: &::vornell::export::syn::Meta) -> ::vornell::Result<Self> { "
           "::vornell::FromMeta::from_meta(__item).map_err(|e| e.with_span(&__item)).map(S) }");
  EXPECT_EQ(derive("struct S(String);").text(), expected);
  // The container's `default` and `map` and the field's `rename` change nothing: the item is
  // passed on whole, and no field name is looked up.
  EXPECT_EQ(derive("#[vornell(default, map = f)] struct S(#[vornell(rename = \"x\")] String);").text(), expected);
}

TEST(FromMetaExactBodyTest, EnumWithoutVariants) {
  // Shows the frame that variants would add arms to. A list must hold exactly one item: none gives
  // `too_few_items(1)`, two or more give `too_many_items(1)`, and a single literal is refused by
  // its format. With no variants each match on a name has just its `__other` arm, so every path
  // ends in an error.
  EXPECT_EQ(derive("enum E {}").text(),
            impl_for("E",
                     "fn from_list(__outer: &[::vornell::export::NestedMeta]) -> ::vornell::Result<Self> { "
                     "match __outer.len() { "
                     "0 => ::vornell::export::Err(::vornell::Error::too_few_items(1)), "
                     "1 => { if let ::vornell::export::NestedMeta::Meta(ref __nested) = __outer[0] { "
                     "match ::vornell::util::path_to_string(__nested.path()).as_str() { "
                     "__other => ::vornell::export::Err(::vornell::Error::unknown_field(__other).with_span(__nested)) "
                     "} } else { ::vornell::export::Err(::vornell::Error::unsupported_format(\"literal\")) } } "
                     "_ => ::vornell::export::Err(::vornell::Error::too_many_items(1)), } } "
                     "fn from_string(lit: &::core::primitive::str) -> ::vornell::Result<Self> { match lit { "
                     "__other => ::vornell::export::Err(::vornell::Error::unknown_value(__other)) } } "
                     "fn from_word() -> ::vornell::Result<Self> { "
                     "::vornell::export::Err(::vornell::Error::unsupported_format(\"word\")) }"));
}

TEST(FromMetaExactBodyTest, NamedStructPiecesStandInOrder) {
  // The strings hold paths: `"S::new"` becomes the call `S::new()` and `"f"` becomes `.map(f)`.
  // The field has a default of its own, so it is filled by `or_default` and not from `__default`,
  // which is written all the same.
  std::string text = derive("#[vornell(default = \"S::new\", map = \"f\")] struct S { #[vornell(default)] a: u8 }").text();
  // A slot is a pair that starts as `(false, None)`; the literal reads its second part as
  // `__slot_a.1`.
  std::size_t decls = text.find(canonical("let mut __slot_a: ::vornell::__private::Slot<u8> = "
                                          "(false, ::vornell::export::None);"));
  std::size_t errors = text.find(canonical("let mut __errors = ::vornell::Error::accumulator();"));
  std::size_t loop = text.find(canonical("for __item in __items"));
  std::size_t finish = text.find(canonical("__errors.finish()?;"));
  std::size_t fallback = text.find(canonical("let __default: Self = S::new();"));
  std::size_t literal = text.find(canonical(
      "::vornell::export::Ok(Self { a: ::vornell::__private::or_default(__slot_a.1) }).map(f)"));
  // This one check guards the whole chain below. A piece that is not found has the position
  // `npos`, the largest value, and so cannot be less than the one after it.
  ASSERT_NE(literal, std::string::npos) << text;
  EXPECT_LT(decls, errors);
  EXPECT_LT(errors, loop);
  EXPECT_LT(loop, finish);
  // The container's default is made only once the errors have been returned.
  EXPECT_LT(finish, fallback);
  EXPECT_LT(fallback, literal);
}

TEST(FromMetaExactBodyTest, UnitVariantNamedInAListTakesTheStringArm) {
  std::string text = derive("enum E { A }").text();
  // Variant `A` is matched by the name `a`, in lower case.
  std::string arm = canonical("\"a\" => ::vornell::export::Ok(E::A),");
  std::size_t in_list = text.find(arm);
  ASSERT_NE(in_list, std::string::npos) << text;
  // The search starts again behind the first hit, so it has to find a second copy: one arm serves
  // `from_list`, the other `from_string`.
  EXPECT_NE(text.find(arm, in_list + arm.size()), std::string::npos) << "no string arm: " << text;
  EXPECT_EQ(text.find("unsupported_format(\"list\")"), std::string::npos) << text;
}

}  // namespace
}  // namespace vornell::derive_test
