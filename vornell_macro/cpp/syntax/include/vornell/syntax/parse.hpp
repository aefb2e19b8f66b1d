#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "vornell/syntax/error.hpp"
#include "vornell/syntax/nesting.hpp"
#include "vornell/syntax/result.hpp"
#include "vornell/syntax/token.hpp"
#include "vornell/tokens/cursor.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::syntax {

// The state one top-level parse shares among its streams: the nesting depth and the record of
// tokens left over inside groups. Lives on the stack of `parse_all`; streams point at it.
class ParseSession {
 public:
  ParseSession() = default;
  ParseSession(const ParseSession&) = delete;
  ParseSession& operator=(const ParseSession&) = delete;

 private:
  friend class ParseStream;
  friend class DepthGuard;

  // Where the first token left over inside a group was; a fork gets a slot of its own, and
  // committing a fork chains or copies its slot into the parent's.
  struct Slot {
    bool set = false;
    Span span;
    Delimiter delimiter = Delimiter::None;
    std::int32_t chain = -1;
  };

  // Most parses need a handful of slots: those live here, the rest in `more_slots_`.
  static constexpr std::uint32_t kInlineSlots = 16;

  std::uint32_t new_slot() {
    if (slot_count_ >= kInlineSlots) more_slots_.push_back(Slot{});
    return slot_count_++;
  }
  Slot& slot(std::uint32_t i) { return i < kInlineSlots ? slots_[i] : more_slots_[i - kInlineSlots]; }
  std::uint32_t resolve(std::uint32_t i) {
    while (slot(i).chain >= 0) i = static_cast<std::uint32_t>(slot(i).chain);
    return i;
  }

  std::array<Slot, kInlineSlots> slots_{};
  std::vector<Slot> more_slots_;
  std::uint32_t slot_count_ = 0;
  std::uint32_t depth_ = 0;
};

class ParseStream;
class Lookahead;

// The contents of a group, entered for parsing, with the spans of its delimiters.
struct Delimited;

// A position in a token stream for parsers, in the manner Rust macro authors know: peek without
// consuming, parse tokens with errors worded "expected `,`", speculate on a fork and commit it.
// A stream over a group's contents that is dropped before its end records the first leftover
// token; the top-level parse reports it as "unexpected token, expected `)`" (or `}`, `]`) if
// nothing else failed.
class ParseStream {
 public:
  // A stream over `tokens`, which must outlive it; errors at its end point at `scope` (the call
  // site for a whole input, the close delimiter for a group's contents).
  ParseStream(ParseSession& session, const tokens::TokenStream& tokens, Span scope = Span::call_site());
  ParseStream(ParseStream&& other) noexcept;
  ParseStream(const ParseStream&) = delete;
  ParseStream& operator=(const ParseStream&) = delete;
  ParseStream& operator=(ParseStream&&) = delete;
  ~ParseStream();

  bool is_empty() const noexcept { return index_ == end_; }
  // A token cursor at the current position (for reading tokens ahead; its prev_span is not kept).
  tokens::Cursor cursor() const;
  // The current position in the token buffer; equal positions mean equal progress.
  std::uint32_t position() const noexcept { return index_; }
  // The trees from `begin` (an earlier position of this stream) to the current one, uncopied.
  tokens::TokenStream since(std::uint32_t begin) const;
  // The current token's span (the open delimiter's for a group), or the scope at the end.
  Span span() const noexcept {
    const Record* r = record(0);
    return r == nullptr ? end_span_ : r->span;
  }
  Span scope() const noexcept { return end_span_; }
  // The span of the last token consumed (the call site when none was).
  Span prev_span() const noexcept { return prev_span_; }
  Delimiter scope_delimiter() const noexcept { return scope_delimiter_; }
  ParseSession& session() const noexcept { return *session_; }

  // Peeking, n trees ahead. An operator matches when its characters follow each other joint
  // (the last may be either); `::` therefore also matches `:`.
  bool peek_punct(char ch, std::size_t n = 0) const noexcept {
    const Record* r = record(n);
    return r != nullptr && r->kind == RecordKind::Punct && r->ch == ch;
  }
  template <class OpT>
  bool peek_op(std::size_t n = 0) const noexcept {
    if constexpr (OpT::size == 1) {
      return peek_punct(OpT::chars[0], n);
    } else {
      return peek_chars(OpT::chars.data(), OpT::size, n);
    }
  }
  bool peek_chars(const char* chars, std::size_t count, std::size_t n = 0) const noexcept;
  // An identifier with exactly this text, not raw.
  bool peek_keyword(std::string_view keyword, std::size_t n = 0) const noexcept {
    const Record* r = record(n);
    return r != nullptr && r->kind == RecordKind::Ident && text_of(*r) == keyword;
  }
  // An identifier that is not a keyword (raw identifiers are fine).
  bool peek_ident(std::size_t n = 0) const noexcept;
  // Any identifier, keywords included.
  bool peek_any_ident(std::size_t n = 0) const noexcept {
    const Record* r = record(n);
    return r != nullptr && (r->kind == RecordKind::Ident || r->kind == RecordKind::RawIdent);
  }
  // `'a`: a joint `'` followed by an identifier.
  bool peek_lifetime(std::size_t n = 0) const noexcept;
  // A literal token, `true`, `false`, or `-` followed by a number literal.
  bool peek_lit(std::size_t n = 0) const noexcept;
  bool peek_group(Delimiter delimiter, std::size_t n = 0) const noexcept {
    const Record* r = record(n);
    return r != nullptr && r->kind == RecordKind::Open && r->flag == static_cast<std::uint8_t>(delimiter);
  }
  // The same questions a token cursor answers, without making one: the kind, punct character
  // (0 for none), joint spacing and span (a whole group's for a group) of the tree n ahead.
  std::optional<tokens::TokenKind> peek_kind(std::size_t n = 0) const noexcept {
    const Record* r = record(n);
    if (r == nullptr) return std::nullopt;
    switch (r->kind) {
      case RecordKind::Ident:
      case RecordKind::RawIdent:
        return tokens::TokenKind::Ident;
      case RecordKind::Punct:
        return tokens::TokenKind::Punct;
      case RecordKind::Literal:
        return tokens::TokenKind::Literal;
      case RecordKind::Open:
      case RecordKind::Close:
        break;
    }
    return tokens::TokenKind::Group;
  }
  char punct_char(std::size_t n = 0) const noexcept {
    const Record* r = record(n);
    return r != nullptr && r->kind == RecordKind::Punct ? r->ch : '\0';
  }
  bool peek_joint_punct(char ch, std::size_t n = 0) const noexcept {
    const Record* r = record(n);
    return r != nullptr && r->kind == RecordKind::Punct && r->ch == ch &&
           r->flag == static_cast<std::uint8_t>(Spacing::Joint);
  }
  Span token_span(std::size_t n = 0) const noexcept {
    const Record* r = record(n);
    if (r == nullptr) return end_span_;
    return r->kind == RecordKind::Open ? r->span.join(records()[r->a].span) : r->span;
  }
  // The text of the literal n trees ahead, or empty.
  std::string_view literal_text(std::size_t n = 0) const noexcept {
    const Record* r = record(n);
    return r != nullptr && r->kind == RecordKind::Literal ? text_of(*r) : std::string_view();
  }
  // The text of the identifier n trees ahead (raw or not), or empty.
  std::string_view ident_text(std::size_t n = 0) const noexcept {
    const Record* r = record(n);
    bool ident = r != nullptr && (r->kind == RecordKind::Ident || r->kind == RecordKind::RawIdent);
    return ident ? text_of(*r) : std::string_view();
  }

  // Consuming. Each reports the wording Rust users know on failure.
  ParseResult<tokens::Ident> parse_ident();      // "expected identifier"
  ParseResult<tokens::Ident> parse_any_ident();  // keywords allowed
  ParseResult<Keyword> parse_keyword(std::string_view keyword);  // "expected `struct`"
  template <class OpT>
  ParseResult<OpT> parse_op() {
    OpT op;
    if constexpr (OpT::size == 1) {
      if (!peek_punct(OpT::chars[0])) return error("expected `" + OpT::text() + "`");
      op.spacing = static_cast<Spacing>(records()[index_].flag);
      op.spans[0] = take_token();
    } else if (!parse_chars(OpT::chars.data(), OpT::size, op.spans.data(), op.spacing)) {
      return error("expected `" + OpT::text() + "`");
    }
    return op;
  }
  bool parse_chars(const char* chars, std::size_t count, Span* spans, Spacing& last_spacing);
  // The group at the current position, entered: "expected parentheses", "expected curly
  // braces", "expected square brackets", "expected invisible group" otherwise.
  ParseResult<Delimited> parse_group(Delimiter delimiter);
  // How many trees ahead are single `ch` puncts at this level (a quick count that lets a list
  // reserve its room before it is parsed; not a parse).
  std::size_t count_punct(char ch) const noexcept;
  // Whether the tree n ahead is the last one.
  bool one_tree_left(std::size_t n = 0) const noexcept { return record(n) != nullptr && record(n + 1) == nullptr; }
  // How many outer attributes (`#` and a bracket group) follow each other from here.
  std::size_t count_outer_attributes() const noexcept;

  // The literal token at the current position ("expected literal" otherwise).
  ParseResult<tokens::Literal> parse_literal_token();
  // The next tree, whatever it is ("expected token tree" at the end).
  ParseResult<tokens::TokenTree> parse_token_tree();
  // Every remaining tree, consumed.
  tokens::TokenStream parse_rest();
  // Moves past n trees (stops at the end).
  void advance(std::size_t n = 1) noexcept {
    for (; n > 0 && index_ != end_; --n) {
      const Record& r = records()[index_];
      if (r.kind == RecordKind::Open) {
        prev_span_ = r.span.join(records()[r.a].span);
        index_ = r.a + 1;
      } else {
        prev_span_ = r.span;
        ++index_;
      }
    }
  }

  // An error at the current token, or "unexpected end of input, MESSAGE" at the scope.
  Error error(std::string_view message) const;

  // A copy to try a parse on; `advance_to` then moves this stream to where the fork got.
  ParseStream fork() const;
  void advance_to(const ParseStream& fork);

  Lookahead lookahead() const;

  // For a whole-input parse: the first leftover recorded inside a group, else a leftover token
  // here ("unexpected token"); nothing when the input was consumed exactly.
  std::optional<Error> check_finished() const;

 private:
  friend class DepthGuard;
  using Record = tokens::detail::Record;
  using RecordKind = tokens::detail::RecordKind;

  // A stream over records [begin, end) of the same buffer.
  ParseStream(ParseSession& session, const tokens::TokenStream* source, std::uint32_t begin, std::uint32_t end,
              Span end_span, Delimiter scope_delimiter, std::uint32_t slot);

  const Record* records() const noexcept { return buffer_->records.data(); }
  // The record of the tree n ahead, or null past the end. Reads the token buffer directly: the
  // parser peeks far more often than it consumes.
  const Record* record(std::size_t n) const noexcept {
    std::uint32_t i = index_;
    for (; n > 0 && i != end_; --n) i = records()[i].kind == RecordKind::Open ? records()[i].a + 1 : i + 1;
    return i == end_ ? nullptr : records() + i;
  }
  std::string_view text_of(const Record& r) const noexcept { return buffer_->text_of(r); }
  // Moves past the current tree, which is known to be a single token, and returns its span.
  Span take_token() noexcept {
    prev_span_ = records()[index_].span;
    ++index_;
    return prev_span_;
  }
  // Where the first leftover token is, looking through invisible groups; false when there is
  // none.
  bool find_leftover(Span& span) const noexcept;
  void record_leftover() noexcept;

  ParseSession* session_;
  // The stream the whole parse started from: it keeps the buffer alive.
  const tokens::TokenStream* source_;
  const tokens::detail::Buffer* buffer_;
  std::uint32_t index_;
  std::uint32_t end_;
  Span end_span_;
  Span prev_span_;
  Delimiter scope_delimiter_;
  // Mutable so that a committed fork can be moved to a fresh slot (`advance_to`).
  mutable std::uint32_t slot_;
};

struct Delimited {
  DelimSpan span;
  ParseStream content;
};

// Collects what a parser peeked for, so that a failure lists every alternative:
// "expected `,`", "expected `,` or `>`", "expected one of: `struct`, `enum`, `union`".
class Lookahead {
 public:
  explicit Lookahead(const ParseStream& input) : input_(&input) {}

  bool peek_punct(char ch);
  template <class OpT>
  bool peek_op() {
    return record(input_->peek_op<OpT>(), std::string_view(OpT::chars.data(), OpT::size), true);
  }
  // `keyword` must outlive the lookahead (it is a literal everywhere).
  bool peek_keyword(std::string_view keyword) { return record(input_->peek_keyword(keyword), keyword, true); }
  bool peek_ident() { return record(input_->peek_ident(), "identifier", false); }
  bool peek_lifetime() { return record(input_->peek_lifetime(), "lifetime", false); }
  bool peek_lit() { return record(input_->peek_lit(), "literal", false); }
  bool peek_group(Delimiter delimiter);
  // Records `display` (e.g. "`_`", "identifier") unless `matched`, and returns `matched`.
  bool peek(bool matched, std::string display);

  // The error for what was expected, at the current token.
  Error error() const;

 private:
  // What was expected: a text that outlives the lookahead, shown in backticks when `quoted`.
  struct Expected {
    std::string_view text;
    bool quoted;
  };
  bool record(bool matched, std::string_view text, bool quoted);

  const ParseStream* input_;
  std::vector<Expected> expected_;
  // The texts given to `peek`, kept stable for `expected_`.
  std::vector<std::unique_ptr<std::string>> owned_;
};

// Counts one level of nesting for as long as it lives; a parser that recurses takes one first
// and fails with `error()` when it is not ok.
class DepthGuard {
 public:
  explicit DepthGuard(const ParseStream& input) noexcept;
  ~DepthGuard();
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

  explicit operator bool() const noexcept { return ok_; }
  // "nesting too deep" at the token where the limit was passed.
  Error error() const;

 private:
  ParseSession* session_;
  Span span_;
  bool ok_;
};

// The name of a delimiter's closing token in messages: "`)`", "`}`", "`]`".
std::string_view closing_delimiter_text(Delimiter delimiter) noexcept;

// Where errors at the end of a group's contents point: its close delimiter alone. The close
// span's start handle is that token; its end handle may be the whole group's end (the
// compiler's bridge gives it so), which would underline the whole group.
constexpr Span end_of_group_scope(const DelimSpan& span) noexcept { return Span{span.close.start, span.close.start}; }

// Parses all of `tokens` with `parser` (a callable taking ParseStream& and returning a
// ParseResult); tokens left over are the error "unexpected token". `scope` is where errors at the
// end of input point.
template <class F>
auto parse_all(const tokens::TokenStream& tokens, F&& parser, Span scope = Span::call_site())
    -> std::invoke_result_t<F, ParseStream&> {
  ParseSession session;
  ParseStream input(session, tokens, scope);
  auto result = parser(input);
  if (!result) return result;
  if (auto leftover = input.check_finished()) return std::move(*leftover);
  return result;
}

// The nesting depth a parse allows; exposed for tests.
inline constexpr std::uint32_t max_nesting_depth() noexcept { return kMaxNestingDepth; }

}  // namespace vornell::syntax
