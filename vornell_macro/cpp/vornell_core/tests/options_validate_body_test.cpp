// The `__validate_body` function that `supports(...)` of FromDeriveInput emits: a union body is
// the user's input, so every set but `any` refuses it with an error value, never a panic.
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

TEST(OptionsValidateBodyTest, EverySetButAnyRefusesAUnionAsAShape) {
  const std::string union_arm = canonical(
      "::vornell::export::syn::Data::Union(_) => "
      "::vornell::export::Err(::vornell::Error::unsupported_shape(\"union\")),");
  for (const char* supports : {"struct_named", "enum_unit", "struct_tuple, enum_named", ""}) {
    std::string text = validate_body(supports);
    std::size_t arm = text.find(union_arm);
    ASSERT_NE(arm, std::string::npos) << text;
    // The arm is the last one: only the braces of the match, the block and the function follow.
    std::string rest;
    for (char c : text.substr(arm + union_arm.size())) {
      if (c != ' ') rest += c;
    }
    EXPECT_EQ(rest, "}}}") << text;
    EXPECT_EQ(text.find("unreachable"), std::string::npos) << text;
  }
}

TEST(OptionsValidateBodyTest, AnyAcceptsEveryBodyWithoutAMatch) {
  EXPECT_EQ(validate_body("any, struct_unit"),
            canonical("#[allow(unused_variables)] fn __validate_body(__body: &::vornell::export::syn::Data) "
                      "-> ::vornell::Result<()> { ::vornell::export::Ok(()) }"));
}

}  // namespace
}  // namespace vornell::options
