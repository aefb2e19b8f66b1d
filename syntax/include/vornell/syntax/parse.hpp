#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "vornell/syntax/error.hpp"
#include "vornell/syntax/result.hpp"
#include "vornell/syntax/token.hpp"
#include "vornell/tokens/cursor.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::syntax {

// How deep types, expressions, patterns and groups may nest inside one parse. Real code stays far
// below it; deeper input is a parse error at the offending token instead of a stack overflow.
inline constexpr std::uint32_t kMaxNestingDepth = 128;
// The message of that error.
inline constexpr std::string_view kNestingMessage = "nesting too deep";

// The state one top-level parse shares among its streams: the nesting depth and the record of
// tokens left over inside groups. Lives on the stack of `parse_all`; streams point at it.
class ParseSession {
 public:
  ParseSession() { slots_.reserve(8); }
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

  std::uint32_t new_slot() {
    slots_.push_back(Slot{});
    return static_cast<std::uint32_t>(slots_.size() - 1);
  }
  std::uint32_t resolve(std::uint32_t slot) const {
    while (slots_[slot].chain >= 0) slot = static_cast<std::uint32_t>(slots_[slot].chain);
    return slot;
  }

  std::vector<Slot> slots_;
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
  // A stream over `tokens`; errors at its end point at `scope` (the call site for a whole input,
  // the close delimiter for a group's contents).
  ParseStream(ParseSession& session, const tokens::TokenStream& tokens, Span scope = Span::call_site());
  ParseStream(ParseStream&& other) noexcept;
  ParseStream(const ParseStream&) = delete;
  ParseStream& operator=(const ParseStream&) = delete;
  ParseStream& operator=(ParseStream&&) = delete;
  ~ParseStream();

  bool is_empty() const noexcept { return cursor_.at_end(); }
  const tokens::Cursor& cursor() const noexcept { return cursor_; }
  // The current token's span (the open delimiter's for a group), or the scope at the end.
  Span span() const noexcept;
  Span scope() const noexcept { return cursor_.end_span(); }
  // The span of the last token consumed (the call site when none was).
  Span prev_span() const noexcept { return cursor_.prev_span(); }
  Delimiter scope_delimiter() const noexcept { return scope_delimiter_; }
  ParseSession& session() const noexcept { return *session_; }

  // Peeking, n trees ahead. An operator matches when its characters follow each other joint
  // (the last may be either); `::` therefore also matches `:`.
  bool peek_punct(char ch, std::size_t n = 0) const noexcept { return cursor_.peek_punct(ch, n); }
  template <class OpT>
  bool peek_op(std::size_t n = 0) const noexcept {
    return peek_chars(OpT::chars.data(), OpT::size, n);
  }
  bool peek_chars(const char* chars, std::size_t count, std::size_t n = 0) const noexcept;
  // An identifier with exactly this text, not raw.
  bool peek_keyword(std::string_view keyword, std::size_t n = 0) const noexcept {
    return cursor_.peek_ident(keyword, n);
  }
  // An identifier that is not a keyword (raw identifiers are fine).
  bool peek_ident(std::size_t n = 0) const noexcept;
  // Any identifier, keywords included.
  bool peek_any_ident(std::size_t n = 0) const noexcept;
  // `'a`: a joint `'` followed by an identifier.
  bool peek_lifetime(std::size_t n = 0) const noexcept;
  // A literal token, `true`, `false`, or `-` followed by a number literal.
  bool peek_lit(std::size_t n = 0) const noexcept;
  bool peek_group(Delimiter delimiter, std::size_t n = 0) const noexcept {
    return cursor_.peek_group(delimiter, n);
  }

  // Consuming. Each reports the wording Rust users know on failure.
  ParseResult<tokens::Ident> parse_ident();      // "expected identifier"
  ParseResult<tokens::Ident> parse_any_ident();  // keywords allowed
  ParseResult<Keyword> parse_keyword(std::string_view keyword);  // "expected `struct`"
  template <class OpT>
  ParseResult<OpT> parse_op() {
    OpT op;
    if (!parse_chars(OpT::chars.data(), OpT::size, op.spans.data(), op.spacing)) {
      return error("expected `" + OpT::text() + "`");
    }
    return op;
  }
  bool parse_chars(const char* chars, std::size_t count, Span* spans, Spacing& last_spacing);
  // The group at the current position, entered: "expected parentheses", "expected curly
  // braces", "expected square brackets", "expected invisible group" otherwise.
  ParseResult<Delimited> parse_group(Delimiter delimiter);
  // The next tree, whatever it is ("expected token tree" at the end).
  ParseResult<tokens::TokenTree> parse_token_tree();
  // Every remaining tree, consumed.
  tokens::TokenStream parse_rest();
  // Moves past n trees.
  void advance(std::size_t n = 1) noexcept { cursor_.advance(n); }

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
  ParseStream(ParseSession& session, tokens::Cursor cursor, Delimiter scope_delimiter, std::uint32_t slot);
  // Where the first leftover token is, looking through invisible groups; false when there is
  // none.
  static bool find_leftover(tokens::Cursor cursor, Span& span);
  void record_leftover() noexcept;

  ParseSession* session_;
  tokens::Cursor cursor_;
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
    return peek(input_->peek_op<OpT>(), "`" + OpT::text() + "`");
  }
  bool peek_keyword(std::string_view keyword);
  bool peek_ident() { return peek(input_->peek_ident(), "identifier"); }
  bool peek_lifetime() { return peek(input_->peek_lifetime(), "lifetime"); }
  bool peek_lit() { return peek(input_->peek_lit(), "literal"); }
  bool peek_group(Delimiter delimiter);
  // Records `display` (e.g. "`_`", "identifier") unless `matched`, and returns `matched`.
  bool peek(bool matched, std::string display);

  // The error for what was expected, at the current token.
  Error error() const;

 private:
  const ParseStream* input_;
  std::vector<std::string> expected_;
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
