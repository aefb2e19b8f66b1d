#include <gtest/gtest.h>

#include "vornell/tokens/cursor.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/source_map.hpp"

namespace vornell::tokens {
namespace {

// Lines and columns count from 1 and the end lies one past the last character, so `ab` at the
// start of a file gives `1:1-1:3`.
std::string range(const SourceMap& map, Span span) {
  auto a = map.start_of(span);
  auto b = map.end_of(span);
  return std::to_string(a.line) + ":" + std::to_string(a.column) + "-" + std::to_string(b.line) + ":" +
         std::to_string(b.column);
}

// The start-end of every record's span, in order.
std::vector<std::string> record_ranges(const SourceMap& map, const TokenStream& s) {
  std::vector<std::string> out;
  // Walks the flat records rather than the trees, so a group adds one entry for its open delimiter
  // and one for its close.
  for (std::uint32_t i = s.begin_index(); i != s.end_index(); ++i) {
    out.push_back(range(map, s.buffer()->records[i].span));
  }
  return out;
}

// A doc comment's records all carry the whole comment's span: `/// doc` becomes `#`, `[`, `doc`,
// `=`, the string and `]`, hence six equal entries, and the inner form has a seventh for `!`. A
// lifetime is likewise two records, the quote and the name, sharing one span.
TEST(Spans, every_token_points_at_its_source) {
  struct Case {
    const char* input;
    std::vector<std::string> ranges;
  } cases[] = {
      {"ab r#cd", {"1:1-1:3", "1:4-1:8"}},
      {"::", {"1:1-1:2", "1:2-1:3"}},
      {"'a 'r#b", {"1:1-1:3", "1:1-1:3", "1:4-1:8", "1:4-1:8"}},
      {"(x\n )", {"1:1-1:2", "1:2-1:3", "2:2-2:3"}},
      {"\"é\" 1u8", {"1:1-1:4", "1:5-1:8"}},
      {"  /// doc\nx", {"1:3-1:10", "1:3-1:10", "1:3-1:10", "1:3-1:10", "1:3-1:10", "1:3-1:10", "2:1-2:2"}},
      {"/*! a\nb */", {"1:1-2:5", "1:1-2:5", "1:1-2:5", "1:1-2:5", "1:1-2:5", "1:1-2:5", "1:1-2:5"}},
      {"r#\"a\nb\"#", {"1:1-2:4"}},
  };
  for (const Case& c : cases) {
    SourceMap map;
    LexResult r = lex(map, map.add_file("f.rs", c.input));
    // Ends the test on a lex failure, since `std::get` on the other alternative would throw below.
    ASSERT_TRUE(std::holds_alternative<TokenStream>(r)) << c.input;
    EXPECT_EQ(record_ranges(map, std::get<TokenStream>(r)), c.ranges) << c.input;
  }
}

TEST(Spans, a_group_spans_from_its_open_to_its_close) {
  SourceMap map;
  LexResult r = lex(map, map.add_file("f.rs", "x [a,\n b]"));
  const TokenStream& s = std::get<TokenStream>(r);
  Cursor c(s);
  c.advance();
  EXPECT_EQ(range(map, c.span()), "1:3-2:4");
  TokenTree g = c.next();
  EXPECT_EQ(range(map, g.group().span()), "1:3-2:4");
  EXPECT_EQ(range(map, g.group().span_open()), "1:3-1:4");
  EXPECT_EQ(range(map, g.group().span_close()), "2:3-2:4");
  EXPECT_TRUE(c.at_end());
  // Past the last top-level token there is no delimiter to point at, unlike the end of a group's
  // contents checked below.
  EXPECT_EQ(c.span(), Span::call_site());
  Cursor inner(s);
  inner.advance();
  Cursor in = inner.enter_group();
  // Steps over `a`, `,` and `b`, which leaves the cursor at the end of the contents.
  in.advance(3);
  EXPECT_EQ(range(map, in.span()), "2:3-2:4") << "the end of a group's contents is its close delimiter";
}

TEST(Spans, lex_at_puts_every_token_at_the_given_span) {
  const Span at{5, 6};
  // The doc comment is there so that the records the lexer makes up for it, such as `#` and `doc`,
  // are checked too.
  LexResult r = lex_at("a (b) /// c", at);
  const TokenStream& s = std::get<TokenStream>(r);
  for (std::uint32_t i = s.begin_index(); i != s.end_index(); ++i) EXPECT_EQ(s.buffer()->records[i].span, at);
}

TEST(SourceMap, locates_handles_in_several_files) {
  SourceMap map;
  const auto a = map.add_file("a.rs", "one\ntwo");
  const auto b = map.add_file("b.rs", "\n\n  x");
  // Offsets are bytes within the named file: both spans start at 4, which is `two` in the first
  // file and `x` in the second.
  const Span sa = map.add_span(a, 4, 7);
  const Span sb = map.add_span(b, 4, 5);
  EXPECT_EQ(map.start_of(sa).file, "a.rs");
  EXPECT_EQ(range(map, sa), "2:1-2:4");
  EXPECT_EQ(map.start_of(sb).file, "b.rs");
  EXPECT_EQ(range(map, sb), "3:3-3:4");
  // A join may cross files, taking its start from `a.rs` and its end from `b.rs`.
  EXPECT_EQ(range(map, sa.join(sb)), "2:1-3:4");
  EXPECT_EQ(map.file_text(b), "\n\n  x");
  const SourceMap::Location none = map.start_of(Span::call_site());
  EXPECT_EQ(none.file, "");
  EXPECT_EQ(none.line, 0u);
  EXPECT_EQ(map.start_of(Span{999, 999}).line, 0u) << "a handle from another host has no location here";
}

// Columns are counted in characters wherever a position falls: on long lines, across the blocks
// the map counts ahead in, with characters of every width straddling their edges.
TEST(SourceMap, columns_count_characters_on_long_lines) {
  const std::string_view pieces[] = {"a", "\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80", "bc"};
  std::string text;
  // Line k holds 7k pieces, so that lines run from empty to several hundred bytes.
  for (std::size_t k = 0; k < 60; ++k) {
    // Stepping by 3 through five pieces reaches each width in turn, and `k` shifts the first
    // piece, so character edges fall at varying byte offsets.
    for (std::size_t i = 0; i < 7 * k; ++i) text += pieces[(i * 3 + k) % 5];
    text += '\n';
  }
  SourceMap map;
  const auto file = map.add_file("f.rs", text);
  std::uint32_t line = 1;
  std::uint32_t column = 1;
  for (std::uint32_t offset = 0; offset <= text.size(); ++offset) {
    // A byte of the form 10xxxxxx continues a UTF-8 character and has no column of its own. The
    // end of the text is checked as a position as well.
    const bool starts_character = offset == text.size() || (static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80;
    if (starts_character) {
      const SourceMap::Location at = map.start_of(map.add_span(file, offset, offset));
      ASSERT_EQ(at.line, line) << offset;
      ASSERT_EQ(at.column, column) << offset;
      column += 1;
    }
    // The newline has a column on the line it ends, so the reset has to follow the check above.
    if (offset < text.size() && text[offset] == '\n') {
      ++line;
      column = 1;
    }
  }
  EXPECT_EQ(line, 61u);
}

TEST(SourceMap, one_line_of_many_wide_characters) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "\xE6\x97\xA5";
  SourceMap map;
  const auto file = map.add_file("f.rs", text);
  for (std::uint32_t n : {0u, 1u, 21u, 22u, 64u, 999u, 1000u}) {
    // Each character takes 3 bytes: for n = 22 the offset is 66 and the column 23, while n = 1000
    // is the end of the text.
    const SourceMap::Location at = map.start_of(map.add_span(file, 3 * n, 3 * n));
    EXPECT_EQ(at.line, 1u);
    EXPECT_EQ(at.column, n + 1) << n;
  }
}

TEST(Span, joins_start_of_first_with_end_of_last) {
  EXPECT_EQ((Span{1, 2}.join(Span{3, 4})), (Span{1, 4}));
  EXPECT_TRUE(Span::call_site().is_call_site());
  // A zero start handle is not enough to make a span the call site.
  EXPECT_FALSE((Span{0, 1}).is_call_site());
}

TEST(Span, a_mixed_site_span_is_located_where_its_handles_are) {
  SourceMap map;
  const auto file = map.add_file("a.rs", "one\ntwo");
  const Span user = map.add_span(file, 4, 7);
  const Span mixed = user.resolved_at_mixed_site();
  EXPECT_TRUE(mixed.is_mixed_site());
  EXPECT_FALSE(user.is_mixed_site());
  EXPECT_NE(mixed, user);
  EXPECT_EQ(range(map, mixed), "2:1-2:4");
  EXPECT_EQ(range(map, user.join(mixed)), "2:1-2:4");
  EXPECT_TRUE(Span::mixed_site().is_call_site()) << "located at the call site";
  EXPECT_EQ(Span::call_site().resolved_at_mixed_site(), Span::mixed_site());
  EXPECT_EQ(map.start_of(Span::mixed_site()).line, 0u);
  // `location_of` takes a mixed-site handle back to the plain handle it was made from.
  EXPECT_EQ(Span::location_of(mixed.start), user.start);
}

TEST(Span, call_site_tokens_move_to_the_mixed_site_and_input_tokens_stay) {
  SourceMap map;
  const auto file = map.add_file("a.rs", "x");
  const Span user = map.add_span(file, 0, 1);
  TokenStreamBuilder b;
  // The open delimiter keeps the default call site while the close gets `user`, which shows that a
  // group's two ends are moved independently.
  b.push(Ident("a")).push(Ident("x", user)).open_group(Delimiter::Brace).push(Punct(';')).close_group(user);
  const TokenStream before = std::move(b).build();
  const TokenStream after = call_site_at_mixed_site(before);
  std::vector<Span> spans;
  for (std::uint32_t i = after.begin_index(); i != after.end_index(); ++i) {
    spans.push_back(after.buffer()->records[i].span);
  }
  EXPECT_EQ(spans, (std::vector<Span>{Span::mixed_site(), user, Span::mixed_site(), Span::mixed_site(), user}));
  // The spans differ at this point, so equality holds only because this form of the comparison
  // leaves them out.
  EXPECT_TRUE(tokens_equal(before, after));
  EXPECT_EQ(before.buffer()->records[0].span, Span::call_site()) << "the input stream is left as it was";
}

}  // namespace
}  // namespace vornell::tokens
