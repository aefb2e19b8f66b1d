#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::tokens {

// A cheap, copyable position in a stream, for parsers. Peeking looks at whole trees (a group is
// one tree). Speculation is a fork: parse on the copy, then `commit` it or drop it.
class Cursor {
 public:
  // `end_span` is what errors at the end of the stream point at: the enclosing group's close
  // delimiter, or the call site for a top-level stream.
  explicit Cursor(const TokenStream& stream, Span end_span = Span::call_site());

  bool at_end() const noexcept { return index_ == stream_.end_index(); }
  // Index of the current record in the buffer; equal positions mean equal progress.
  std::uint32_t position() const noexcept { return index_; }

  // The n-th tree ahead (0 is the current one), or nothing past the end.
  std::optional<TokenKind> peek_kind(std::size_t n = 0) const noexcept;
  std::optional<TokenTree> peek(std::size_t n = 0) const;

  // Zero-copy questions about the n-th tree ahead; false or empty past the end.
  bool peek_punct(char ch, std::size_t n = 0) const noexcept;
  bool peek_joint_punct(char ch, std::size_t n = 0) const noexcept;
  bool peek_ident(std::string_view text, std::size_t n = 0) const noexcept;  // not raw
  bool peek_group(Delimiter delimiter, std::size_t n = 0) const noexcept;
  std::string_view ident_text(std::size_t n = 0) const noexcept;    // empty unless an ident
  std::string_view literal_text(std::size_t n = 0) const noexcept;  // empty unless a literal
  char punct_char(std::size_t n = 0) const noexcept;                // 0 unless a punct
  // The span of the n-th tree ahead; past the end, the end span.
  Span span(std::size_t n = 0) const noexcept;
  Span end_span() const noexcept { return end_span_; }
  // The span of the last tree consumed, or the call site when nothing was consumed.
  Span prev_span() const noexcept { return prev_span_; }

  // Moves past n trees (stops at the end).
  void advance(std::size_t n = 1) noexcept;
  // Returns the current tree and moves past it. Requires !at_end().
  TokenTree next();

  // A cursor over the contents of the current group (requires one), ending at its close span.
  Cursor enter_group() const;

  Cursor fork() const { return *this; }
  void commit(const Cursor& fork) noexcept { *this = fork; }

  // The rest of the stream from the current position.
  TokenStream rest() const;
  const TokenStream& stream() const noexcept { return stream_; }

 private:
  std::uint32_t index_after(std::size_t n) const noexcept;
  const detail::Record* record(std::size_t n) const noexcept;

  TokenStream stream_;
  std::uint32_t index_;
  Span end_span_;
  Span prev_span_;
};

}  // namespace vornell::tokens
