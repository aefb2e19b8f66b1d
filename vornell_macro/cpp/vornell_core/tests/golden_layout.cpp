#include "golden_layout.hpp"

#include <string_view>
#include <vector>

#include "vornell/tokens/printer.hpp"

namespace vornell::derive_test {
namespace {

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

}  // namespace vornell::derive_test
