#include "escape.hpp"

#include "unicode.hpp"

namespace vornell::tokens {
namespace {

void append_unicode_escape(std::string& out, char32_t c) {
  static const char kHex[] = "0123456789abcdef";
  out += "\\u{";
  int shift = 20;
  while (shift > 0 && ((c >> shift) & 0xF) == 0) shift -= 4;
  for (; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
  out += '}';
}

}  // namespace

void append_escape_debug(std::string& out, char32_t c) {
  switch (c) {
    case U'\0': out += "\\0"; return;
    case U'\t': out += "\\t"; return;
    case U'\r': out += "\\r"; return;
    case U'\n': out += "\\n"; return;
    case U'\\': out += "\\\\"; return;
    case U'\'': out += "\\'"; return;
    case U'"': out += "\\\""; return;
    default: break;
  }
  if (c >= 0x20 && c < 0x7F) {
    out += static_cast<char>(c);
  } else if (unicode::is_debug_escaped(c)) {
    append_unicode_escape(out, c);
  } else {
    unicode::append_utf8(out, c);
  }
}

std::string escaped_char(char32_t c) {
  std::string out;
  if (c >= 0x20 && c < 0x7F) {
    out += static_cast<char>(c);
    return out;
  }
  switch (c) {
    case U'\t': return "\\t";
    case U'\r': return "\\r";
    case U'\n': return "\\n";
    default: break;
  }
  append_unicode_escape(out, c);
  return out;
}

void append_escaped_string_contents(std::string& out, std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    unicode::Decoded d = unicode::decode_utf8(text, pos);
    // A length of 1 keeps the loop moving, so each undecodable byte becomes its own U+FFFD.
    if (d.length == 0) d = {0xFFFD, 1};
    pos += d.length;
    if (d.code_point == U'\0' && pos < text.size() && text[pos] >= '0' && text[pos] <= '7') {
      out += "\\x00";
    } else if (d.code_point == U'\'') {
      out += '\'';
    } else {
      append_escape_debug(out, d.code_point);
    }
  }
}

}  // namespace vornell::tokens
