// Deep declarations through the C ABI, which runs the core on a stack of its own: the depths the
// compiler reads derive (and the generated code holds the deep types again), deeper input is a
// compile error at the token that passes the limit, never a stack overflow.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "vornell/bridge/bridge.h"
#include "vornell/bridge/wire.hpp"
#include "vornell/syntax/nesting.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"
#include "vornell/tokens/source_map.hpp"

namespace vornell::bridge {
namespace {

std::string repeat(std::string_view piece, std::size_t n) {
  std::string text;
  text.reserve(piece.size() * n);
  for (std::size_t i = 0; i < n; ++i) text += piece;
  return text;
}

// A declaration whose one field nests `depth` levels in one way.
struct Shape {
  const char* name;
  std::string before;
  std::string open;
  std::string inner;
  std::string close;
  std::string after;
  // Whether the deep part is a type, which the generated code names again.
  bool generated_again;

  std::string deep_part(std::size_t depth) const { return repeat(open, depth) + inner + repeat(close, depth); }
  std::string declaration(std::size_t depth) const { return before + deep_part(depth) + after; }
};

const Shape kShapes[] = {
    {"parenthesised type", "struct S<T> { f: ", "(", "T", ")", " }", true},
    {"generic type", "struct S<T> { f: ", "Vec<", "T", ">", " }", true},
    {"array length", "struct S { f: [u8; ", "(", "1", ")", "] }", true},
    {"sum chain", "struct S { f: [u8; 1", "", "", " + 1", "] }", true},
    {"attribute value", "struct S { #[doc = ", "(", "\"x\"", ")", "] f: u8 }", false},
};

struct Answer {
  std::uint32_t status;
  tokens::TokenStream output;
};

// Lexes `text` with a span per token, derives `FromMeta` on it through the C ABI and decodes the
// answer.
Answer derive(tokens::SourceMap& map, const std::string& text) {
  auto lexed = tokens::lex(map, map.add_file("deep.rs", text));
  EXPECT_TRUE(std::holds_alternative<tokens::TokenStream>(lexed));
  const std::string input = encode(std::get<tokens::TokenStream>(lexed));
  VornellOutput output;
  vornell_bridge_run(VORNELL_ENTRY_FROM_META, reinterpret_cast<const std::uint8_t*>(input.data()), input.size(),
                     &output);
  Answer answer{output.status, tokens::TokenStream()};
  if (output.status == VORNELL_OUTPUT_TOKENS) {
    DecodeResult decoded = decode({output.data, output.size});
    if (auto* stream = std::get_if<tokens::TokenStream>(&decoded)) answer.output = *stream;
  }
  vornell_bridge_free(&output);
  return answer;
}

TEST(Nesting, TheDepthsTheCompilerReadsDerive) {
  for (const Shape& shape : kShapes) {
    for (std::size_t depth : {300u, 10000u}) {
      tokens::SourceMap map;
      const Answer answer = derive(map, shape.declaration(depth));
      ASSERT_EQ(answer.status, static_cast<std::uint32_t>(VORNELL_OUTPUT_TOKENS)) << shape.name;
      const std::string generated = tokens::to_string(answer.output);
      EXPECT_EQ(generated.find("compile_error"), std::string::npos) << shape.name << " " << depth;
      EXPECT_NE(generated.find("impl"), std::string::npos) << shape.name << " " << depth;
      if (!shape.generated_again) continue;
      auto part = tokens::lex_at(shape.deep_part(depth));
      const std::string deep_text = tokens::to_string(std::get<tokens::TokenStream>(part));
      EXPECT_NE(generated.find(deep_text), std::string::npos) << shape.name << " " << depth;
    }
  }
}

// A million levels: the parser stops at the limit, and the answer is the one compile error.
TEST(Nesting, BeyondTheLimitIsACompileErrorAtTheOffendingToken) {
  for (const Shape& shape : kShapes) {
    tokens::SourceMap map;
    const Answer answer = derive(map, shape.declaration(1000000));
    ASSERT_EQ(answer.status, static_cast<std::uint32_t>(VORNELL_OUTPUT_TOKENS)) << shape.name;
    EXPECT_EQ(tokens::to_string(answer.output), ":: core :: compile_error ! { \"nesting too deep\" }") << shape.name;
    ASSERT_FALSE(answer.output.empty());
    // Somewhere past the first half of the limit's levels, and before the innermost one.
    const std::size_t column = map.start_of((*answer.output.begin()).span()).column;
    const std::size_t step = shape.open.empty() ? shape.close.size() : shape.open.size();
    EXPECT_GT(column, shape.before.size() + step * (syntax::kMaxNestingDepth / 2)) << shape.name;
    EXPECT_LE(column, shape.before.size() + step * (syntax::kMaxNestingDepth + 2)) << shape.name;
  }
}

// In a parenthesised type every level is one: the error is at the first `(` past the limit.
TEST(Nesting, ParenthesisedTypeFailsAtTheFirstLevelPastTheLimit) {
  const Shape& shape = kShapes[0];
  for (std::size_t depth : {std::size_t{syntax::kMaxNestingDepth} - 1, std::size_t{syntax::kMaxNestingDepth}}) {
    tokens::SourceMap map;
    const Answer answer = derive(map, shape.declaration(depth));
    const std::string generated = tokens::to_string(answer.output);
    // `depth` parentheses around `T`: depth + 1 nested types.
    if (depth + 1 <= syntax::kMaxNestingDepth) {
      EXPECT_EQ(generated.find("compile_error"), std::string::npos) << depth;
      continue;
    }
    EXPECT_EQ(generated, ":: core :: compile_error ! { \"nesting too deep\" }");
    const std::size_t column = map.start_of((*answer.output.begin()).span()).column;
    EXPECT_EQ(column, shape.before.size() + syntax::kMaxNestingDepth + 1);
  }
}

}  // namespace
}  // namespace vornell::bridge
