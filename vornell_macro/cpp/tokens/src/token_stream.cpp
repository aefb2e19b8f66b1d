/*
 * Presents a range of flat token records as a sequence of token trees. Iteration steps from one
 * top-level tree to the next through next_index(), and tree_at() builds a tree only when it is
 * asked for. The stream inside a group is a narrower range over the same shared buffer.
 */
#include "vornell/tokens/token_tree.hpp"

#include <memory>

namespace vornell::tokens {

using detail::Record;
using detail::RecordKind;

std::size_t TokenStream::size() const noexcept {
  std::size_t n = 0;
  // A group counts as one tree, and the walk takes time in proportion to the top-level trees.
  for (std::uint32_t i = begin_; i != end_; i = next_index(i)) ++n;
  return n;
}

std::uint32_t TokenStream::next_index(std::uint32_t index) const noexcept {
  const Record& r = buffer_->records[index];
  // An open record's a is the index of its close. In "a(b c)d" the group opens at 1 and closes at
  // 4, so the next index is 5.
  return r.kind == RecordKind::Open ? r.a + 1 : index + 1;
}

TokenTree TokenStream::tree_at(std::uint32_t index) const {
  const detail::Buffer& buf = *buffer_;
  const Record& r = buf.records[index];
  switch (r.kind) {
    case RecordKind::Ident:
      return Ident(std::string(buf.text_of(r)), r.span);
    case RecordKind::RawIdent:
      return Ident::new_raw(std::string(buf.text_of(r)), r.span);
    case RecordKind::Punct:
      return Punct(r.ch, static_cast<Spacing>(r.flag), r.span);
    case RecordKind::Literal:
      return Literal(std::string(buf.text_of(r)), r.span);
    case RecordKind::Open:
    case RecordKind::Close:
      break;
  }
  const Record& close = buf.records[r.a];
  // The inner range leaves out both delimiter records: 2 up to 4 in "a(b c)d".
  return Group(static_cast<Delimiter>(r.flag), TokenStream(buffer_, index + 1, r.a), r.span, close.span);
}

TokenStream call_site_at_mixed_site(const TokenStream& stream) {
  if (stream.empty()) return stream;
  // Other streams may share the buffer, so the spans are changed in a copy. Its records keep their
  // indexes, so the group links and the stream's bounds still hold.
  auto copy = std::make_shared<detail::Buffer>(*stream.buffer());
  // Stepping by one record, not by tree, also reaches nested tokens and closing delimiters.
  for (std::uint32_t i = stream.begin_index(); i != stream.end_index(); ++i) {
    Span& span = copy->records[i].span;
    if (span.is_call_site()) span = span.resolved_at_mixed_site();
  }
  return TokenStream(std::move(copy), stream.begin_index(), stream.end_index());
}

// The tree is built anew at each dereference, through a pointer to the stream, which must outlive
// the iterator.
TokenTree TokenStream::iterator::operator*() const { return stream_->tree_at(index_); }

TokenStream::iterator& TokenStream::iterator::operator++() {
  index_ = stream_->next_index(index_);
  return *this;
}

}  // namespace vornell::tokens
