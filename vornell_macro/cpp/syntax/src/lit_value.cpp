#include "lit_value.hpp"

#include <cstdint>
#include <vector>

#include "vornell/tokens/utf8.hpp"

namespace vornell::syntax::lit_value {

namespace {

// Where decoded text goes: a string, or nowhere when only validity is asked.
struct Sink {
  std::string* out;

  void push(char c) const {
    if (out != nullptr) out->push_back(c);
  }
  void append(std::string_view text) const {
    if (out != nullptr) out->append(text);
  }
  void utf8(char32_t c) const {
    if (out != nullptr) append_utf8(*out, c);
  }
};

// A suffix is an identifier; the lexer has already checked its characters, so only what no
// identifier can start with is refused here.
bool suffix_ok(std::string_view s) {
  if (s.empty()) return true;
  unsigned char c = static_cast<unsigned char>(s.front());
  return c >= 0x80 || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes one UTF-8 character at s[i]; advances i. Returns nothing on invalid input.
std::optional<char32_t> next_utf8(std::string_view s, std::size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) return std::nullopt;
  char32_t value = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (int k = 1; k < len; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((d >> 6) != 2) return std::nullopt;
    value = (value << 6) | (d & 0x3F);
  }
  i += static_cast<std::size_t>(len);
  return value;
}

// `\u{...}` after the `u`, at s[i] == '{'.
std::optional<char32_t> unicode_escape(std::string_view s, std::size_t& i) {
  if (i >= s.size() || s[i] != '{') return std::nullopt;
  ++i;
  char32_t value = 0;
  int digits = 0;
  for (; i < s.size() && s[i] != '}'; ++i) {
    if (s[i] == '_' && digits > 0) continue;
    int h = hex_value(s[i]);
    if (h < 0 || ++digits > 6) return std::nullopt;
    value = value * 16 + static_cast<char32_t>(h);
  }
  if (i >= s.size() || digits == 0) return std::nullopt;
  ++i;
  if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
  return value;
}

// One escape after the backslash at s[i]; `max_hex` bounds `\xHH`, `unicode` admits `\u{}`.
// Writes a character or (for bytes) a raw byte into `out`.
bool escape(std::string_view s, std::size_t& i, unsigned max_hex, bool unicode, bool as_bytes, const Sink& out,
            bool& nul) {
  if (i >= s.size()) return false;
  char c = s[i++];
  switch (c) {
    case 'n': out.push('\n'); return true;
    case 'r': out.push('\r'); return true;
    case 't': out.push('\t'); return true;
    case '\\': out.push('\\'); return true;
    case '0': out.push('\0'); nul = true; return true;
    case '\'': out.push('\''); return true;
    case '"': out.push('"'); return true;
    case 'x': {
      if (i + 2 > s.size()) return false;
      int hi = hex_value(s[i]), lo = hex_value(s[i + 1]);
      if (hi < 0 || lo < 0) return false;
      unsigned v = static_cast<unsigned>(hi * 16 + lo);
      if (v > max_hex) return false;
      i += 2;
      nul = nul || v == 0;
      if (as_bytes) {
        out.push(static_cast<char>(v));
      } else {
        out.utf8(v);
      }
      return true;
    }
    case 'u': {
      if (!unicode) return false;
      auto v = unicode_escape(s, i);
      if (!v) return false;
      nul = nul || *v == 0;
      out.utf8(*v);
      return true;
    }
    default:
      return false;
  }
}

// After a `\` at the end of a line: skip the whitespace that follows.
void skip_continuation(std::string_view s, std::size_t& i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
}

bool raw_body(std::string_view s, std::size_t i, bool ascii_only, const Sink& out, std::string_view* suffix,
              bool& nul) {
  std::size_t hashes = 0;
  while (i < s.size() && s[i] == '#') ++hashes, ++i;
  if (i >= s.size() || s[i] != '"') return false;
  ++i;
  std::string closing = "\"" + std::string(hashes, '#');
  std::size_t end = s.find(closing, i);
  if (end == std::string_view::npos) return false;
  for (std::size_t k = i; k < end; ++k) {
    if (s[k] == '\r') {
      if (k + 1 < end && s[k + 1] == '\n') continue;
      return false;
    }
    if (ascii_only && static_cast<unsigned char>(s[k]) >= 0x80) return false;
    nul = nul || s[k] == '\0';
    out.push(s[k]);
  }
  *suffix = s.substr(end + closing.size());
  return true;
}

bool cooked_body(std::string_view s, std::size_t i, Quoted kind, const Sink& out, std::string_view* suffix,
                 bool& nul) {
  if (i >= s.size() || s[i] != '"') return false;
  ++i;
  bool bytes = kind == Quoted::ByteStr;
  unsigned max_hex = kind == Quoted::Str ? 0x7F : 0xFF;
  while (i < s.size() && s[i] != '"') {
    // Plain characters go over in runs; only quotes, escapes, CR, NUL and (in byte strings)
    // non-ASCII bytes need a look.
    std::size_t run = i;
    while (run < s.size()) {
      unsigned char u = static_cast<unsigned char>(s[run]);
      if (u == '"' || u == '\\' || u == '\r' || u == 0 || (bytes && u >= 0x80)) break;
      ++run;
    }
    out.append(s.substr(i, run - i));
    i = run;
    if (i >= s.size() || s[i] == '"') break;
    char c = s[i];
    if (c == '\\') {
      ++i;
      if (i < s.size() && (s[i] == '\n' || s[i] == '\r')) {
        skip_continuation(s, i);
        continue;
      }
      if (!escape(s, i, max_hex, kind != Quoted::ByteStr, kind != Quoted::Str, out, nul)) return false;
      continue;
    }
    if (c == '\r') {
      if (i + 1 >= s.size() || s[i + 1] != '\n') return false;
      ++i;
      continue;
    }
    if (bytes && static_cast<unsigned char>(c) >= 0x80) return false;
    nul = nul || c == '\0';
    out.push(c);
    ++i;
  }
  if (i >= s.size()) return false;
  *suffix = s.substr(i + 1);
  return true;
}

// Reads a quoted literal into `out` (or only checks it).
bool read_quoted(std::string_view text, Quoted kind, const Sink& out, std::string_view* suffix) {
  std::size_t i = 0;
  if (kind != Quoted::Str) {
    char prefix = kind == Quoted::ByteStr ? 'b' : 'c';
    if (text.empty() || text[0] != prefix) return false;
    i = 1;
  }
  bool nul = false;
  bool ok = i < text.size() && text[i] == 'r' ? raw_body(text, i + 1, kind == Quoted::ByteStr, out, suffix, nul)
                                              : cooked_body(text, i, kind, out, suffix, nul);
  if (!ok || !suffix_ok(*suffix)) return false;
  // A C string cannot hold a NUL: it is its terminator.
  return kind != Quoted::CStr || !nul;
}

// Multiplies the little-endian base-10^9 number by `base` and adds `digit`.
void mul_add(std::vector<std::uint32_t>& limbs, unsigned base, unsigned digit) {
  std::uint64_t carry = digit;
  for (auto& limb : limbs) {
    std::uint64_t v = std::uint64_t{limb} * base + carry;
    limb = static_cast<std::uint32_t>(v % 1000000000u);
    carry = v / 1000000000u;
  }
  if (carry > 0) limbs.push_back(static_cast<std::uint32_t>(carry));
}

std::string decimal(const std::vector<std::uint32_t>& limbs) {
  std::string out = std::to_string(limbs.back());
  for (std::size_t k = limbs.size() - 1; k-- > 0;) {
    std::string part = std::to_string(limbs[k]);
    out += std::string(9 - part.size(), '0') + part;
  }
  return out;
}

}  // namespace

void append_utf8(std::string& out, char32_t c) { tokens::utf8::append_utf8(out, c); }

std::optional<std::string> quoted(std::string_view text, Quoted kind, std::string_view* suffix) {
  std::string value;
  if (!read_quoted(text, kind, Sink{&value}, suffix)) return std::nullopt;
  return value;
}

bool quoted_ok(std::string_view text, Quoted kind, std::string_view* suffix) {
  return read_quoted(text, kind, Sink{nullptr}, suffix);
}

std::optional<char32_t> character(std::string_view text, std::string_view* suffix) {
  if (text.size() < 3 || text[0] != '\'') return std::nullopt;
  std::size_t i = 1;
  std::string decoded;
  char32_t value;
  if (text[i] == '\\') {
    ++i;
    bool nul = false;
    if (!escape(text, i, 0x7F, true, false, Sink{&decoded}, nul)) return std::nullopt;
    std::size_t k = 0;
    auto v = next_utf8(decoded, k);
    if (!v) return std::nullopt;
    value = *v;
  } else {
    if (text[i] == '\'' || text[i] == '\n' || text[i] == '\r' || text[i] == '\t') return std::nullopt;
    auto v = next_utf8(text, i);
    if (!v) return std::nullopt;
    value = *v;
  }
  if (i >= text.size() || text[i] != '\'') return std::nullopt;
  *suffix = text.substr(i + 1);
  if (!suffix_ok(*suffix)) return std::nullopt;
  return value;
}

std::optional<unsigned char> byte(std::string_view text, std::string_view* suffix) {
  if (text.size() < 4 || text[0] != 'b' || text[1] != '\'') return std::nullopt;
  std::size_t i = 2;
  std::string decoded;
  if (text[i] == '\\') {
    ++i;
    bool nul = false;
    if (!escape(text, i, 0xFF, false, true, Sink{&decoded}, nul)) return std::nullopt;
  } else {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80 || c == '\'' || c == '\n' || c == '\r' || c == '\t') return std::nullopt;
    decoded += text[i++];
  }
  if (i >= text.size() || text[i] != '\'') return std::nullopt;
  *suffix = text.substr(i + 1);
  if (!suffix_ok(*suffix)) return std::nullopt;
  return static_cast<unsigned char>(decoded[0]);
}

std::optional<std::string> int_digits(std::string_view s, std::string_view* suffix) {
  bool negative = !s.empty() && s[0] == '-';
  if (negative) s.remove_prefix(1);
  if (s.empty() || s[0] < '0' || s[0] > '9') return std::nullopt;
  unsigned base = 10;
  if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'o' || s[1] == 'b')) {
    base = s[1] == 'x' ? 16 : s[1] == 'o' ? 8 : 2;
    s.remove_prefix(2);
  }
  std::vector<std::uint32_t> limbs{0};
  bool has_digit = false;
  std::size_t i = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == '_') continue;
    if (base == 10 && c == '.') return std::nullopt;
    if (base == 10 && (c == 'e' || c == 'E')) {
      // An exponent with digits makes a float; `1e` or `1em` is an integer with a suffix.
      std::size_t k = i + 1;
      while (k < s.size() && s[k] == '_') ++k;
      if (k < s.size() && (s[k] == '+' || s[k] == '-' || (s[k] >= '0' && s[k] <= '9'))) return std::nullopt;
      break;
    }
    int d = hex_value(c);
    if (d < 0 || (base <= 10 && c > '9')) break;
    if (static_cast<unsigned>(d) >= base) return std::nullopt;
    has_digit = true;
    mul_add(limbs, base, static_cast<unsigned>(d));
  }
  if (!has_digit) return std::nullopt;
  *suffix = s.substr(i);
  if (!suffix_ok(*suffix)) return std::nullopt;
  std::string digits = decimal(limbs);
  return negative ? "-" + digits : digits;
}

std::optional<std::string> float_digits(std::string_view s, std::string_view* suffix) {
  std::size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
  if (start >= s.size() || s[start] < '0' || s[start] > '9') return std::nullopt;
  std::string digits(s.substr(0, start));
  bool has_dot = false, has_e = false, has_sign = false, has_exponent = false;
  std::size_t i = start;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == '_') continue;
    if (c >= '0' && c <= '9') {
      if (has_e) has_exponent = true;
      digits += c;
    } else if (c == '.') {
      if (has_e || has_dot) return std::nullopt;
      has_dot = true;
      digits += c;
    } else if (c == 'e' || c == 'E') {
      std::size_t k = i + 1;
      while (k < s.size() && s[k] == '_') ++k;
      if (k >= s.size() || !(s[k] == '-' || s[k] == '+' || (s[k] >= '0' && s[k] <= '9'))) break;
      if (has_e) {
        if (has_exponent) break;
        return std::nullopt;
      }
      has_e = true;
      digits += 'e';
    } else if (c == '-' || c == '+') {
      if (has_sign || has_exponent || !has_e) return std::nullopt;
      has_sign = true;
      if (c == '-') digits += c;
    } else {
      break;
    }
  }
  if (has_e && !has_exponent) return std::nullopt;
  *suffix = s.substr(i);
  if (!suffix_ok(*suffix)) return std::nullopt;
  return digits;
}

}  // namespace vornell::syntax::lit_value
