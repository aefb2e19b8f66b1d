#include "ast/nested_meta.hpp"

#include <gtest/gtest.h>

#include "support/parse.hpp"
#include "vornell/syntax/print.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::ast {
namespace {

std::vector<NestedMeta> items_of(std::string_view text) {
  auto items = NestedMeta::parse_meta_list(test::lex(text));
  if (!items) throw std::runtime_error(items.error().message());
  return std::move(items).value();
}

TEST(NestedMeta, DebugTextNamesTheVariant) {
  std::vector<NestedMeta> items = items_of(R"(word, "text", a = 1, b(c))");
  ASSERT_EQ(items.size(), 4u);
  for (std::size_t i : {0u, 2u, 3u}) {
    EXPECT_TRUE(debug_text(items[i]).starts_with("Meta(")) << debug_text(items[i]);
    EXPECT_TRUE(debug_text(items[i]).ends_with(")"));
  }
  EXPECT_TRUE(debug_text(items[1]).starts_with("Lit(")) << debug_text(items[1]);
  EXPECT_TRUE(debug_text(items[1]).ends_with(")"));
}

TEST(NestedMeta, PrintsBackTheTokensItWasParsedFrom) {
  const std::string text = R"(a, b = "x", c(d e), -1, ::f::g, true = 2)";
  tokens::TokenStreamBuilder out;
  std::vector<NestedMeta> items = items_of(text);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out.push(tokens::Punct(','));
    to_tokens(items[i], out);
  }
  EXPECT_EQ(tokens::to_string(std::move(out).build()), tokens::to_string(test::lex(text)));
}

TEST(NestedMeta, ConstructorsWrapTheirPayload) {
  const NestedMeta lit = NestedMeta::Lit(syntax::Lit::new_bool(true));
  EXPECT_TRUE(lit.is_lit());
  EXPECT_TRUE(lit.as_lit()->bool_value());
  const NestedMeta meta = NestedMeta::Meta(syntax::Meta{syntax::Path::from_ident(syntax::Ident("a"))});
  ASSERT_TRUE(meta.is_meta());
  EXPECT_TRUE(meta.as_meta()->path().is_ident("a"));
}

}  // namespace
}  // namespace vornell::ast
