#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "vornell/quote/template.hpp"
#include "vornell/tokens/lexer.hpp"

namespace vornell::quote {

namespace {

using tokens::detail::Record;
using tokens::detail::RecordKind;

enum class Step : std::uint8_t { Token, Placeholder, Escape };

}  // namespace

// Turns the lexed template into emission steps. Works on the flat records, so nesting needs no
// recursion: a first pass finds the groups that hold a hole (those are opened and closed at
// emission time, around their parts), a second pass gathers everything else into runs of fixed
// tokens that are copied whole.
class Template::Compiler {
 public:
  Compiler(Template& tpl, tokens::TokenStream stream)
      : tpl_(tpl), stream_(std::move(stream)), records_(stream_.buffer()->records) {}

  void compile() {
    mark_groups_with_holes();
    std::uint32_t i = stream_.begin_index();
    while (i < stream_.end_index()) {
      i = compile_at(i);
    }
    flush();
  }

 private:
  bool is_punct(std::uint32_t i, char ch) const {
    return i < stream_.end_index() && records_[i].kind == RecordKind::Punct && records_[i].ch == ch;
  }

  // What starts at record i, and how many records it spans.
  Step step_at(std::uint32_t i) const {
    if (!is_punct(i, '#')) {
      return Step::Token;
    }
    const bool joint = records_[i].flag == static_cast<std::uint8_t>(tokens::Spacing::Joint);
    if (joint && is_punct(i + 1, '#')) {
      return Step::Escape;
    }
    if (i + 1 < stream_.end_index() && records_[i + 1].kind == RecordKind::Ident) {
      return Step::Placeholder;
    }
    return Step::Token;
  }

  void mark_groups_with_holes() {
    has_hole_.assign(records_.size(), false);
    std::vector<std::uint32_t> open;
    std::uint32_t i = stream_.begin_index();
    while (i < stream_.end_index()) {
      const Step step = step_at(i);
      if (step != Step::Token) {
        if (step == Step::Placeholder && !open.empty()) {
          has_hole_[open.back()] = true;
        }
        i += 2;
        continue;
      }
      if (records_[i].kind == RecordKind::Open) {
        open.push_back(i);
      } else if (records_[i].kind == RecordKind::Close) {
        const bool inner_hole = has_hole_[open.back()];
        open.pop_back();
        if (inner_hole && !open.empty()) {
          has_hole_[open.back()] = true;
        }
      }
      ++i;
    }
  }

  // Compiles what starts at record i; returns the index after it.
  std::uint32_t compile_at(std::uint32_t i) {
    const Record& r = records_[i];
    switch (step_at(i)) {
      case Step::Placeholder:
        flush();
        push_op(OpKind::Hole, tokens::Delimiter::None, slot_of(ident_text(i + 1)));
        return i + 2;
      case Step::Escape:
        // The kept `#` takes the second one's spacing, as if the first were not written.
        current_run().push(tokens::Punct('#', spacing_of_punct(i + 1)));
        return i + 2;
      case Step::Token:
        break;
    }
    if (r.kind == RecordKind::Open && has_hole_[i]) {
      flush();
      push_op(OpKind::Open, static_cast<tokens::Delimiter>(r.flag), 0);
      tpl_.record_count_ += 2;
      return i + 1;
    }
    if (r.kind == RecordKind::Close) {
      flush();
      push_op(OpKind::Close, static_cast<tokens::Delimiter>(r.flag), 0);
      return i + 1;
    }
    if (r.kind == RecordKind::Punct) {
      current_run().push(tokens::Punct(r.ch, spacing_of_punct(i)));
      return i + 1;
    }
    current_run().push(stream_.tree_at(i));
    return stream_.next_index(i);
  }

  // A punct glued to a placeholder's `#` is joint only because of the `#`; what follows it is
  // the interpolated value, so it stands alone (`&#x` with x = `&y` is `& &y`).
  tokens::Spacing spacing_of_punct(std::uint32_t i) const {
    if (step_at(i + 1) == Step::Placeholder) {
      return tokens::Spacing::Alone;
    }
    return static_cast<tokens::Spacing>(records_[i].flag);
  }
  std::string_view ident_text(std::uint32_t i) const { return stream_.buffer()->text_of(records_[i]); }

  std::uint32_t slot_of(std::string_view name) {
    auto& names = tpl_.names_;
    for (std::uint32_t s = 0; s < names.size(); ++s) {
      if (names[s] == name) {
        return s;
      }
    }
    names.emplace_back(name);
    return static_cast<std::uint32_t>(names.size() - 1);
  }

  tokens::TokenStreamBuilder& current_run() {
    if (!run_) {
      run_.emplace();
    }
    return *run_;
  }

  void flush() {
    if (!run_) {
      return;
    }
    tokens::TokenStream stream = std::move(*run_).build();
    run_.reset();
    tpl_.record_count_ += stream.end_index() - stream.begin_index();
    tpl_.ops_.push_back(Op{OpKind::Tokens, tokens::Delimiter::None, 0, std::move(stream)});
  }

  void push_op(OpKind kind, tokens::Delimiter delimiter, std::uint32_t slot) {
    tpl_.ops_.push_back(Op{kind, delimiter, slot, tokens::TokenStream()});
  }

  Template& tpl_;
  tokens::TokenStream stream_;
  const std::vector<Record>& records_;
  std::vector<bool> has_hole_;
  std::optional<tokens::TokenStreamBuilder> run_;
};

Template::Template(std::string_view text) : text_(text) {
  tokens::LexResult lexed = tokens::lex_at(text_);
  if (const auto* error = std::get_if<tokens::LexError>(&lexed)) {
    throw std::logic_error("quote template does not lex (" + error->message + "): " + text_);
  }
  Compiler(*this, std::get<tokens::TokenStream>(std::move(lexed))).compile();
}

}  // namespace vornell::quote
