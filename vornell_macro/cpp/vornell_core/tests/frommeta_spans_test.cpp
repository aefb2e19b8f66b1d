// Where the tokens of a FromMeta expansion point: the enum's, the variants' and the deriving
// type's identifiers and a newtype variant's field type keep their spans; the names matched and
// everything the derive writes stand at the call site.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "derive_support.hpp"
#include "options/from_meta_options.hpp"

namespace vornell::derive_test {
namespace {

std::string positioned(std::string_view source) {
  Outcome outcome = run<options::FromMetaOptions>(source);
  EXPECT_FALSE(outcome.panic) << *outcome.panic;
  return outcome.text_with_positions();
}

void expect_fragment(const std::string& text, const std::string& fragment) {
  EXPECT_NE(text.find(fragment), std::string::npos) << "missing: " << fragment << "\nin: " << text;
}

TEST(FromMetaSpansTest, VariantArmsKeepTheInputsIdentifiers) {
  std::string text = positioned("enum Mode { Slow(Inner), Fast }");
  expect_fragment(text, "\"fast\" = > : : vornell : : export : : Ok ( Mode@1:6 : : Fast@1:26 ) ,");
  expect_fragment(text, "< Inner@1:18 as : : vornell : : FromMeta >");
  expect_fragment(text, "Ok ( Mode@1:6 : : Slow@1:13 ( __value ) )");
  expect_fragment(text, "\"slow\" = > {");
  expect_fragment(text, "e . at ( \"slow\" )");
}

TEST(FromMetaSpansTest, StructBodiesNameTheTypeAtItsIdentifier) {
  expect_fragment(positioned("struct Marker;"), "Ok ( Marker@1:8 )");
  expect_fragment(positioned("struct Wrap(u8);"), ". map ( Wrap@1:8 )");
  expect_fragment(positioned("struct Opts { a: u8 }"), "for Opts@1:8 {");
}

TEST(FromMetaSpansTest, WordVariantIsBuiltAtItsIdentifiers) {
  expect_fragment(positioned("enum E { A, #[vornell(word)] B }"), "Ok ( E@1:6 : : B@1:30 )");
}

}  // namespace
}  // namespace vornell::derive_test
