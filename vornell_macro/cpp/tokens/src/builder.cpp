/*
 * Builds a token stream as one flat list of records plus one text buffer. Identifiers and literals
 * hold an offset and a length into the text, and a group is an Open and a Close record that hold
 * each other's index. The push overloads append single trees, and a group goes through open_group,
 * extend and close_group. open_groups_ holds the indices of the groups still open, so the
 * open_group and close_group calls must balance before build hands the buffer to the stream.
 */
#include <algorithm>
#include <stdexcept>

#include "vornell/tokens/token_tree.hpp"

namespace vornell::tokens {

using detail::Record;
using detail::RecordKind;

namespace {

std::uint32_t append_text(detail::Buffer& buf, std::string_view text) {
  const auto offset = static_cast<std::uint32_t>(buf.text.size());
  buf.text.append(text);
  return offset;
}

Record text_record(RecordKind kind, detail::Buffer& buf, std::string_view text, Span span) {
  return Record{kind, 0, 0, 0, append_text(buf, text), static_cast<std::uint32_t>(text.size()), span};
}

}  // namespace

TokenStreamBuilder::TokenStreamBuilder() : buffer_(std::make_shared<detail::Buffer>()) {}

TokenStreamBuilder::TokenStreamBuilder(std::size_t expected_records) : TokenStreamBuilder() {
  buffer_->records.reserve(expected_records);
}

TokenStreamBuilder& TokenStreamBuilder::push(const TokenTree& tree) {
  switch (tree.kind()) {
    case TokenKind::Group: return push(tree.group());
    case TokenKind::Ident: return push(tree.ident());
    case TokenKind::Punct: return push(tree.punct());
    case TokenKind::Literal: return push(tree.literal());
  }
  return *this;
}

TokenStreamBuilder& TokenStreamBuilder::push(const Ident& ident) {
  // Rawness is kept only in the record kind; the text is stored just as ident.text() gives it.
  RecordKind kind = ident.is_raw() ? RecordKind::RawIdent : RecordKind::Ident;
  buffer_->records.push_back(text_record(kind, *buffer_, ident.text(), ident.span()));
  return *this;
}

TokenStreamBuilder& TokenStreamBuilder::push(const Punct& punct) {
  buffer_->records.push_back(
      Record{RecordKind::Punct, static_cast<std::uint8_t>(punct.spacing()), punct.as_char(), 0, 0, 0, punct.span()});
  return *this;
}

TokenStreamBuilder& TokenStreamBuilder::push(const Literal& literal) {
  buffer_->records.push_back(text_record(RecordKind::Literal, *buffer_, literal.text(), literal.span()));
  return *this;
}

TokenStreamBuilder& TokenStreamBuilder::push(const Group& group) {
  open_group(group.delimiter(), group.span_open());
  extend(group.stream());
  return close_group(group.span_close());
}

// Copies the records of the stream's window. Text is appended afresh because an offset means
// something only in its own buffer, and partner indices are shifted. With 12 records here and a
// window from 5 to 8, shift is 7, so a partner index of 7 becomes 14. The shift is signed because
// the window may start further along than this builder has grown.
TokenStreamBuilder& TokenStreamBuilder::extend(const TokenStream& stream) {
  if (stream.empty()) return *this;
  const detail::Buffer& from = *stream.buffer();
  detail::Buffer& to = *buffer_;
  // Partner indices move by the same distance as the records themselves.
  const std::int64_t shift = static_cast<std::int64_t>(to.records.size()) - stream.begin_index();
  // Grow geometrically: an exact reserve here would reallocate on every one of many small extends.
  const std::size_t needed = to.records.size() + (stream.end_index() - stream.begin_index());
  if (needed > to.records.capacity()) to.records.reserve(std::max(needed, 2 * to.records.capacity()));
  for (std::uint32_t i = stream.begin_index(); i != stream.end_index(); ++i) {
    Record r = from.records[i];
    switch (r.kind) {
      case RecordKind::Ident:
      case RecordKind::RawIdent:
      case RecordKind::Literal:
        r.a = append_text(to, from.text_of(r));
        break;
      case RecordKind::Open:
      case RecordKind::Close:
        r.a = static_cast<std::uint32_t>(r.a + shift);
        break;
      case RecordKind::Punct:
        break;
    }
    to.records.push_back(r);
  }
  return *this;
}

// Both counts come on top of what the builder already holds.
void TokenStreamBuilder::reserve(std::size_t records, std::size_t text_bytes) {
  buffer_->records.reserve(buffer_->records.size() + records);
  buffer_->text.reserve(buffer_->text.size() + text_bytes);
}

// The partner index is 0 until close_group fills it in.
TokenStreamBuilder& TokenStreamBuilder::open_group(Delimiter delimiter, Span open) {
  open_groups_.push_back(static_cast<std::uint32_t>(buffer_->records.size()));
  buffer_->records.push_back(Record{RecordKind::Open, static_cast<std::uint8_t>(delimiter), 0, 0, 0, 0, open});
  return *this;
}

TokenStreamBuilder& TokenStreamBuilder::close_group(Span close) {
  if (open_groups_.empty()) throw std::logic_error("TokenStreamBuilder::close_group without an open group");
  const std::uint32_t open = open_groups_.back();
  open_groups_.pop_back();
  const auto index = static_cast<std::uint32_t>(buffer_->records.size());
  // This reference must not be used after the push_back below, which may move the records. For
  // `(x)` in an empty builder, the Open at 0 gets index 2 and the Close at 2 gets index 0.
  Record& open_record = buffer_->records[open];
  open_record.a = index;
  buffer_->records.push_back(Record{RecordKind::Close, open_record.flag, 0, 0, open, 0, close});
  return *this;
}

bool TokenStreamBuilder::empty() const noexcept { return !buffer_ || buffer_->records.empty(); }

TokenStream TokenStreamBuilder::build() && {
  if (!open_groups_.empty()) throw std::logic_error("TokenStreamBuilder::build with an open group");
  // Taken before buffer_ is moved from, because the order in which arguments are evaluated is not
  // fixed.
  const auto end = static_cast<std::uint32_t>(buffer_->records.size());
  return TokenStream(std::move(buffer_), 0, end);
}

}  // namespace vornell::tokens
