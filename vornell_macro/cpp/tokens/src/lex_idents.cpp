/*
 * Lexes identifiers and the literals and raw identifiers that begin with a letter.
 * ident_or_prefixed tries prefixed_literal first and takes the text as a plain identifier only
 * when that returns false. The scan functions return the offset after the identifier, or the
 * offset they were given when none starts there, and callers compare the two to test for one.
 */
#include "lexer_impl.hpp"
#include "unicode.hpp"

namespace vornell::tokens::lexing {

using detail::RecordKind;

// Alternates between runs of ASCII and single decoded characters, so ASCII text needs no Unicode
// lookup.
std::uint32_t Lexer::scan_ident_rest_unicode(std::uint32_t pos) const {
  for (;;) {
    while (is_ident_continue_ascii(at(pos))) ++pos;
    if (at(pos) < 0x80) return pos;
    std::uint32_t length = 0;
    if (!unicode::is_xid_continue(char_at(pos, length))) return pos;
    pos += length;
  }
}

std::uint32_t Lexer::scan_ident_unicode(std::uint32_t pos) const {
  std::uint32_t length = 0;
  const char32_t c = char_at(pos, length);
  return unicode::is_xid_start(c) ? scan_ident_rest(pos + length) : pos;
}

void Lexer::ident_or_prefixed() {
  const unsigned char first = at(pos_);
  if (may_start_prefixed_literal(first, at(pos_ + 1)) && prefixed_literal(first)) return;
  const std::uint32_t start = pos_;
  const std::uint32_t end = scan_ident(start);
  check_unknown_prefix(start, end);
  push_text_record(RecordKind::Ident, start, end, span(start, end));
  pos_ = end;
}

// Literals and raw identifiers that start like an identifier: b'x', b"..", br"..", r"..", r#"..",
// c"..", cr"..", r#ident. Returns false when the text is a plain identifier.
bool Lexer::prefixed_literal(unsigned char first) {
  const std::uint32_t start = pos_;
  const unsigned char c1 = at(start + 1);
  const unsigned char c2 = at(start + 2);
  if (first == 'r') {
    // Tested before raw strings because both begin with `r#`. In `r#"x"#` no identifier starts at
    // the quote, so it goes on to the raw string case.
    if (c1 == '#' && scan_ident(start + 2) != start + 2) {
      raw_ident(start);
      return true;
    }
    if (c1 == '#' || c1 == '"') {
      raw_string_literal(start, start, Quoted::Str);
      return true;
    }
    return false;
  }
  if (first == 'b' && c1 == '\'') {
    char_literal(start, start + 2, Quoted::Byte);
    return true;
  }
  // A first letter other than `r` or `b` is taken as the C string prefix, so the caller must let
  // only those and `c` through.
  const Quoted kind = first == 'b' ? Quoted::ByteStr : Quoted::CStr;
  if (c1 == '"') {
    string_literal(start, start + 1, kind);
    return true;
  }
  if (c1 == 'r' && (c2 == '"' || c2 == '#')) {
    raw_string_literal(start, start + 1, kind);
    return true;
  }
  return false;
}

// Since the 2021 edition an identifier directly followed by `#`, `"` or `'` is a reserved prefix.
void Lexer::unknown_prefix(std::uint32_t start, std::uint32_t end) {
  fail("prefix `" + std::string(s_ + start, end - start) + "` is unknown", start, end);
}

// Shared by raw identifiers and raw lifetimes; lo and hi mark the whole token, while name leaves
// out the `r#`.
void Lexer::check_raw_name(std::string_view name, std::uint32_t lo, std::uint32_t hi, const char* what) {
  if (name == "_" || name == "crate" || name == "self" || name == "super" || name == "Self") {
    fail("`" + std::string(name) + "` cannot be a raw " + what, lo, hi);
  }
}

// The stored text leaves out `r#` but the span includes it: `r#type` at 10 gives the text from 12
// to 16 and a span from 10 to 16.
void Lexer::raw_ident(std::uint32_t start) {
  const std::uint32_t name = start + 2;
  const std::uint32_t end = scan_ident(name);
  check_raw_name(std::string_view(s_ + name, end - name), start, end, "identifier");
  push_text_record(RecordKind::RawIdent, name, end, span(start, end));
  pos_ = end;
}

}  // namespace vornell::tokens::lexing
