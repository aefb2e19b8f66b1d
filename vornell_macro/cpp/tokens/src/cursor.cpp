/*
 * Walks a token stream without changing it. The position is an index into the flat records of the
 * stream's buffer, and stepping goes through next_index, so lookahead distances count whole trees
 * from the current one. The peek functions and the text getters look a record up through record or
 * index_after and report a miss as an empty value, while next and enter_group throw. advance and
 * next also keep prev_span_, the span of the tree last passed.
 */
#include <stdexcept>

#include "vornell/tokens/cursor.hpp"

namespace vornell::tokens {

using detail::Record;
using detail::RecordKind;

// end_span is what span returns past the last tree, so an error about missing input still has a
// place to point to.
Cursor::Cursor(const TokenStream& stream, Span end_span)
    : stream_(stream), index_(stream.begin_index()), end_span_(end_span), prev_span_(Span::call_site()) {}

// Stops at the end of the stream, so a lookahead that is too long is the same as looking at the
// end.
std::uint32_t Cursor::index_after(std::size_t n) const noexcept {
  std::uint32_t i = index_;
  for (; n > 0 && i != stream_.end_index(); --n) i = stream_.next_index(i);
  return i;
}

const Record* Cursor::record(std::size_t n) const noexcept {
  const std::uint32_t i = index_after(n);
  return i == stream_.end_index() ? nullptr : &stream_.buffer()->records[i];
}

std::optional<TokenKind> Cursor::peek_kind(std::size_t n) const noexcept {
  const Record* r = record(n);
  if (r == nullptr) return std::nullopt;
  switch (r->kind) {
    case RecordKind::Ident:
    case RecordKind::RawIdent:
      return TokenKind::Ident;
    case RecordKind::Punct:
      return TokenKind::Punct;
    case RecordKind::Literal:
      return TokenKind::Literal;
    case RecordKind::Open:
    case RecordKind::Close:
      break;
  }
  return TokenKind::Group;
}

std::optional<TokenTree> Cursor::peek(std::size_t n) const {
  const std::uint32_t i = index_after(n);
  if (i == stream_.end_index()) return std::nullopt;
  return stream_.tree_at(i);
}

bool Cursor::peek_punct(char ch, std::size_t n) const noexcept {
  const Record* r = record(n);
  return r != nullptr && r->kind == RecordKind::Punct && r->ch == ch;
}

bool Cursor::peek_joint_punct(char ch, std::size_t n) const noexcept {
  const Record* r = record(n);
  return r != nullptr && r->kind == RecordKind::Punct && r->ch == ch &&
         r->flag == static_cast<std::uint8_t>(Spacing::Joint);
}

// A raw identifier does not match: `r#type` has kind RawIdent, so asking for `type` gives false,
// though ident_text returns the text of both kinds.
bool Cursor::peek_ident(std::string_view text, std::size_t n) const noexcept {
  const Record* r = record(n);
  return r != nullptr && r->kind == RecordKind::Ident && stream_.buffer()->text_of(*r) == text;
}

bool Cursor::peek_group(Delimiter delimiter, std::size_t n) const noexcept {
  const Record* r = record(n);
  return r != nullptr && r->kind == RecordKind::Open && r->flag == static_cast<std::uint8_t>(delimiter);
}

std::string_view Cursor::ident_text(std::size_t n) const noexcept {
  const Record* r = record(n);
  if (r == nullptr || (r->kind != RecordKind::Ident && r->kind != RecordKind::RawIdent)) return {};
  return stream_.buffer()->text_of(*r);
}

std::string_view Cursor::literal_text(std::size_t n) const noexcept {
  const Record* r = record(n);
  if (r == nullptr || r->kind != RecordKind::Literal) return {};
  return stream_.buffer()->text_of(*r);
}

char Cursor::punct_char(std::size_t n) const noexcept {
  const Record* r = record(n);
  return r != nullptr && r->kind == RecordKind::Punct ? r->ch : '\0';
}

Span Cursor::span(std::size_t n) const noexcept {
  const Record* r = record(n);
  if (r == nullptr) return end_span_;
  if (r->kind != RecordKind::Open) return r->span;
  // For an Open record, `a` is the index of its Close, so the span covers the group from one
  // delimiter to the other.
  return r->span.join(stream_.buffer()->records[r->a].span);
}

void Cursor::advance(std::size_t n) noexcept {
  for (; n > 0 && !at_end(); --n) {
    // Must come before the index moves, because span(0) looks at the current tree.
    prev_span_ = span(0);
    index_ = stream_.next_index(index_);
  }
}

TokenTree Cursor::next() {
  if (at_end()) throw std::logic_error("Cursor::next at the end of the stream");
  TokenTree tree = stream_.tree_at(index_);
  prev_span_ = tree.span();
  index_ = stream_.next_index(index_);
  return tree;
}

// Leaves this cursor in front of the group; the caller advances past it. The new window runs from
// after the Open up to the Close and holds neither, so `()` gives an empty one, and its end span
// is the closing delimiter.
Cursor Cursor::enter_group() const {
  const Record* r = record(0);
  if (r == nullptr || r->kind != RecordKind::Open) throw std::logic_error("Cursor::enter_group without a group");
  const Record& close = stream_.buffer()->records[r->a];
  return Cursor(TokenStream(stream_.shared_buffer(), index_ + 1, r->a), close.span);
}

TokenStream Cursor::rest() const { return TokenStream(stream_.shared_buffer(), index_, stream_.end_index()); }

}  // namespace vornell::tokens
