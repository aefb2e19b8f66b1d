/*
 * Turns source text into a flat vector of token records and wraps it as a TokenStream. The
 * constructor copies and checks the text, then run() scans it once: lex_tokens() handles the
 * common tokens inline and passes the rest to token(), which dispatches on the class of the byte.
 * The two records of a group link to each other by index, and with a map spans hold byte ranges
 * until finish_spans() trades them for handles. Errors raised by fail() travel as Failure to lex()
 * and lex_at(), which return a LexError.
 */
#include "vornell/tokens/lexer.hpp"

#include <limits>

#include "escape.hpp"
#include "lexer_impl.hpp"
#include "unicode.hpp"

namespace vornell::tokens {
namespace lexing {

using detail::Record;
using detail::RecordKind;

void fail(std::string message, std::uint32_t lo, std::uint32_t hi) { throw Failure{std::move(message), lo, hi}; }

Lexer::Lexer(std::string_view text, SourceMap* map, SourceMap::FileId file, Span fixed)
    : buffer_(std::make_shared<detail::Buffer>()), map_(map), file_(file), fixed_(fixed) {
  // Offsets, lengths and record indexes are 32-bit, and the padded size has to fit as well.
  if (text.size() >= std::numeric_limits<std::uint32_t>::max() - kPadding) {
    fail("source text is too large to lex", 0, 0);
  }
  // The records name their texts by offset into a copy of the source; the padding lets the
  // scanners look ahead without bounds checks.
  buffer_->text.reserve(text.size() + kPadding);
  buffer_->text.append(text);
  buffer_->text.append(kPadding, '\0');
  const std::size_t invalid = unicode::find_invalid_utf8(text);
  if (invalid != text.size()) {
    fail("invalid UTF-8 in source text", static_cast<std::uint32_t>(invalid), static_cast<std::uint32_t>(invalid + 1));
  }
  s_ = buffer_->text.data();
  size_ = static_cast<std::uint32_t>(text.size());
  // A guess of one token per four bytes, plus some for tiny texts: 100 bytes get 41 records. run()
  // cuts the vector to the count used.
  buffer_->records.resize(size_ / 4 + 16);
  capacity_ = static_cast<std::uint32_t>(buffer_->records.size());
}

// The map works out locations from spans, so the offset is first added as an empty span.
std::string Lexer::where(std::uint32_t offset) {
  if (map_ == nullptr) return {};
  SourceMap::Location loc = map_->start_of(map_->add_span(file_, offset, offset));
  return " at " + std::to_string(loc.line) + ":" + std::to_string(loc.column);
}

TokenStream Lexer::run() {
  // A byte order mark at the start of a file is not part of the source.
  if (map_ != nullptr && size_ >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) pos_ = 3;
  lex_tokens();
  check_all_closed();
  finish_spans();
  // Texts made by the lexer go after the source; their records get the final offsets.
  auto& text = buffer_->text;
  // This drops the padding, so the extra texts start right after the source. The append may move
  // the text, so nothing may read through s_ from here on.
  text.resize(size_);
  const auto base = static_cast<std::uint32_t>(text.size());
  text.append(extra_text_);
  // Until now a was an offset into extra_text_: after a source of 1000 bytes, offset 20 becomes
  // 1020.
  for (std::uint32_t index : extra_records_) buffer_->records[index].a += base;
  buffer_->records.resize(count_);
  const auto end = count_;
  return TokenStream(std::move(buffer_), 0, end);
}

// The common tokens (whitespace, ASCII identifiers, punctuation) with the state in locals, so
// that storing a record does not make the compiler reload it; everything else goes through
// token() with the state written back.
void Lexer::lex_tokens() {
  const auto* s = reinterpret_cast<const unsigned char*>(s_);
  const std::uint32_t n = size_;
  Record* out = buffer_->records.data();
  std::uint32_t count = count_;
  std::uint32_t capacity = capacity_;
  const bool ranges = map_ != nullptr;
  const Span fixed = fixed_;
  const auto range = [ranges, fixed](std::uint32_t lo, std::uint32_t hi) { return ranges ? Span{lo, hi} : fixed; };
  const auto emit = [&](const Record& r) {
    if (count == capacity) [[unlikely]] {
      count_ = count;
      grow_records();
      // Growing may move the vector, so the cached pointer and capacity are reloaded.
      out = buffer_->records.data();
      capacity = capacity_;
    }
    out[count++] = r;
  };
  std::uint32_t p = pos_;
  while (p < n) {
    const unsigned char c = s[p];
    const std::uint8_t cls = kClass[c];
    if (cls == kSpace) {
      ++p;
      continue;
    }
    const unsigned char next = s[p + 1];
    // A name starting with "br" leaves for token(), as it may turn out to be a literal, while
    // "bar" is finished here.
    if (cls == kIdentStart && !may_start_prefixed_literal(c, next)) {
      std::uint32_t end = p + 1;
      // A full run means the name may go on, so the scan repeats until a run comes up short. With
      // runs of 16, a 20-byte name takes its first byte, then 16, then 3. The padding stops the
      // scan at the end of the text.
      for (std::uint32_t run = kIdentRun; run == kIdentRun; end += run) run = ascii_ident_run(s + end);
      if (s[end] >= 0x80) end = scan_ident_rest_unicode(end);
      check_unknown_prefix(p, end);
      emit(Record{RecordKind::Ident, 0, 0, 0, p, end - p, range(p, end)});
      p = end;
      continue;
    }
    if (cls == kPunct && c != '/' && c != '\'') {
      // In "+=" the plus is joint; before a space or a comment it is alone.
      const auto spacing = static_cast<std::uint8_t>(joint_before(next, s[p + 2]) ? Spacing::Joint : Spacing::Alone);
      emit(Record{RecordKind::Punct, spacing, static_cast<char>(c), 0, 0, 0, range(p, p + 1)});
      ++p;
      continue;
    }
    if (cls == kDelimiter) {
      const std::uint8_t d = kDelimiterOf[c];
      if (d < kCloses) {
        open_.push_back(OpenGroup{count, p});
        emit(Record{RecordKind::Open, d, 0, 0, 0, 0, range(p, p + 1)});
        ++p;
        continue;
      }
      // A closer that does not match the innermost open group, or finds none open, falls through
      // to token() and close().
      if (!open_.empty() && out[open_.back().record].flag == (d & ~kCloses)) {
        const std::uint32_t open_index = open_.back().record;
        open_.pop_back();
        emit(Record{RecordKind::Close, static_cast<std::uint8_t>(d & ~kCloses), 0, 0, open_index, 0, range(p, p + 1)});
        // Each side stores the index of the other: for "(a)" record 0 gets a = 2 and record 2 gets
        // a = 0. The emit() above may have moved the vector, so the write has to go through the
        // refreshed out.
        out[open_index].a = count - 1;
        ++p;
        continue;
      }
    }
    // token() works on the members and may grow the records, so the locals are written back before
    // the call and read again after it.
    pos_ = p;
    count_ = count;
    token();
    p = pos_;
    count = count_;
    out = buffer_->records.data();
    capacity = capacity_;
  }
  pos_ = p;
  count_ = count;
}

// Tokens that share a range (the tokens of a doc comment, the two of a lifetime) are adjacent
// and share one handle.
void Lexer::finish_spans() {
  if (map_ == nullptr) return;
  Record* next = buffer_->records.data();
  Record* const end = next + count_;
  const auto first = static_cast<std::uint32_t>(map_->handle_count());
  // Each call gives one handle to the next record and to those after it with an equal range, then
  // returns that range. Since next carries over between calls, they must come once per handle in
  // ascending order, and shared_ranges_ must count exactly the records that repeat a range. Two
  // records at 4..6 use up one handle.
  map_->add_handles(file_, count_ - shared_ranges_, [&next, end, first](std::size_t i) {
    const Span range = next->span;
    const auto handle = first + static_cast<std::uint32_t>(i);
    do {
      next->span = Span{handle, handle};
      ++next;
    } while (next != end && next->span == range);
    return std::pair<std::uint32_t, std::uint32_t>(range.start, range.end);
  });
}

char32_t Lexer::char_at(std::uint32_t i, std::uint32_t& length) const {
  if (at(i) < 0x80) {
    length = 1;
    return at(i);
  }
  unicode::Decoded d = unicode::decode_utf8(std::string_view(s_, size_), i);
  if (d.length == 0) fail("invalid UTF-8 in source text", i, i + 1);
  length = d.length;
  return d.code_point;
}

void Lexer::token() {
  const unsigned char c = at(pos_);
  switch (kClass[c]) {
    case kSpace:
      ++pos_;
      return;
    case kIdentStart:
      return ident_or_prefixed();
    case kDigit:
      return number();
    case kPunct:
      if (c == '/') return slash();
      if (c == '\'') return quote();
      return punct(pos_);
    case kNonAscii:
      return non_ascii();
    default:
      break;
  }
  // Delimiters, the double quote and bytes of no class are told apart here.
  switch (c) {
    case '(': return open(Delimiter::Parenthesis);
    case '[': return open(Delimiter::Bracket);
    case '{': return open(Delimiter::Brace);
    case ')': return close(Delimiter::Parenthesis);
    case ']': return close(Delimiter::Bracket);
    case '}': return close(Delimiter::Brace);
    case '"': return string_literal(pos_, pos_, Quoted::Str);
    default: unknown_char(pos_);
  }
}

void Lexer::non_ascii() {
  std::uint32_t length = 0;
  const char32_t c = char_at(pos_, length);
  // White space beyond ASCII, such as U+2028, is stepped over by its full length and leaves no
  // record.
  if (unicode::is_pattern_white_space(c)) {
    pos_ += length;
  } else if (unicode::is_xid_start(c)) {
    ident_or_prefixed();
  } else {
    unknown_char(pos_);
  }
}

void Lexer::unknown_char(std::uint32_t pos) {
  std::uint32_t length = 0;
  const char32_t c = char_at(pos, length);
  // The error covers the whole character, three bytes for U+20AC.
  fail("unknown start of token: " + escaped_char(c), pos, pos + length);
}

void Lexer::punct(std::uint32_t pos) {
  // At the end of the text both bytes ahead are padding NULs, which gives Alone.
  const auto spacing = static_cast<std::uint8_t>(joint_before(at(pos + 1), at(pos + 2)) ? Spacing::Joint : Spacing::Alone);
  push_record(Record{RecordKind::Punct, spacing, static_cast<char>(at(pos)), 0, 0, 0, span(pos, pos + 1)});
  pos_ = pos + 1;
}

void Lexer::grow_records() {
  // Doubling keeps the number of moves low for long texts: 41 records become 146.
  buffer_->records.resize(buffer_->records.size() * 2 + 64);
  capacity_ = static_cast<std::uint32_t>(buffer_->records.size());
}

void Lexer::literal(std::uint32_t lo, std::uint32_t hi) {
  // The record refers to the source bytes as written; nothing is decoded.
  push_text_record(RecordKind::Literal, lo, hi, span(lo, hi));
  pos_ = hi;
}

}  // namespace lexing

LexResult lex(SourceMap& map, SourceMap::FileId file) {
  try {
    // The constructor throws Failure too, so it has to be inside the try.
    lexing::Lexer lexer(map.file_text(file), &map, file, Span::call_site());
    return lexer.run();
  } catch (const lexing::Failure& failure) {
    return LexError{failure.message, map.add_span(file, failure.lo, failure.hi)};
  }
}

LexResult lex_at(std::string_view text, Span span) {
  try {
    lexing::Lexer lexer(text, nullptr, 0, span);
    return lexer.run();
  } catch (const lexing::Failure& failure) {
    // Without a map the failure's byte range has nothing to refer to, so the error takes the
    // caller's span.
    return LexError{failure.message, span};
  }
}

}  // namespace vornell::tokens
