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
    found.push_back({*message, position(map, trees[i].span()), end_position(map, close)});
    i += 7;
  }
  return found;
}

void append_with_positions(const tokens::SourceMap& map, const tokens::TokenStream& stream, std::string& out) {
  static constexpr const char* kOpen[] = {"(", "{", "[", ""};
  static constexpr const char* kClose[] = {")", "}", "]", ""};
  for (const tokens::TokenTree& tree : stream) {
    if (!out.empty()) out += ' ';
    if (tree.is_group()) {
      const tokens::Group& group = tree.group();
      auto delimiter = static_cast<std::size_t>(group.delimiter());
      out += kOpen[delimiter];
      if (!group.span_open().is_call_site()) out += "@" + position(map, group.span_open());
      append_with_positions(map, group.stream(), out);
      out += std::string(" ") + kClose[delimiter];
      continue;
    }
    out += tokens::to_string(tree);
    if (!tree.span().is_call_site()) out += "@" + position(map, tree.span());
  }
}

// A small layout for golden files: braced blocks open a new indented line per statement, and
// spaces stand where a reader expects them. Two puncts keep their spacing exactly, so the text
// lexes back to the same tokens.
class PrettyPrinter {
 public:
  std::string finish() && { return std::move(out_); }

  void stream(const tokens::TokenStream& tokens, bool in_block) {
    std::vector<tokens::TokenTree> trees(tokens.begin(), tokens.end());
    for (std::size_t i = 0; i < trees.size(); ++i) {
      tree(trees[i]);
      if (!in_block || i + 1 == trees.size()) continue;
      char ch = punct_of(trees[i]);
      if (ch == ';' || ch == ',' || (is_block(trees[i]) && starts_line_after_block(trees[i + 1]))) newline();
    }
  }

 private:
  enum class Prev { Start, Joint, Tight, Punct, Word, Keyword, Other };

  static bool is_block(const tokens::TokenTree& tree) {
    return tree.is_group() && tree.group().delimiter() == tokens::Delimiter::Brace && !tree.group().stream().empty();
  }
  static bool starts_line_after_block(const tokens::TokenTree& next) {
    if (next.is_ident()) return next.ident().text() != "else";
    char ch = punct_of(next);
    return ch != '.' && ch != ',' && ch != ';' && ch != '?' && ch != ')';
  }
  static char punct_of(const tokens::TokenTree& t) { return t.is_punct() ? t.punct().as_char() : '\0'; }
  static bool is_keyword(std::string_view word) {
    for (std::string_view k : {"impl", "for", "as", "in", "let", "mut", "match", "if", "dyn", "return", "where", "else", "use"}) {
      if (word == k) return true;
    }
    return false;
  }

  void tree(const tokens::TokenTree& t) {
    space(t);
    if (!t.is_group()) {
      out_ += tokens::to_string(t);
    } else if (is_block(t)) {
      out_ += "{";
      ++depth_;
      newline();
      stream(t.group().stream(), true);
      --depth_;
      newline();
      out_ += "}";
    } else {
      static constexpr const char* kOpen[] = {"(", "{", "[", "/*«*/"};
      static constexpr const char* kClose[] = {")", "}", "]", "/*»*/"};
      auto delimiter = static_cast<std::size_t>(t.group().delimiter());
      out_ += kOpen[delimiter];
      prev_ = Prev::Start;
      stream(t.group().stream(), false);
      out_ += kClose[delimiter];
    }
    remember(t);
  }

  bool wants_space(const tokens::TokenTree& next) const {
    char ch = punct_of(next);
    // A joint punct before a word is alone to the lexer: `>> as`.
    if (prev_ == Prev::Joint) return !ch && !after_colon_ && !after_apostrophe_;
    if (prev_ == Prev::Start) return false;
    if (prev_ == Prev::Punct && ch) return true;
    if (ch == '.' || ch == ',' || ch == ';' || ch == '?') return false;
    if (ch == ':') return prev_ == Prev::Keyword;
    if (ch == '!' && prev_ == Prev::Word) return false;
    if (prev_ == Prev::Tight) return false;
    if (next.is_group() && next.group().delimiter() != tokens::Delimiter::Brace) return prev_ != Prev::Word;
    return true;
  }

  void space(const tokens::TokenTree& next) {
    if (!out_.empty() && out_.back() != '\n' && wants_space(next)) out_ += ' ';
  }

  void remember(const tokens::TokenTree& t) {
    char ch = punct_of(t);
    bool joint = ch && t.punct().spacing() == tokens::Spacing::Joint;
    bool ends_path_sep = ch == ':' && prev_ == Prev::Joint && after_colon_;
    after_colon_ = joint && ch == ':';
    after_apostrophe_ = joint && ch == '\'';
    if (joint) {
      prev_ = Prev::Joint;
    } else if (ends_path_sep || ch == '.' || ch == '&' || ch == '#' || ch == '!') {
      prev_ = Prev::Tight;
    } else if (ch) {
      prev_ = Prev::Punct;
    } else if (t.is_ident()) {
      prev_ = is_keyword(t.ident().text()) ? Prev::Keyword : Prev::Word;
    } else {
      prev_ = Prev::Other;
    }
  }

  void newline() {
    while (!out_.empty() && out_.back() == ' ') out_.pop_back();
    out_ += '\n';
    out_.append(4 * depth_, ' ');
    prev_ = Prev::Start;
  }

  std::string out_;
  std::size_t depth_ = 0;
  Prev prev_ = Prev::Start;
  bool after_colon_ = false;
  bool after_apostrophe_ = false;
};

}  // namespace

std::string pretty(const tokens::TokenStream& stream) {
  PrettyPrinter printer;
  printer.stream(stream, false);
  return std::move(printer).finish() + "\n";
}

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
  Outcome outcome{parsed.map, {}, {}, std::nullopt};
  if (!parsed.input) return outcome;
  try {
    outcome.tokens = derive::dispatch<options::FdiOptions>(*parsed.input);
  } catch (const Panic& panic) {
    outcome.panic = panic.text();
    return outcome;
  }
  outcome.diagnostics = compile_errors(*outcome.map, outcome.tokens);
  return outcome;
}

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

std::string canonical(std::string_view rust) {
  tokens::LexResult lexed = tokens::lex_at(rust);
  if (const auto* error = std::get_if<tokens::LexError>(&lexed)) {
    ADD_FAILURE() << "expected text does not lex: " << error->message << "\n" << rust;
    return {};
  }
  return tokens::to_string(std::get<tokens::TokenStream>(lexed));
}

}  // namespace vornell::fdi_test
