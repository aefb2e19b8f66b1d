/*
 * Builds literal tokens from values by writing out their source text. Each factory formats or
 * escapes its value, adds the quotes, prefix or suffix it needs, and passes the finished text on
 * with the span. character() and f64_unsuffixed() throw std::invalid_argument for values that have
 * no literal form.
 */
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "escape.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::tokens {
namespace {

template <typename Int>
std::string int_text(Int value) {
  // The longest 64-bit values fit: 20 digits unsigned, or a sign and 19 digits.
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

void append_byte(std::string& out, unsigned char b, unsigned char next) {
  static const char kHex[] = "0123456789ABCDEF";
  switch (b) {
    // Before an octal digit the longer form keeps the two from reading as one octal escape: bytes
    // 0 and '1' give \x001, while 0 and 'a' give \0a.
    case '\0': out += (next >= '0' && next <= '7') ? "\\x00" : "\\0"; return;
    case '\t': out += "\\t"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    default: break;
  }
  if (b >= 0x20 && b < 0x7F) {
    out += static_cast<char>(b);
  } else {
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
}

}  // namespace

Literal Literal::string(std::string_view value, Span span) {
  std::string text = "\"";
  text.reserve(value.size() + 2);
  append_escaped_string_contents(text, value);
  text += '"';
  return Literal(std::move(text), span);
}

Literal Literal::character(char32_t value, Span span) {
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    throw std::invalid_argument("Literal::character: not a Unicode scalar value");
  }
  std::string text = "'";
  // Between single quotes a double quote needs no escape, so it bypasses the escaper.
  if (value == U'"') {
    text += '"';
  } else {
    append_escape_debug(text, value);
  }
  text += '\'';
  return Literal(std::move(text), span);
}

Literal Literal::byte_string(std::string_view bytes, Span span) {
  std::string text = "b\"";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The last byte has no follower; 0 is not an octal digit, so a final NUL becomes \0.
    unsigned char next = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    append_byte(text, static_cast<unsigned char>(bytes[i]), next);
  }
  text += '"';
  return Literal(std::move(text), span);
}

Literal Literal::u64_unsuffixed(std::uint64_t value, Span span) { return Literal(int_text(value), span); }

// A negative value keeps its minus sign inside the text of the literal.
Literal Literal::i64_unsuffixed(std::int64_t value, Span span) { return Literal(int_text(value), span); }

Literal Literal::u64_suffixed(std::uint64_t value, std::string_view suffix, Span span) {
  return Literal(int_text(value) + std::string(suffix), span);
}

Literal Literal::i64_suffixed(std::int64_t value, std::string_view suffix, Span span) {
  return Literal(int_text(value) + std::string(suffix), span);
}

Literal Literal::f64_unsuffixed(double value, Span span) {
  // Infinities and NaN would print as words, not as numbers.
  if (!std::isfinite(value)) throw std::invalid_argument("Invalid float literal: not finite");
  char digits[40];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  std::string text(digits, result.ptr);
  // to_chars writes 1.0 as 1, which would read as an integer, so it becomes 1.0 again; 0.5 and
  // 1e+100 already read as floats.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return Literal(std::move(text), span);
}

}  // namespace vornell::tokens
