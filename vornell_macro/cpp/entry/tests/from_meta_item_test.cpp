#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "vornell/entry/entry.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::entry {
namespace {

tokens::TokenStream lex(std::string_view text, tokens::Span span = tokens::Span::call_site()) {
  auto lexed = tokens::lex_at(text, span);
  return std::get<tokens::TokenStream>(lexed);
}

constexpr const char* kReplaced =
    R"(::core::compile_error!{ "vornell::FromMetaItem has been replaced by vornell::FromMeta" })";

TEST(DeriveFromMetaItem, AnswersWithOneErrorAtTheCallSiteWhateverTheInput) {
  const tokens::Span somewhere{7, 9};
  for (const char* input : {"struct A { a: bool }", "enum E { A }", "fn f() {}", "struct ( ) = = 1 2 ;", ""}) {
    SCOPED_TRACE(input);
    tokens::TokenStream out = derive_from_meta_item(lex(input, somewhere));
    EXPECT_EQ(tokens::to_string(out), tokens::to_string(lex(kReplaced)));
    for (const tokens::TokenTree& tree : out) {
      EXPECT_TRUE(tree.span().is_call_site());
      if (tree.is_group()) {
        for (const tokens::TokenTree& inner : tree.group().stream()) EXPECT_TRUE(inner.span().is_call_site());
      }
    }
  }
}

TEST(DeriveFromMetaItem, SameAnswerTwice) {
  tokens::TokenStream input = lex("struct A;");
  EXPECT_TRUE(tokens::tokens_equal(derive_from_meta_item(input), derive_from_meta_item(input), true));
}

}  // namespace
}  // namespace vornell::entry
