/*
 * Lexes quoted tokens: character, byte, string and C string literals, their raw forms, and
 * lifetimes. Each function finds the end of the token and checks its contents against the Quoted
 * kind, then passes the range, with any suffix, to literal; lifetime pushes its two records
 * itself. escape and unicode_escape are shared by the character and string paths and return the
 * offset after the escape. Escapes are checked but not decoded into a value for the token, and
 * errors go through fail, which must not return.
 */
#include <array>
#include <bit>
#include <cstring>

#include "escape.hpp"
#include "lexer_impl.hpp"
#include "unicode.hpp"

namespace vornell::tokens::lexing {

using detail::Record;
using detail::RecordKind;

namespace {

// The offset of the first byte at or after `p` that a string's scanner must look at: a quote, a
// backslash, a carriage return, a NUL (the end, or a NUL that a C string refuses) or, in a byte
// string, a byte above 0x7F. Eight bytes at a time.
std::uint32_t skip_plain_string_bytes(const char* s, std::uint32_t p, bool stop_at_non_ascii) {
  // Multiplying kOnes by a byte repeats it eight times, so the XOR below turns each matching byte
  // into zero, which zero_at then flags in its high bit.
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  // A borrow in zero_at can wrongly flag a byte above a true zero, never one below it. In
  // little-endian order the lowest byte is the earliest in the text, so the first flag can be
  // trusted; other byte orders use the plain loop.
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint64_t high_mask = stop_at_non_ascii ? kHigh : 0;
    for (;;) {
      std::uint64_t x;
      // Loads s[p] to s[p + 7], so the buffer must stay readable for up to seven bytes past its
      // final NUL.
      std::memcpy(&x, s + p, 8);
      // The lowest flagged byte of each zero test is exact, and so is the lowest of them all.
      const auto zero_at = [](std::uint64_t v) { return (v - kOnes) & ~v & kHigh; };
      const std::uint64_t stop = zero_at(x ^ (kOnes * '"')) | zero_at(x ^ (kOnes * '\\')) |
                                 zero_at(x ^ (kOnes * '\r')) | zero_at(x) | (x & high_mask);
      // A match in byte 3 sets bit 31, so countr_zero gives 31, and 31 / 8 is 3.
      if (stop != 0) return p + static_cast<std::uint32_t>(std::countr_zero(stop)) / 8;
      p += 8;
    }
  }
  for (;; ++p) {
    const auto c = static_cast<unsigned char>(s[p]);
    if (c == '"' || c == '\\' || c == '\r' || c == 0 || (stop_at_non_ascii && c >= 0x80)) return p;
  }
}

// Meant for hex digits only, so callers check with is_hex_digit first. Setting bit 0x20 folds
// upper case to lower: `F` becomes `f` and gives 15.
int hex_value(unsigned char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

bool is_byte_kind(Quoted kind) { return kind == Quoted::Byte || kind == Quoted::ByteStr; }

std::string shown(char32_t c) { return "`" + escaped_char(c) + "`"; }

}  // namespace

// `'` starts a lifetime (`'a`, `'r#a`) or a char literal (`'a'`, `'\n'`); one character of
// lookahead past the first tells them apart, as in rustc.
void Lexer::quote() {
  const std::uint32_t start = pos_;
  if (at_end(start + 1)) fail("unterminated character literal", start, start + 1);
  std::uint32_t length = 0;
  const char32_t first = char_at(start + 1, length);
  const std::uint32_t second = start + 1 + length;
  const bool first_is_ident = scan_ident(start + 1) != start + 1;
  const bool first_is_digit = first >= '0' && first <= '9';
  // `'a'` has its closing quote right after one character, and `'\n'` starts with neither a letter
  // nor a digit, so both are literals. `'a` followed by a space passes on to the lifetime cases.
  if (at(second) == '\'' || !(first_is_ident || first_is_digit)) {
    return char_literal(start, start + 1, Quoted::Char);
  }
  if (first == 'r' && at(second) == '#' && scan_ident(second + 1) != second + 1) {
    return lifetime(start, second + 1, true);
  }
  // An identifier cannot start with a digit, so for `'1a` the scan picks up after the digit.
  const std::uint32_t end = first_is_digit ? scan_ident_rest(second) : scan_ident(start + 1);
  // `'ab'` is a char literal with too much in it, not a lifetime.
  if (at(end) == '\'') return char_literal(start, start + 1, Quoted::Char);
  if (first_is_digit) fail("lifetimes cannot start with a number", start, end);
  lifetime(start, start + 1, false);
}

// Pushes a joint `'` and then an identifier without the quote: `'r#a` gives `'` and the raw
// identifier `a`. name_start lies after the `r#` when raw is set.
void Lexer::lifetime(std::uint32_t start, std::uint32_t name_start, bool raw) {
  const std::uint32_t end = scan_ident(name_start);
  if (raw) check_raw_name(std::string_view(s_ + name_start, end - name_start), start, end, "lifetime");
  if (at(end) == '#') fail("prefix `" + std::string(s_ + start, end - start) + "` is unknown", start, end);
  // The compiler gives both tokens of a lifetime the lifetime's span.
  const Span s = span(start, end);
  // Two records with one span make one shared range.
  shared_ranges_ += 1;
  push_record(Record{RecordKind::Punct, static_cast<std::uint8_t>(Spacing::Joint), '\'', 0, 0, 0, s});
  push_text_record(raw ? RecordKind::RawIdent : RecordKind::Ident, name_start, end, s);
  pos_ = end;
}

// A char or byte literal whose contents start at `content` (just after the quote).
void Lexer::char_literal(std::uint32_t start, std::uint32_t content, Quoted kind) {
  std::uint32_t p = content;
  std::uint32_t length = 0;
  if (!at_end(p) && at(p) != '\\') char_at(p, length);
  // Accepts one character followed by a quote without the loop below, which would stop too early
  // at the contents of `'/'` or `'''`.
  if (length != 0 && at(p + length) == '\'') {
    p += length;
  } else {
    // Stop at a likely comment or line end, so that an unterminated literal is reported where it starts.
    while (!at_end(p) && at(p) != '\'' && at(p) != '/' && !(at(p) == '\n' && at(p + 1) != '\'')) {
      // Steps over a backslash together with the byte after it, so the escaped quote in `'\''`
      // does not end the literal.
      p += at(p) == '\\' && !at_end(p + 1) ? 2 : 1;
    }
  }
  if (at_end(p) || at(p) != '\'') {
    fail(kind == Quoted::Byte ? "unterminated byte constant" : "unterminated character literal", start, start + 1);
  }
  check_char_contents(content, p, kind);
  literal(start, suffix(p + 1));
}

void Lexer::check_char_contents(std::uint32_t lo, std::uint32_t hi, Quoted kind) {
  const bool byte = kind == Quoted::Byte;
  // The contents run from lo up to hi, the closing quote, so lo - 1 and hi + 1 widen the error to
  // take in both quotes.
  if (lo == hi) fail(byte ? "empty byte literal" : "empty character literal", lo - 1, hi + 1);
  std::uint32_t end = lo;
  if (at(lo) == '\\') {
    end = escape(lo, kind);
  } else {
    std::uint32_t length = 0;
    const char32_t c = char_at(lo, length);
    end = lo + length;
    if (c == '\n' || c == '\r' || c == '\t' || c == '\'') {
      fail(std::string(byte ? "byte" : "character") + " constant must be escaped: " + shown(c), lo, end);
    }
    if (byte && c >= 0x80) fail("non-ASCII character in byte literal", lo, end);
  }
  // One character or escape must reach exactly to the closing quote. For `'ab'` at 0, end is 2 and
  // hi is 3, so it is refused.
  if (end != hi) {
    fail(byte ? "byte literal may only contain one byte" : "character literal may only contain one codepoint",
         lo - 1, hi + 1);
  }
}

// A string, byte string or C string whose opening quote is at `quote`.
void Lexer::string_literal(std::uint32_t start, std::uint32_t quote, Quoted kind) {
  std::uint32_t p = quote + 1;
  for (;;) {
    p = skip_plain_string_bytes(s_, p, kind == Quoted::ByteStr);
    const unsigned char c = at(p);
    if (c == '"') break;
    // A NUL stops the scanner both at the end of the input and inside the text, so at_end has to
    // tell them apart before the NUL test further down.
    if (at_end(p)) {
      fail(kind == Quoted::Str       ? "unterminated double quote string"
           : kind == Quoted::ByteStr ? "unterminated double quote byte string"
                                     : "unterminated C string",
           start, quote + 1);
    }
    // Going through escape keeps the quote in `\"` from ending the string.
    if (c == '\\') {
      p = escape(p, kind);
    } else if (c == '\r' && at(p + 1) != '\n') {
      fail("bare CR not allowed in string, use \\r instead", p, p + 1);
    } else if (c >= 0x80) {
      std::uint32_t length = 0;
      // The comma expression calls char_at for the length it sets, so the error covers the whole
      // character and not just its first byte.
      if (kind == Quoted::ByteStr) fail("non-ASCII character in byte string literal", p, p + (char_at(p, length), length));
      ++p;
    } else if (c == 0 && kind == Quoted::CStr) {
      fail("null characters in C string literals are not supported", p, p + 1);
    } else {
      ++p;
    }
  }
  literal(start, suffix(p + 1));
}

// The escape at `backslash`; returns the offset after it.
std::uint32_t Lexer::escape(std::uint32_t backslash, Quoted kind) {
  const std::uint32_t p = backslash + 1;
  const unsigned char c = at(p);
  const bool in_string = kind == Quoted::Str || kind == Quoted::ByteStr || kind == Quoted::CStr;
  switch (c) {
    case 'n': case 'r': case 't': case '\\': case '\'': case '"':
      return p + 1;
    // Only the one `0` belongs to the escape, so `'\01'` fails later for holding two characters.
    case '0':
      if (kind == Quoted::CStr) fail("null characters in C string literals are not supported", backslash, p + 1);
      return p + 1;
    case 'x': {
      if (!is_hex_digit(at(p + 1)) || !is_hex_digit(at(p + 2))) {
        // Points at the first of the two places without a hex digit. At a closing quote or the end
        // of input the escape is too short; elsewhere the character itself is wrong.
        const std::uint32_t bad = is_hex_digit(at(p + 1)) ? p + 2 : p + 1;
        if (at_end(bad) || at(bad) == '\'' || at(bad) == '"') fail("numeric character escape is too short", backslash, bad);
        std::uint32_t length = 0;
        fail("invalid character in numeric character escape: " + shown(char_at(bad, length)), bad, bad + length);
      }
      const int value = hex_value(at(p + 1)) * 16 + hex_value(at(p + 2));
      // `\x7F` is 7 * 16 + 15 = 127 and allowed everywhere, while `\x80` is 128 and allowed only
      // in byte literals, byte strings and C strings.
      if (value > 0x7F && (kind == Quoted::Char || kind == Quoted::Str)) fail("out of range hex escape", backslash, p + 3);
      if (value == 0 && kind == Quoted::CStr) fail("null characters in C string literals are not supported", backslash, p + 3);
      return p + 3;
    }
    case 'u':
      return unicode_escape(backslash, kind);
    // A backslash at the end of a line continues a string. Only the line end is passed here;
    // spaces on the next line are scanned as ordinary contents. In a character or byte literal it
    // is an unknown escape.
    case '\n':
      if (in_string) return p + 1;
      break;
    case '\r':
      if (in_string && at(p + 1) == '\n') return p + 2;
      break;
    default:
      break;
  }
  // Returning the end of the input lets string_literal report the string as unterminated instead
  // of blaming the escape.
  if (at_end(p)) return p;
  std::uint32_t length = 0;
  const char32_t bad = char_at(p, length);
  fail("unknown character escape: " + shown(bad), backslash, p + length);
}

std::uint32_t Lexer::unicode_escape(std::uint32_t backslash, Quoted kind) {
  std::uint32_t p = backslash + 2;
  if (at(p) != '{') fail("incorrect unicode escape sequence", backslash, p);
  if (is_byte_kind(kind)) {
    fail(kind == Quoted::Byte ? "unicode escape in byte literal" : "unicode escape in byte string", backslash, p);
  }
  ++p;
  if (at(p) == '}') fail("empty unicode escape", backslash, p + 1);
  if (at(p) == '_') fail("invalid start of unicode escape: `_`", p, p + 1);
  std::uint32_t digits = 0;
  char32_t value = 0;
  for (;; ++p) {
    const unsigned char c = at(p);
    if (c == '}') break;
    if (c == '_') continue;
    if (!is_hex_digit(c)) {
      if (at_end(p) || c == '\'' || c == '"') fail("unterminated unicode escape", backslash, p);
      std::uint32_t length = 0;
      fail("invalid character in unicode escape: " + shown(char_at(p, length)), p, p + length);
    }
    // Checked before the digit is added, so value stays within 24 bits and cannot overflow.
    if (++digits > 6) fail("overlong unicode escape", backslash, p + 1);
    value = value * 16 + static_cast<char32_t>(hex_value(c));
  }
  // Six digits can still exceed the last code point, and surrogates are not characters.
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    fail("invalid unicode character escape", backslash, p + 1);
  }
  if (value == 0 && kind == Quoted::CStr) fail("null characters in C string literals are not supported", backslash, p + 1);
  return p + 1;
}

// A raw string: `r` at `r`, then up to 255 `#`, a quote, the contents, a quote and as many `#`.
void Lexer::raw_string_literal(std::uint32_t start, std::uint32_t r, Quoted kind) {
  std::uint32_t p = r + 1;
  while (at(p) == '#') ++p;
  const std::uint32_t hashes = p - (r + 1);
  if (at(p) != '"') {
    if (at_end(p)) fail("unterminated raw string", start, p);
    std::uint32_t length = 0;
    fail("found invalid character; only `#` is allowed in raw string delimitation: " + escaped_char(char_at(p, length)), p,
         p + length);
  }
  if (hashes > 255) {
    fail("too many `#` symbols: raw strings may be delimited by up to 255 `#` symbols, but found " +
             std::to_string(hashes),
         start, p);
  }
  const std::uint32_t content = p + 1;
  // Tries each quote in turn until one has enough `#` after it. In `r##"a"#b"##` the quote at 5
  // has one `#`, so the search goes on; the quote at 8 has two, and the literal ends at 11.
  for (std::uint32_t q = content;; ++q) {
    const void* found = std::memchr(s_ + q, '"', size_ - q);
    if (found == nullptr) fail("unterminated raw string", start, p + 1);
    q = static_cast<std::uint32_t>(static_cast<const char*>(found) - s_);
    std::uint32_t h = 0;
    while (h < hashes && at(q + 1 + h) == '#') ++h;
    if (h == hashes) {
      // Contents are checked only once the closing quote is known, so a missing end is reported
      // before a bad byte inside.
      check_raw_contents(content, q, kind);
      literal(start, suffix(q + 1 + hashes));
      return;
    }
  }
}

void Lexer::check_raw_contents(std::uint32_t lo, std::uint32_t hi, Quoted kind) {
  for (std::uint32_t p = lo; p < hi; ++p) {
    const unsigned char c = at(p);
    // Reading p + 1 is fine even for the last byte, since hi is the closing quote; a carriage
    // return just before that quote is therefore an error.
    if (c == '\r' && at(p + 1) != '\n') fail("bare CR not allowed in raw string", p, p + 1);
    if (c >= 0x80 && kind == Quoted::ByteStr) fail("non-ASCII character in raw byte string literal", p, p + 1);
    if (c == 0 && kind == Quoted::CStr) fail("null characters in C string literals are not supported", p, p + 1);
  }
}

}  // namespace vornell::tokens::lexing
