#include "lexer_impl.hpp"
#include "unicode.hpp"

namespace vornell::tokens::lexing {
namespace {

bool is_decimal(unsigned char c) { return c >= '0' && c <= '9'; }

const char* base_name(int base) { return base == 2 ? "binary" : base == 8 ? "octal" : "hexadecimal"; }

}  // namespace

// A literal suffix is an identifier right after the literal: 1u8, 2.0f32, "x"suffix.
std::uint32_t Lexer::suffix(std::uint32_t pos) const { return scan_ident(pos); }

void Lexer::number() {
  const std::uint32_t start = pos_;
  const std::uint32_t body_end = number_body(start);
  literal(start, suffix(body_end));
}

// Integer and float literals as rustc reads them: `1..2` and `1.foo` leave the dot alone, `1.`
// before anything else is a float, and `0.1` in `x.0.1` is one float literal.
std::uint32_t Lexer::number_body(std::uint32_t start) {
  int base = 10;
  std::uint32_t p = integer_part(start, base);
  bool is_float = false;
  if (at(p) == '.' && at(p + 1) != '.' && scan_ident(p + 1) == p + 1) {
    is_float = true;
    ++p;
    if (is_decimal(at(p))) {
      p = skip_digits(p, false);
      if (at(p) == 'e' || at(p) == 'E') p = exponent(start, p);
    }
  } else if (base != 16 && (at(p) == 'e' || at(p) == 'E')) {
    is_float = true;
    p = exponent(start, p);
  }
  if (is_float && base != 10) fail(std::string(base_name(base)) + " float literal is not supported", start, p);
  return p;
}

// The digits before any `.` or exponent, with a `0b`, `0o` or `0x` prefix; sets `base`.
std::uint32_t Lexer::integer_part(std::uint32_t start, int& base) {
  const std::uint32_t prefix = start + 1;
  if (at(start) != '0' || (at(prefix) != 'b' && at(prefix) != 'o' && at(prefix) != 'x')) {
    return skip_digits(prefix, false);
  }
  base = at(prefix) == 'b' ? 2 : at(prefix) == 'o' ? 8 : 16;
  const std::uint32_t digits = prefix + 1;
  const std::uint32_t end = skip_digits(digits, base == 16);
  bool any = false;
  for (std::uint32_t i = digits; i < end; ++i) {
    if (at(i) == '_') continue;
    any = true;
    // Binary and octal literals are scanned as decimal digits, so that a wrong digit is an error.
    if (base != 16 && at(i) - '0' >= base) {
      fail("invalid digit for a base " + std::to_string(base) + " literal", i, i + 1);
    }
  }
  if (!any) fail("no valid digits found for number", start, end);
  return end;
}

std::uint32_t Lexer::skip_digits(std::uint32_t p, bool hex) const {
  while (at(p) == '_' || (hex ? is_hex_digit(at(p)) : is_decimal(at(p)))) ++p;
  return p;
}

std::uint32_t Lexer::exponent(std::uint32_t start, std::uint32_t e) {
  std::uint32_t p = e + 1;
  if (at(p) == '+' || at(p) == '-') ++p;
  bool any = false;
  for (; at(p) == '_' || is_decimal(at(p)); ++p) any = any || at(p) != '_';
  if (!any) fail("expected at least one digit in exponent", start, p);
  return p;
}

}  // namespace vornell::tokens::lexing
