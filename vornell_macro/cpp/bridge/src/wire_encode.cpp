/*
 * Writes a token stream as the buffer that decode reads: header, fixed-size records, then the
 * texts packed in record order. The first pass adds up the text so that the string can be
 * allocated once; the second moves two cursors through it, one over the records and one over the
 * text.
 */
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "vornell/bridge/wire.hpp"
#include "wire_format.hpp"

namespace vornell::bridge {

namespace {

using tokens::detail::Record;
using tokens::detail::RecordKind;

bool has_text(RecordKind kind) noexcept {
  return kind == RecordKind::Ident || kind == RecordKind::RawIdent || kind == RecordKind::Literal;
}

WireKind wire_kind(RecordKind kind) noexcept {
  switch (kind) {
    case RecordKind::Ident: return WireKind::Ident;
    case RecordKind::RawIdent: return WireKind::RawIdent;
    case RecordKind::Punct: return WireKind::Punct;
    case RecordKind::Literal: return WireKind::Literal;
    case RecordKind::Open: return WireKind::Open;
    case RecordKind::Close: return WireKind::Close;
  }
  // Reached only by a value outside the enumerators.
  return WireKind::Punct;
}

std::uint8_t wire_flag(const Record& r) noexcept {
  switch (r.kind) {
    case RecordKind::Punct: return wire::spacing_code(static_cast<tokens::Spacing>(r.flag));
    case RecordKind::Open:
    case RecordKind::Close: return wire::delimiter_code(static_cast<tokens::Delimiter>(r.flag));
    default: return 0;
  }
}

void write_record(char* p, const Record& r) noexcept {
  p[0] = static_cast<char>(wire_kind(r.kind));
  p[1] = static_cast<char>(wire_flag(r));
  // Fields that do not apply to a kind are written as zero. For the text length this is required,
  // as the decoder refuses a punct or group record with text.
  p[2] = r.kind == RecordKind::Punct ? r.ch : '\0';
  p[3] = '\0';
  wire::write_u32(p + 4, r.span.start);
  wire::write_u32(p + 8, r.span.end);
  wire::write_u32(p + 12, has_text(r.kind) ? r.b : 0);
}

}  // namespace

// The stream's records are already flat and in order, so encoding is one pass to size the
// buffer and one to fill it.
std::string encode(const tokens::TokenStream& stream) {
  // The stream is a range of indices in its buffer and may not start at zero. When the range is
  // empty, the buffer pointer is never dereferenced and the result is the 12-byte header alone.
  const std::size_t count = stream.end_index() - stream.begin_index();
  const tokens::detail::Buffer* buffer = stream.buffer();
  std::size_t text_size = 0;
  for (std::uint32_t i = stream.begin_index(); i != stream.end_index(); ++i) {
    const Record& r = buffer->records[i];
    if (has_text(r.kind)) text_size += r.b;
  }
  // The header holds the text size in 32 bits; a larger one would be cut by the cast below and the
  // buffer would no longer match its header.
  if (text_size > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("token text does not fit the bridge's buffer");
  }
  std::string out(kHeaderSize + count * kRecordSize + text_size, '\0');
  wire::write_u32(out.data(), kWireVersion);
  wire::write_u32(out.data() + 4, static_cast<std::uint32_t>(count));
  wire::write_u32(out.data() + 8, static_cast<std::uint32_t>(text_size));
  char* record = out.data() + kHeaderSize;
  char* text = record + count * kRecordSize;
  for (std::uint32_t i = stream.begin_index(); i != stream.end_index(); ++i, record += kRecordSize) {
    const Record& r = buffer->records[i];
    write_record(record, r);
    // copy_n returns the end of what it wrote, which is where the next text starts.
    if (has_text(r.kind)) text = std::copy_n(buffer->text.data() + r.a, r.b, text);
  }
  return out;
}

}  // namespace vornell::bridge
