/*
 * Takes Rust source text through the lexer, the parser and the derive, and makes the result
 * comparable in tests. derive() returns the expansion's tokens and the compile errors found in
 * them, or the text of a panic. The source map is shared between the parsed input and the outcome,
 * because spans become lines and columns only through it. A fixture that does not lex or parse is
 * recorded as a test failure, and the caller gets an empty result rather than an exception.
 */
#include "fdi_support.hpp"

#include <gtest/gtest.h>

#include <variant>

#include "derive_dispatch.hpp"
#include "options/from_derive.hpp"
#include "panic.hpp"
#include "vornell/syntax/lit.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::fdi_test {

namespace {

std::optional<tokens::TokenStream> lex_source(tokens::SourceMap& map, std::string_view source) {
  tokens::SourceMap::FileId file = map.add_file("lib.rs", std::string(source));
  tokens::LexResult lexed = tokens::lex(map, file);
  if (const auto* error = std::get_if<tokens::LexError>(&lexed)) {
    ADD_FAILURE() << "fixture does not lex: " << error->message << "\n" << source;
    return std::nullopt;
  }
  return std::get<tokens::TokenStream>(std::move(lexed));
}

bool is_ident(const tokens::TokenTree& tree, std::string_view text) {
  return tree.is_ident() && tree.ident().text() == text;
}

bool is_punct(const tokens::TokenTree& tree, char ch) { return tree.is_punct() && tree.punct().as_char() == ch; }

// `::core::compile_error!{ "..." }` at `trees[i]`: its message, else nothing.
std::optional<std::string> compile_error_at(const std::vector<tokens::TokenTree>& trees, std::size_t i) {
  // The pattern is eight trees long: two colons, `core`, two colons, `compile_error`, `!` and the
  // group. This bound makes every index up to `i + 7` valid.
  if (i + 8 > trees.size()) return std::nullopt;
  if (!is_punct(trees[i], ':') || !is_punct(trees[i + 1], ':') || !is_ident(trees[i + 2], "core")) return std::nullopt;
  if (!is_ident(trees[i + 5], "compile_error") || !is_punct(trees[i + 6], '!') || !trees[i + 7].is_group()) {
    return std::nullopt;
  }
  std::vector<tokens::TokenTree> inside(trees[i + 7].group().stream().begin(), trees[i + 7].group().stream().end());
  if (inside.size() != 1 || !inside[0].is_literal()) return std::nullopt;
  return syntax::Lit::from_token(inside[0].literal()).str_value();
}

std::vector<Diagnostic> compile_errors(const tokens::SourceMap& map, const tokens::TokenStream& stream) {
  std::vector<Diagnostic> found;
  std::vector<tokens::TokenTree> trees(stream.begin(), stream.end());
  for (std::size_t i = 0; i < trees.size(); ++i) {
    std::optional<std::string> message = compile_error_at(trees, i);
    if (!message) continue;
    tokens::Span close = trees[i + 7].group().span_close();
    // The start comes from the first colon and the end from the closing brace, since the two ends
    // of an error's span are carried by different tokens.
    found.push_back({*message, position(map, trees[i].span()), end_position(map, close)});
    // Together with the loop's own step this moves past all eight trees of the match.
    i += 7;
  }
  return found;
}

void append_with_positions(const tokens::SourceMap& map, const tokens::TokenStream& stream, std::string& out) {
  // Indexed by the numeric value of the delimiter, so the order must follow that enum; the empty
  // strings stand for a group without visible delimiters.
  static constexpr const char* kOpen[] = {"(", "{", "[", ""};
  static constexpr const char* kClose[] = {")", "}", "]", ""};
  for (const tokens::TokenTree& tree : stream) {
    if (!out.empty()) out += ' ';
    if (tree.is_group()) {
      const tokens::Group& group = tree.group();
      auto delimiter = static_cast<std::size_t>(group.delimiter());
      out += kOpen[delimiter];
      // Tokens at the call site are printed bare, so an `@` marks a place in the input. Closing
      // delimiters get no position at all.
      if (!group.span_open().is_call_site()) out += "@" + position(map, group.span_open());
      append_with_positions(map, group.stream(), out);
      out += std::string(" ") + kClose[delimiter];
      continue;
    }
    out += tokens::to_string(tree);
    if (!tree.span().is_call_site()) out += "@" + position(map, tree.span());
  }
}

}  // namespace

std::string position(const tokens::SourceMap& map, tokens::Span span) {
  if (span.is_call_site()) return "call site";
  tokens::SourceMap::Location at = map.start_of(span);
  return std::to_string(at.line) + ":" + std::to_string(at.column);
}

std::string end_position(const tokens::SourceMap& map, tokens::Span span) {
  if (span.is_call_site()) return "call site";
  tokens::SourceMap::Location at = map.end_of(span);
  return std::to_string(at.line) + ":" + std::to_string(at.column);
}

Parsed parse(std::string_view source) {
  Parsed parsed{std::make_shared<tokens::SourceMap>(), std::nullopt};
  std::optional<tokens::TokenStream> stream = lex_source(*parsed.map, source);
  // The failure is already recorded; callers see it as an empty `input`.
  if (!stream) return parsed;
  auto input = syntax::parse_derive_input(*stream);
  if (!input) {
    ADD_FAILURE() << "fixture does not parse: " << input.error().message() << "\n" << source;
    return parsed;
  }
  parsed.input = std::move(input).value();
  return parsed;
}

Outcome derive(std::string_view source) {
  Parsed parsed = parse(source);
  // Holds the map from the start, so that even the early returns give an outcome with a usable
  // map.
  Outcome outcome{parsed.map, {}, {}, std::nullopt};
  if (!parsed.input) return outcome;
  try {
    // A panic leaves before the assignment, so `tokens` stays empty.
    outcome.tokens = derive::dispatch<options::FdiOptions>(*parsed.input);
  } catch (const Panic& panic) {
    outcome.panic = panic.text();
    return outcome;
  }
  outcome.diagnostics = compile_errors(*outcome.map, outcome.tokens);
  return outcome;
}

// Printed and then lexed and printed again, so it has gone through the same steps as the expected
// text.
std::string Outcome::text() const { return canonical(tokens::to_string(tokens)); }

std::string Outcome::text_with_positions() const {
  std::string out;
  append_with_positions(*map, tokens, out);
  return out;
}

std::string Outcome::diagnostics_text() const {
  std::string out;
  for (const Diagnostic& d : diagnostics) out += d.message + " @ " + d.start + "\n";
  return out;
}

// `a::b` and `a :: b` come out alike, so expected text can be spaced freely.
std::string canonical(std::string_view rust) {
  tokens::LexResult lexed = tokens::lex_at(rust);
  if (const auto* error = std::get_if<tokens::LexError>(&lexed)) {
    ADD_FAILURE() << "expected text does not lex: " << error->message << "\n" << rust;
    return {};
  }
  return tokens::to_string(std::get<tokens::TokenStream>(lexed));
}

}  // namespace vornell::fdi_test
