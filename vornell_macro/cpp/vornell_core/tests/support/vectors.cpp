/*
 * Turns the shared JSON vectors and Rust fixture text into values that tests can compare directly.
 * A Source lexes its text into a source map and keeps both the map and the tokens, and the span
 * helpers translate between byte ranges and "L:C-L:C" text through that map. decode_diagnostics
 * goes from written tokens to Diagnostic values and expected_diagnostics goes from JSON to the
 * same type, so the two lists can be checked with ==.
 */
#include "support/vectors.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <utility>
#include <variant>

#include "vornell/syntax/lit.hpp"
#include "vornell/testing/files.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::test {

namespace {

std::string position(const tokens::SourceMap::Location& at) {
  return std::to_string(at.line) + ":" + std::to_string(at.column);
}

// Every token's start and end position, groups included, walked with an explicit stack.
void index_positions(const tokens::SourceMap& map, const tokens::TokenStream& stream,
                     std::map<std::string, std::uint32_t>& starts, std::map<std::string, std::uint32_t>& ends) {
  // The order of visits doesn't matter to lookups by position, except that emplace keeps the first
  // entry for a key, and a group is always recorded before its contents.
  std::vector<tokens::TokenStream> pending{stream};
  while (!pending.empty()) {
    tokens::TokenStream current = std::move(pending.back());
    pending.pop_back();
    for (const tokens::TokenTree& tree : current) {
      tokens::Span first = tree.span();
      tokens::Span last = tree.span();
      if (tree.is_group()) {
        // A group counts as one token running from its opening to its closing delimiter. The inner
        // edges of the delimiters are not indexed on their own.
        first = tree.group().span_open();
        last = tree.group().span_close();
        pending.push_back(tree.group().stream());
      }
      starts.emplace(position(map.start_of(first)), first.start);
      ends.emplace(position(map.end_of(last)), last.end);
    }
  }
}

}  // namespace

std::vector<testing::Json> load_vectors(std::string_view file) {
  const std::filesystem::path path = std::filesystem::path(VORNELL_SOURCE_DIR) / "testdata" / "vectors" / file;
  testing::Json root = testing::parse_json(testing::read_file(path));
  return root["cases"].as_array();
}

// Uses EXPECT rather than ASSERT, so one call reports every unknown key and the caller still
// carries on with the case.
void expect_only_keys(const testing::Json& object, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : object.as_object()) {
    if (key.starts_with("_")) continue;
    bool found = false;
    for (std::string_view k : known) found = found || k == key;
    EXPECT_TRUE(found) << "unknown key `" << key << "`";
  }
}

Source::Source(std::string text) {
  const tokens::SourceMap::FileId file = map_.add_file("case.rs", std::move(text));
  auto lexed = tokens::lex(map_, file);
  // A fixture that doesn't lex throws from the constructor, so no Source exists without its
  // tokens.
  if (auto* failure = std::get_if<tokens::LexError>(&lexed)) {
    throw std::runtime_error("fixture does not lex: " + failure->message);
  }
  tokens_ = std::get<tokens::TokenStream>(lexed);
}

tokens::Span Source::span(std::string_view text) const {
  // Positions hold only digits and a colon, so the first dash is the separator: "1:5-1:9" looks up
  // "1:5" among the starts and "1:9" among the ends. The two are found separately, so the result
  // may cover several tokens.
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) throw std::runtime_error("bad span " + std::string(text));
  std::map<std::string, std::uint32_t> starts;
  std::map<std::string, std::uint32_t> ends;
  index_positions(map_, tokens_, starts, ends);
  auto start = starts.find(std::string(text.substr(0, dash)));
  auto end = ends.find(std::string(text.substr(dash + 1)));
  if (start == starts.end() || end == ends.end()) throw std::runtime_error("no tokens at " + std::string(text));
  return tokens::Span{start->second, end->second};
}

std::optional<std::string> Source::describe(tokens::Span span) const {
  // Tested before the map is used, because a call-site span has no line and column to report.
  if (span.is_call_site()) return std::nullopt;
  return position(map_.start_of(span)) + "-" + position(map_.end_of(span));
}

std::ostream& operator<<(std::ostream& out, const Diagnostic& diagnostic) {
  return out << '"' << diagnostic.message << "\" at " << diagnostic.span.value_or("call site");
}

std::vector<Diagnostic> decode_diagnostics(const tokens::TokenStream& written, const Source& source) {
  std::vector<Diagnostic> diagnostics;
  std::vector<tokens::TokenTree> trees(written.begin(), written.end());
  // One invocation is eight trees: two colons, `core`, two colons, `compile_error`, `!` and the
  // brace group, at offsets 0 to 7. The length test comes first so that short input stops before
  // any indexing.
  for (std::size_t i = 0; i < trees.size(); i += 8) {
    const bool shaped = i + 8 <= trees.size() && trees[i + 2].is_ident() && trees[i + 2].ident().text() == "core" &&
                        trees[i + 5].is_ident() && trees[i + 5].ident().text() == "compile_error" &&
                        trees[i + 7].is_group() && trees[i + 7].group().delimiter() == tokens::Delimiter::Brace;
    if (!shaped) {
      ADD_FAILURE() << "not a compile error at tree " << i << ": " << tokens::to_string(written);
      // Past a mismatch the steps of eight no longer line up with invocations, so decoding stops
      // and returns what it has so far.
      break;
    }
    const tokens::TokenStream& inside = trees[i + 7].group().stream();
    const tokens::TokenTree literal = *inside.begin();
    const std::string message = syntax::Lit::from_token(literal.literal()).str_value();
    // The reported place is carried by the spans of the tokens themselves: it starts at the first
    // colon and ends with the brace group.
    const tokens::Span span{trees[i].span().start, trees[i + 7].group().span().end};
    diagnostics.push_back({message, source.describe(span)});
  }
  return diagnostics;
}

std::vector<Diagnostic> expected_diagnostics(const testing::Json& list) {
  std::vector<Diagnostic> diagnostics;
  for (const testing::Json& item : list.as_array()) {
    diagnostics.push_back({item["message"].as_string(), optional_text(item["span"])});
  }
  return diagnostics;
}

std::string compact_text(const tokens::TokenStream& stream) {
  std::string text;
  for (const tokens::TokenTree& tree : stream) {
    switch (tree.kind()) {
      case tokens::TokenKind::Ident:
        text += tree.ident().to_string();
        break;
      case tokens::TokenKind::Punct:
        text += tree.punct().as_char();
        break;
      case tokens::TokenKind::Literal:
        text += tree.literal().text();
        break;
      case tokens::TokenKind::Group: {
        // Indexed by the numeric value of Delimiter, so both arrays must keep that enum's order;
        // value 1 gives "{" and "}".
        static const char* const kOpen[] = {"(", "{", "[", ""};
        static const char* const kClose[] = {")", "}", "]", ""};
        const auto delimiter = static_cast<std::size_t>(tree.group().delimiter());
        text += kOpen[delimiter] + compact_text(tree.group().stream()) + kClose[delimiter];
        break;
      }
    }
  }
  return text;
}

std::optional<std::string> optional_text(const testing::Json& value) {
  if (value.is_null()) return std::nullopt;
  return value.as_string();
}

}  // namespace vornell::test
