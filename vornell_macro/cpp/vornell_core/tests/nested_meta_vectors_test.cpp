#include <gtest/gtest.h>

#include "ast/nested_meta.hpp"
#include "error/error.hpp"
#include "support/vectors.hpp"

namespace vornell::ast {
namespace {

std::string_view lit_kind_word(syntax::LitKind kind) {
  switch (kind) {
    case syntax::LitKind::Str:
      return "str";
    case syntax::LitKind::ByteStr:
      return "byte_str";
    case syntax::LitKind::CStr:
      return "c_str";
    case syntax::LitKind::Byte:
      return "byte";
    case syntax::LitKind::Char:
      return "char";
    case syntax::LitKind::Int:
      return "int";
    case syntax::LitKind::Float:
      return "float";
    case syntax::LitKind::Bool:
      return "bool";
    case syntax::LitKind::Verbatim:
      return "verbatim";
  }
  return "?";
}

void check_meta_item(const syntax::Meta& meta, const testing::Json& want) {
  test::expect_only_keys(want, {"meta", "path", "tokens", "value", "span"});
  EXPECT_EQ(test::compact(meta.path()), want["path"].as_string());
  const std::string& form = want["meta"].as_string();
  if (form == "word") {
    EXPECT_NE(meta.as_path(), nullptr);
  } else if (form == "list") {
    ASSERT_NE(meta.as_list(), nullptr);
    EXPECT_EQ(test::compact_text(meta.as_list()->tokens), want["tokens"].as_string());
  } else {
    ASSERT_NE(meta.as_name_value(), nullptr);
    EXPECT_EQ(test::compact(*meta.as_name_value()->value), want["value"].as_string());
  }
}

void check_item(const NestedMeta& item, const testing::Json& want, const test::Source& source) {
  if (const auto* kind = want.find("lit")) {
    test::expect_only_keys(want, {"lit", "text", "span"});
    ASSERT_TRUE(item.is_lit()) << debug_text(item);
    EXPECT_EQ(lit_kind_word(item.as_lit()->kind()), kind->as_string());
    EXPECT_EQ(test::compact(*item.as_lit()), want["text"].as_string());
  } else {
    ASSERT_TRUE(item.is_meta()) << debug_text(item);
    check_meta_item(*item.as_meta(), want);
  }
  if (const auto* span = want.find("span")) {
    EXPECT_EQ(source.describe(span_of(item)), test::optional_text(*span));
  }
}

TEST(ParseMetaListVectors, SharedCases) {
  for (const testing::Json& c : test::load_vectors("parse_meta_list.json")) {
    SCOPED_TRACE(c["name"].as_string() + ": " + c["tokens"].as_string());
    test::expect_only_keys(c, {"name", "tokens", "items", "diagnostics"});
    const test::Source source(c["tokens"].as_string());
    auto items = NestedMeta::parse_meta_list(source.tokens());
    if (const auto* diagnostics = c.find("diagnostics")) {
      ASSERT_TRUE(items.is_err()) << "expected a parse error";
      EXPECT_EQ(test::decode_diagnostics(Error::from_parse_error(items.error()).write_errors(), source),
                test::expected_diagnostics(*diagnostics));
      continue;
    }
    ASSERT_TRUE(items.is_ok()) << items.error().message();
    const testing::Json::Array& want = c["items"].as_array();
    ASSERT_EQ(items->size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) check_item((*items)[i], want[i], source);
  }
}

}  // namespace
}  // namespace vornell::ast
