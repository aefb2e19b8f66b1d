/*
 * Runs each case of type_names.json through the parser and then through the matching
 * unexpected-type Error constructor, and compares the error's message and span with the vector.
 */
#include <gtest/gtest.h>

#include "error/error.hpp"
#include "support/vectors.hpp"
#include "vornell/syntax/expr_fwd.hpp"
#include "vornell/syntax/lit.hpp"
#include "vornell/syntax/parse.hpp"

namespace vornell {
namespace {

Error error_for(const testing::Json& c, const test::Source& source) {
  if (c.find("expr")) {
    auto parsed =
        syntax::parse_all(source.tokens(), [](syntax::ParseStream& input) { return syntax::parse_expr(input); });
    if (!parsed) throw std::runtime_error("expression does not parse: " + parsed.error().message());
    // The first star unwraps the parse result and the second the expression pointer; a literal
    // below needs only one.
    return Error::unexpected_expr_type(**parsed);
  }
  auto parsed = syntax::parse_all(source.tokens(), [](syntax::ParseStream& input) { return syntax::parse_lit(input); });
  if (!parsed) throw std::runtime_error("literal does not parse: " + parsed.error().message());
  return Error::unexpected_lit_type(*parsed);
}

TEST(TypeNameVectors, SharedCases) {
  for (const testing::Json& c : test::load_vectors("type_names.json")) {
    // A case needs "expr" or "lit"; "expr" wins if both are there, as in error_for.
    const testing::Json* text = c.find("expr") ? c.find("expr") : c.find("lit");
    SCOPED_TRACE(c["name"].as_string() + ": " + text->as_string());
    test::expect_only_keys(c, {"name", "expr", "lit", "kind", "span", "only"});
    // Skipped only after the key check, so cases for other implementations still have their keys
    // checked.
    if (const auto* only = c.find("only"); only && only->as_string() != "cpp") continue;
    const test::Source source(text->as_string());
    const Error error = error_for(c, source);
    EXPECT_EQ(error.to_string(), "Unexpected type `" + c["kind"].as_string() + "`");
    // ASSERT, because the next line reads the span.
    ASSERT_TRUE(error.has_span());
    EXPECT_EQ(source.describe(error.span()), test::optional_text(c["span"]));
  }
}

}  // namespace
}  // namespace vornell
