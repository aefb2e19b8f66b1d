/*
 * Tests the bridge from both sides of the C ABI: whole calls through run and free, the encoder and
 * decoder used directly, and guarded with bodies that throw. The helpers build a sample buffer,
 * make one call and release its output, or decode an answer. Together the cases pin down which
 * status and exact text a caller gets, and that spans survive the crossing.
 */
#include <gtest/gtest.h>

#include <new>
#include <string>

#include <variant>
#include <vector>

#include "error/error.hpp"
#include "guard.hpp"
#include "panic.hpp"
#include "vornell/bridge/bridge.h"
#include "vornell/bridge/wire.hpp"
#include "vornell/tokens/printer.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::bridge {
namespace {

// One call through the C ABI; the output is copied out and released at once.
struct Answer {
  std::uint32_t status;
  std::string data;
};

Answer call(std::uint32_t entry, const std::string& input) {
  // Left uninitialized on purpose of the contract: guarded empties the output before it runs
  // anything.
  VornellOutput output;
  vornell_bridge_run(entry, reinterpret_cast<const std::uint8_t*>(input.data()), input.size(), &output);
  // The copy has to be made before the release, because data points into the string that
  // vornell_bridge_free deletes.
  Answer answer{output.status, std::string(reinterpret_cast<const char*>(output.data), output.size)};
  vornell_bridge_free(&output);
  EXPECT_EQ(output.data, nullptr);
  EXPECT_EQ(output.owner, nullptr);
  return answer;
}

// Holds every record kind except a punct. The group's spans have different starts and ends, so
// swapping the two handles, or the open and close spans, would show in the decoded stream.
std::string sample() {
  tokens::TokenStreamBuilder b;
  b.push(tokens::Ident("struct", tokens::Span{1, 1}));
  b.push(tokens::Ident::new_raw("match", tokens::Span{2, 2}));
  b.open_group(tokens::Delimiter::Brace, tokens::Span{3, 4});
  b.push(tokens::Literal("0x1f_u8", tokens::Span{6, 6}));
  b.close_group(tokens::Span{5, 3});
  return encode(std::move(b).build());
}

TEST(BridgeTest, RoundTripAnswersWithTheSameBuffer) {
  const std::string input = sample();
  const Answer answer = call(VORNELL_ENTRY_ROUND_TRIP, input);
  EXPECT_EQ(answer.status, static_cast<std::uint32_t>(VORNELL_OUTPUT_TOKENS));
  // Comparing bytes works because the encoder has one way to write a given stream.
  EXPECT_EQ(answer.data, input);
}

tokens::TokenStream decoded(const std::string& bytes) {
  DecodeResult result = decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  // This check does not stop the function, so the return below falls back to an empty stream
  // instead of letting std::get throw.
  EXPECT_TRUE(std::holds_alternative<tokens::TokenStream>(result));
  return std::holds_alternative<tokens::TokenStream>(result) ? std::get<tokens::TokenStream>(result)
                                                              : tokens::TokenStream();
}

TEST(BridgeTest, FromMetaItemAnswersWithItsErrorWhateverTheInput) {
  // One input has tokens and the other is only a header, to show that the answer does not depend
  // on the declaration.
  for (const std::string& input : {sample(), encode(tokens::TokenStream())}) {
    const Answer answer = call(VORNELL_ENTRY_FROM_META_ITEM, input);
    ASSERT_EQ(answer.status, static_cast<std::uint32_t>(VORNELL_OUTPUT_TOKENS));
    const tokens::TokenStream output = decoded(answer.data);
    EXPECT_EQ(tokens::to_string(output),
              ":: core :: compile_error ! { \"vornell::FromMetaItem has been replaced by vornell::FromMeta\" }");
    EXPECT_EQ((*output.begin()).span(), tokens::Span::call_site());
  }
}

// The adapter gives a token the span of its start handle, and a group that of its open record's
// start handle. A compile error must therefore reach it with the start of the error's span on the
// path and the end on the braces, so that the compiler underlines the whole span.
TEST(BridgeTest, CompileErrorsCarryBothEndsOfTheirSpan) {
  const tokens::Span span{3, 7};
  const std::string bytes = encode(error::Error::custom("x").with_span(span).write_errors());
  const tokens::TokenStream output = decoded(bytes);
  std::vector<tokens::TokenTree> trees(output.begin(), output.end());
  // Each `::` is two puncts, so the trees are 2 + 1 + 2 + 1 for the path, 1 for `!` and 1 for the
  // braces.
  ASSERT_EQ(trees.size(), 8u);
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(trees[i].span().start, 3u) << i;
  // This one must stop the test on failure, since the lines after it read the tree as a group.
  ASSERT_TRUE(trees[7].is_group());
  EXPECT_EQ(trees[7].group().span_open().start, 7u);
  EXPECT_EQ((*trees[7].group().stream().begin()).span().start, 7u);
}

TEST(BridgeTest, BridgeFailuresArePanics) {
  struct Case {
    std::uint32_t entry;
    std::string input;
    std::string text;
  };
  // 99 lies past the eight entry points. The last case replaces the first byte, the lowest of the
  // version word, so 01 00 00 00 becomes 07 00 00 00 and reads as 7.
  const Case cases[] = {
      {99, sample(), "vornell bridge: unknown entry point 99"},
      {VORNELL_ENTRY_ROUND_TRIP, "", "vornell bridge: malformed token buffer: the buffer is shorter than its header"},
      {VORNELL_ENTRY_ROUND_TRIP, "\x07" + sample().substr(1),
       "vornell bridge: malformed token buffer: format version 7, expected 1"},
  };
  for (const Case& c : cases) {
    const Answer answer = call(c.entry, c.input);
    EXPECT_EQ(answer.status, static_cast<std::uint32_t>(VORNELL_OUTPUT_PANIC));
    EXPECT_EQ(answer.data, c.text);
  }
}

TEST(BridgeTest, NullInputIsAnEmptyBuffer) {
  VornellOutput output;
  // The size of 5 is ignored when the pointer is null: the bridge passes on an empty span, which
  // decode refuses as shorter than a header before reading a byte.
  vornell_bridge_run(VORNELL_ENTRY_ROUND_TRIP, nullptr, 5, &output);
  EXPECT_EQ(output.status, static_cast<std::uint32_t>(VORNELL_OUTPUT_PANIC));
  vornell_bridge_free(&output);
}

// Runs guarded directly, without a token buffer or the nesting stack, and returns the panic text.
std::string caught(auto body) {
  VornellOutput output;
  guarded(output, body);
  EXPECT_EQ(output.status, static_cast<std::uint32_t>(VORNELL_OUTPUT_PANIC));
  std::string text(reinterpret_cast<const char*>(output.data), output.size);
  vornell_bridge_free(&output);
  return text;
}

TEST(BridgeTest, EveryExceptionStopsAtTheBoundary) {
  EXPECT_EQ(caught([]() -> std::string { throw Panic("Unsupported shape `tuple`"); }), "Unsupported shape `tuple`");
  // A panic's text is exact, even with bytes that C strings cannot hold.
  EXPECT_EQ(caught([]() -> std::string { throw Panic(std::string("a\0b", 3)); }), std::string("a\0b", 3));
  // A standard exception gets the prefix and its what() text, while a Panic above arrives without
  // a prefix.
  EXPECT_EQ(caught([]() -> std::string { throw std::bad_alloc(); }), "vornell internal error: std::bad_alloc");
  // An int is no std::exception, so it reaches the catch-all handler.
  EXPECT_EQ(caught([]() -> std::string { throw 42; }), "vornell internal error: unknown exception");
}

TEST(BridgeTest, FreeingAnEmptyOutputIsHarmless) {
  VornellOutput output{};
  // The owner is null here and deleting null does nothing. As a release empties the output, a
  // second release of the same struct takes this path too.
  vornell_bridge_free(&output);
  EXPECT_EQ(output.size, 0u);
}

}  // namespace
}  // namespace vornell::bridge
