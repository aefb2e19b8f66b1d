/*
 * Turns a token buffer from the C ABI back into a token stream, or into an error that says what is
 * wrong. decode checks the header and the total size first, then feeds the records in order to a
 * Decoder, which consumes the text section alongside them. The stream is built only after every
 * record was accepted and finish found no open group and no unused text.
 */
#include <string_view>
#include <vector>

#include "vornell/bridge/wire.hpp"
#include "wire_format.hpp"

namespace vornell::bridge {

namespace {

struct WireRecord {
  std::uint8_t kind;
  std::uint8_t flag;
  char ch;
  tokens::Span span;
  std::uint32_t text_size;
};

// Bytes 4 to 15 are three words: span start, span end and text length. Byte 3 is padding and is
// not read.
WireRecord read_record(const std::uint8_t* p) noexcept {
  return WireRecord{p[0], p[1], static_cast<char>(p[2]), tokens::Span{wire::read_u32(p + 4), wire::read_u32(p + 8)},
                    wire::read_u32(p + 12)};
}

// Rebuilds the stream record by record. Groups are opened and closed in the builder, with the
// open delimiters on an explicit stack, so nesting depth costs no native stack.
class Decoder {
 public:
  // The text is a view into the caller's buffer, which must outlive the decoder; the tokens get
  // their own copies.
  Decoder(std::size_t records, std::string_view text) : builder_(records), text_(text) {}

  // Null on success, else what is wrong with the record.
  const char* step(const WireRecord& r) {
    // The kind stays a raw byte until it matches a case, so an unknown number ends in the default
    // and is never cast to WireKind.
    switch (r.kind) {
      case static_cast<std::uint8_t>(WireKind::Ident): return ident(r, false);
      case static_cast<std::uint8_t>(WireKind::RawIdent): return ident(r, true);
      case static_cast<std::uint8_t>(WireKind::Punct): return punct(r);
      case static_cast<std::uint8_t>(WireKind::Literal): return literal(r);
      case static_cast<std::uint8_t>(WireKind::Open): return open(r);
      case static_cast<std::uint8_t>(WireKind::Close): return close(r);
      default: return "unknown record kind";
    }
  }

  // Null when the buffer ended cleanly.
  const char* finish() const noexcept {
    if (!open_.empty()) return "a group is never closed";
    if (text_at_ != text_.size()) return "text is left over after the last record";
    return nullptr;
  }

  tokens::TokenStream build() && { return std::move(builder_).build(); }

 private:
  bool take_text(std::uint32_t size, std::string_view& out) noexcept {
    // text_at_ never exceeds the text's size, so the subtraction cannot wrap, whereas adding a
    // large size to the position could. With 10 bytes of text and 7 taken, a size of 4 is refused
    // and 3 is accepted.
    if (size > text_.size() - text_at_) return false;
    out = text_.substr(text_at_, size);
    text_at_ += size;
    return true;
  }

  const char* ident(const WireRecord& r, bool raw) {
    std::string_view text;
    if (!take_text(r.text_size, text)) return "text runs past the end of the buffer";
    if (text.empty()) return "identifier without text";
    builder_.push(raw ? tokens::Ident::new_raw(std::string(text), r.span) : tokens::Ident(std::string(text), r.span));
    return nullptr;
  }

  const char* literal(const WireRecord& r) {
    std::string_view text;
    if (!take_text(r.text_size, text)) return "text runs past the end of the buffer";
    if (text.empty()) return "literal without text";
    builder_.push(tokens::Literal(std::string(text), r.span));
    return nullptr;
  }

  const char* punct(const WireRecord& r) {
    const auto spacing = wire::spacing_of(r.flag);
    if (!spacing) return "unknown spacing";
    if (!tokens::Punct::is_punct_char(r.ch)) return "not a punctuation character";
    if (r.text_size != 0) return "punct with text";
    builder_.push(tokens::Punct(r.ch, *spacing, r.span));
    return nullptr;
  }

  const char* open(const WireRecord& r) {
    const auto delimiter = wire::delimiter_of(r.flag);
    if (!delimiter) return "unknown delimiter";
    if (r.text_size != 0) return "group with text";
    // The stack mirrors the builder's open groups, so close can check its record before it touches
    // the builder.
    open_.push_back(*delimiter);
    builder_.open_group(*delimiter, r.span);
    return nullptr;
  }

  const char* close(const WireRecord& r) {
    if (open_.empty()) return "close record without an open group";
    // An unknown delimiter code gives an empty optional, which equals no delimiter, so it is
    // reported as a mismatch too.
    if (wire::delimiter_of(r.flag) != open_.back()) return "close record does not match its open delimiter";
    if (r.text_size != 0) return "group with text";
    open_.pop_back();
    builder_.close_group(r.span);
    return nullptr;
  }

  tokens::TokenStreamBuilder builder_;
  std::vector<tokens::Delimiter> open_;
  std::string_view text_;
  std::size_t text_at_ = 0;
};

// Records are counted from 0 in the message.
WireError error_at(std::uint64_t record, const char* what) {
  return WireError{"record " + std::to_string(record) + ": " + what};
}

}  // namespace

DecodeResult decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderSize) return WireError{"the buffer is shorter than its header"};
  const std::uint32_t version = wire::read_u32(bytes.data());
  if (version != kWireVersion) {
    return WireError{"format version " + std::to_string(version) + ", expected " + std::to_string(kWireVersion)};
  }
  const std::uint64_t count = wire::read_u32(bytes.data() + 4);
  const std::uint64_t text_size = wire::read_u32(bytes.data() + 8);
  // Both counts are 64-bit, so the sum cannot overflow for any 32-bit header values. Two records
  // with 5 bytes of text need exactly 12 + 32 + 5 = 49 bytes. This equality is what keeps the
  // record reads and the text view below inside the buffer.
  if (bytes.size() != kHeaderSize + count * kRecordSize + text_size) {
    return WireError{"the buffer's size does not match its header"};
  }
  const std::uint8_t* records = bytes.data() + kHeaderSize;
  const std::string_view text(reinterpret_cast<const char*>(records + count * kRecordSize), text_size);
  Decoder decoder(count, text);
  for (std::uint64_t i = 0; i < count; ++i) {
    if (const char* what = decoder.step(read_record(records + i * kRecordSize))) return error_at(i, what);
  }
  if (const char* what = decoder.finish()) return WireError{what};
  return std::move(decoder).build();
}

}  // namespace vornell::bridge
