#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "vornell/bridge/wire.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::bridge {
namespace {

using tokens::Delimiter;
using tokens::Ident;
using tokens::Literal;
using tokens::Punct;
using tokens::Spacing;
using tokens::Span;
using tokens::TokenStream;
using tokens::TokenStreamBuilder;

std::span<const std::uint8_t> bytes_of(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Every record kind, both spacings, all four delimiters, empty and nested groups, and spans whose
// two handles differ, as the adapter sends them for groups.
TokenStream every_kind() {
  TokenStreamBuilder b;
  b.push(Punct('#', Spacing::Alone, Span{1, 1}));
  b.open_group(Delimiter::Bracket, Span{2, 3});
  b.push(Ident("derive", Span{5, 5}));
  b.open_group(Delimiter::Parenthesis, Span{6, 7});
  b.push(Ident("FromMeta", Span{9, 9}));
  b.close_group(Span{8, 6});
  b.close_group(Span{4, 2});
  b.push(Ident::new_raw("type", Span{10, 10}));
  b.push(Punct('\'', Spacing::Joint, Span{11, 11}));
  b.push(Ident("a", Span{12, 12}));
  b.push(Punct(':', Spacing::Joint, Span{13, 13}));
  b.push(Punct(':', Spacing::Alone, Span{14, 14}));
  b.open_group(Delimiter::Brace, Span{15, 16});
  b.push(Literal("r#\"raw \"text\"\"#", Span{18, 18}));
  b.push(Literal("-1i32", Span{19, 19}));
  b.push(Literal("b'\\x7f'", Span{20, 20}));
  b.push(Literal("1.5e3f64", Span{21, 21}));
  b.push(Literal("\"\xc3\xbc\"suffix", Span{22, 22}));
  b.close_group(Span{17, 15});
  b.open_group(Delimiter::None, Span{23, 24});
  b.push(Ident("\xc3\xbc" "ber", Span::call_site()));
  b.close_group(Span{25, 23});
  b.open_group(Delimiter::Parenthesis, Span{0xfffffffe, 0xffffffff});
  b.close_group(Span{0xffffffff, 0xfffffffe});
  return std::move(b).build();
}

TokenStream decoded(const std::string& bytes) {
  DecodeResult result = decode(bytes_of(bytes));
  if (const auto* error = std::get_if<WireError>(&result)) ADD_FAILURE() << error->message;
  return std::get_if<TokenStream>(&result) ? std::get<TokenStream>(result) : TokenStream();
}

std::string decode_error(const std::string& bytes) {
  DecodeResult result = decode(bytes_of(bytes));
  const auto* error = std::get_if<WireError>(&result);
  return error ? error->message : "(decoded)";
}

TEST(WireTest, EveryKindSurvivesEncodeAndDecode) {
  const TokenStream stream = every_kind();
  const std::string bytes = encode(stream);
  const TokenStream back = decoded(bytes);
  EXPECT_TRUE(tokens::tokens_equal(stream, back, true));
  // Decoding loses nothing, so encoding again gives the same bytes.
  EXPECT_EQ(encode(back), bytes);
}

TEST(WireTest, GroupsKeepTheirOpenAndCloseSpans) {
  const TokenStream back = decoded(encode(every_kind()));
  auto it = back.begin();
  ++it;
  const tokens::TokenTree attribute = *it;
  ASSERT_TRUE(attribute.is_group());
  EXPECT_EQ(attribute.group().delimiter(), Delimiter::Bracket);
  EXPECT_EQ(attribute.group().span_open(), (Span{2, 3}));
  EXPECT_EQ(attribute.group().span_close(), (Span{4, 2}));
}

TEST(WireTest, LayoutOfASmallStream) {
  TokenStreamBuilder b;
  b.push(Ident("ab", Span{1, 2}));
  b.push(Punct('+', Spacing::Joint, Span{3, 3}));
  const std::string bytes = encode(std::move(b).build());
  const std::string expected(
      "\x01\0\0\0" "\x02\0\0\0" "\x02\0\0\0"
      "\x00\x00\x00\x00" "\x01\0\0\0" "\x02\0\0\0" "\x02\0\0\0"
      "\x02\x01+\x00" "\x03\0\0\0" "\x03\0\0\0" "\x00\0\0\0"
      "ab",
      12 + 2 * 16 + 2);
  EXPECT_EQ(bytes, expected);
}

TEST(WireTest, EmptyStreamIsAHeaderAlone) {
  const std::string bytes = encode(TokenStream());
  EXPECT_EQ(bytes.size(), kHeaderSize);
  EXPECT_TRUE(decoded(bytes).empty());
}

TEST(WireTest, DeepNestingNeedsNoRecursion) {
  constexpr int kDepth = 200000;
  TokenStreamBuilder b;
  for (int i = 0; i < kDepth; ++i) b.open_group(Delimiter::Parenthesis);
  b.push(Ident("x"));
  for (int i = 0; i < kDepth; ++i) b.close_group();
  const TokenStream stream = std::move(b).build();
  const std::string bytes = encode(stream);
  EXPECT_EQ(encode(decoded(bytes)), bytes);
}

// Changes byte `at` of a valid encoding of `every_kind` (record i starts at 12 + 16 * i).
std::string with_byte(std::size_t at, char value) {
  std::string bytes = encode(every_kind());
  bytes.at(at) = value;
  return bytes;
}

std::size_t record(std::size_t i) { return kHeaderSize + kRecordSize * i; }

TEST(WireTest, MalformedBuffersAreRefused) {
  const std::string valid = encode(every_kind());
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"empty", "", "the buffer is shorter than its header"},
      {"short header", valid.substr(0, 11), "the buffer is shorter than its header"},
      {"version", with_byte(0, 2), "format version 2, expected 1"},
      {"truncated", valid.substr(0, valid.size() - 1), "the buffer's size does not match its header"},
      {"trailing byte", valid + "x", "the buffer's size does not match its header"},
      {"kind", with_byte(record(0), 9), "record 0: unknown record kind"},
      {"spacing", with_byte(record(0) + 1, 2), "record 0: unknown spacing"},
      {"punct char", with_byte(record(0) + 2, 'a'), "record 0: not a punctuation character"},
      {"nul punct", with_byte(record(0) + 2, '\0'), "record 0: not a punctuation character"},
      {"delimiter", with_byte(record(1) + 1, 4), "record 1: unknown delimiter"},
      {"mismatched close", with_byte(record(5) + 1, 1), "record 5: close record does not match its open delimiter"},
      {"close first", with_byte(record(0), 5), "record 0: close record without an open group"},
      {"ident text past end", with_byte(record(2) + 15, 1), "record 2: text runs past the end of the buffer"},
      {"empty ident", with_byte(record(2) + 12, 0), "record 2: identifier without text"},
      {"punct with text", with_byte(record(0) + 12, 1), "record 0: punct with text"},
  };
  for (const Case& c : cases) EXPECT_EQ(decode_error(c.bytes), c.message) << c.name;
}

TEST(WireTest, UnclosedGroupsAndLeftoverTextAreRefused) {
  TokenStreamBuilder b;
  b.push(Literal("1"));
  std::string leftover = encode(std::move(b).build());
  leftover[kHeaderSize] = static_cast<char>(WireKind::Punct);
  leftover[kHeaderSize + 2] = '+';
  leftover[kHeaderSize + 12] = 0;
  EXPECT_EQ(decode_error(leftover), "text is left over after the last record");

  TokenStreamBuilder g;
  g.open_group(Delimiter::Brace);
  g.close_group();
  std::string open_only = encode(std::move(g).build());
  open_only.resize(kHeaderSize + kRecordSize);
  open_only[4] = 1;
  EXPECT_EQ(decode_error(open_only), "a group is never closed");
}

}  // namespace
}  // namespace vornell::bridge
