// The `__validate_body` function that `supports(...)` of FromDeriveInput emits: every set but
// `any` hands the body to the runtime's one shape check, which refuses a union body (the user's
// input) with an error value, never a panic.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "ast/nested_meta.hpp"
#include "fdi_support.hpp"
#include "options/shape.hpp"
#include "vornell/quote/quote.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::options {
namespace {

using fdi_test::canonical;

// Reads the text as the items of `supports(...)` and prints the function emitted for them. A
// failure is recorded and yields an empty string, so the caller's comparison fails as well and its
// loop goes on to the next case.
std::string validate_body(const char* supports) {
  auto lexed = tokens::lex_at(supports);
  auto items = ast::NestedMeta::parse_meta_list(std::get<tokens::TokenStream>(lexed));
  if (!items) {
    ADD_FAILURE() << supports;
    return {};
  }
  Result<DeriveInputShapeSet> set = DeriveInputShapeSet::from_list(*items);
  if (!set) {
    ADD_FAILURE() << supports << ": " << std::move(set).error().to_string();
    return {};
  }
  return tokens::to_string(quote::to_token_stream(*set));
}

// The first set passed to the runtime is for structs and the second for enums, so `struct_named`
// fills only the first and `enum_unit` only the second. An empty `supports()` still emits the
// check, with both sets empty. Each case holds just the text between the first `vec!` and the last
// `]`, and the surrounding function is added below.
TEST(OptionsValidateBodyTest, EverySetButAnyGoesToTheRuntimesCheckWithBothSets) {
  const std::pair<const char*, const char*> cases[] = {
      {"struct_named", "vec![::vornell::util::Shape::Named]), ::vornell::util::ShapeSet::new(::vornell::export::vec![]"},
      {"enum_unit", "vec![]), ::vornell::util::ShapeSet::new(::vornell::export::vec![::vornell::util::Shape::Unit]"},
      {"", "vec![]), ::vornell::util::ShapeSet::new(::vornell::export::vec![]"},
  };
  for (const auto& [supports, sets] : cases) {
    EXPECT_EQ(validate_body(supports),
              canonical("#[allow(unused_variables)] fn __validate_body(__body: &::vornell::export::syn::Data) "
                        "-> ::vornell::Result<()> { ::vornell::__private::validate_body(__body, "
                        "::vornell::util::ShapeSet::new(::vornell::export::" +
                        std::string(sets) + ")) }"))
        << supports;
  }
}

// `any` wins over the narrower `struct_unit` beside it: the body is a plain Ok and `__body` goes
// unused, which the allow attribute keeps from raising a warning.
TEST(OptionsValidateBodyTest, AnyAcceptsEveryBodyWithoutAMatch) {
  EXPECT_EQ(validate_body("any, struct_unit"),
            canonical("#[allow(unused_variables)] fn __validate_body(__body: &::vornell::export::syn::Data) "
                      "-> ::vornell::Result<()> { ::vornell::export::Ok(()) }"));
}

}  // namespace
}  // namespace vornell::options
