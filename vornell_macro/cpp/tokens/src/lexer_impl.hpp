#pragma once

#include <array>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vornell/tokens/source_map.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::tokens::lexing {

// Thrown inside the lexer at the first error and turned into a LexError at its entry points.
struct Failure {
  std::string message;
  std::uint32_t lo;
  std::uint32_t hi;
};

[[noreturn]] void fail(std::string message, std::uint32_t lo, std::uint32_t hi);

// What a quoted literal may hold; each kind has its own escapes and restrictions.
enum class Quoted : std::uint8_t { Char, Byte, Str, ByteStr, CStr };

// Character classes of bytes (and of the padding NUL after the text).
enum CharClass : std::uint8_t {
  kOther = 0,
  kSpace = 1,
  kIdentStart = 2,
  kDigit = 4,
  kPunct = 8,
  kNonAscii = 16,
  kDelimiter = 32,
};

constexpr std::array<std::uint8_t, 256> make_char_classes() {
  std::array<std::uint8_t, 256> t{};
  for (unsigned c : {'\t', '\n', '\v', '\f', '\r', ' '}) t[c] = kSpace;
  for (unsigned c = 'a'; c <= 'z'; ++c) t[c] = kIdentStart;
  for (unsigned c = 'A'; c <= 'Z'; ++c) t[c] = kIdentStart;
  t['_'] = kIdentStart;
  for (unsigned c = '0'; c <= '9'; ++c) t[c] = kDigit;
  for (char c : std::string_view("=<>!~+-*/%^&|@.,;:#$?'")) t[static_cast<unsigned char>(c)] = kPunct;
  for (unsigned c = 0x80; c < 0x100; ++c) t[c] = kNonAscii;
  for (char c : std::string_view("()[]{}")) t[static_cast<unsigned char>(c)] = kDelimiter;
  return t;
}

inline constexpr std::array<std::uint8_t, 256> kClass = make_char_classes();

// For a delimiter byte: its Delimiter, plus kCloses when it closes a group.
inline constexpr std::uint8_t kCloses = 4;
constexpr std::array<std::uint8_t, 256> make_delimiters() {
  std::array<std::uint8_t, 256> t{};
  t['('] = static_cast<std::uint8_t>(Delimiter::Parenthesis);
  t['{'] = static_cast<std::uint8_t>(Delimiter::Brace);
  t['['] = static_cast<std::uint8_t>(Delimiter::Bracket);
  t[')'] = kCloses | static_cast<std::uint8_t>(Delimiter::Parenthesis);
  t['}'] = kCloses | static_cast<std::uint8_t>(Delimiter::Brace);
  t[']'] = kCloses | static_cast<std::uint8_t>(Delimiter::Bracket);
  return t;
}
inline constexpr std::array<std::uint8_t, 256> kDelimiterOf = make_delimiters();

namespace swar {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHigh = 0x8080808080808080ULL;

// For bytes below 0x80, the high bit of ((b | 0x80) - n) is set exactly when b >= n.
constexpr std::uint64_t at_least(std::uint64_t x, unsigned n) { return ((x | kHigh) - n * kOnes) & kHigh; }
constexpr std::uint64_t in_range(std::uint64_t x, unsigned lo, unsigned hi) {
  return at_least(x, lo) & ~at_least(x, hi + 1);
}

}  // namespace swar

// The number of ASCII identifier bytes (letters, digits, `_`) at the start of the kIdentRun bytes
// at `p`, without a branch per byte: all bytes are classified at once, with SSE2 where there is
// SSE2 and eight bytes of a word at a time elsewhere.
#if defined(__SSE2__)
inline constexpr std::uint32_t kIdentRun = 16;
inline std::uint32_t ascii_ident_run(const unsigned char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  // Setting bit 5 folds the upper-case letters onto the lower-case ones and nothing else onto them.
  // Bytes above 0x7F compare as negative and so fall outside every range.
  const __m128i folded = _mm_or_si128(v, _mm_set1_epi8(0x20));
  const __m128i letters =
      _mm_and_si128(_mm_cmpgt_epi8(folded, _mm_set1_epi8('a' - 1)), _mm_cmplt_epi8(folded, _mm_set1_epi8('z' + 1)));
  const __m128i digits =
      _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('0' - 1)), _mm_cmplt_epi8(v, _mm_set1_epi8('9' + 1)));
  const __m128i underscore = _mm_cmpeq_epi8(v, _mm_set1_epi8('_'));
  const auto ident = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(letters, digits), underscore)));
  return static_cast<std::uint32_t>(std::countr_zero(~ident | 0x10000u));
}
#else
inline constexpr std::uint32_t kIdentRun = 8;
inline std::uint32_t ascii_ident_run(const unsigned char* p) {
  if constexpr (std::endian::native != std::endian::little) {
    std::uint32_t n = 0;
    while (n < 8 && (kClass[p[n]] & (kIdentStart | kDigit)) != 0) ++n;
    return n;
  } else {
    std::uint64_t x;
    std::memcpy(&x, p, 8);
    const std::uint64_t letters = swar::in_range(x | (swar::kOnes * 0x20), 'a', 'z');
    const std::uint64_t ident = (letters | swar::in_range(x, '0', '9') | swar::in_range(x, '_', '_')) & ~x;
    const std::uint64_t stop = ~ident & swar::kHigh;
    return stop == 0 ? 8 : static_cast<std::uint32_t>(std::countr_zero(stop)) / 8;
  }
}
#endif

inline bool is_ident_continue_ascii(unsigned char c) { return (kClass[c] & (kIdentStart | kDigit)) != 0; }
inline bool is_hex_digit(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A group not yet closed: its open record, and where it opens in the text.
struct OpenGroup {
  std::uint32_t record;
  std::uint32_t offset;
};

// The open groups, innermost last. Real code nests a few levels deep, so the first levels live in
// the lexer itself and only deeper ones allocate.
class GroupStack {
 public:
  bool empty() const noexcept { return size_ == 0; }
  const OpenGroup& back() const noexcept { return size_ <= kInline ? inline_[size_ - 1] : overflow_.back(); }
  void push_back(OpenGroup group) {
    if (size_ < kInline) {
      inline_[size_] = group;
    } else {
      overflow_.push_back(group);
    }
    ++size_;
  }
  void pop_back() noexcept {
    if (size_ > kInline) overflow_.pop_back();
    --size_;
  }

 private:
  static constexpr std::uint32_t kInline = 32;
  std::array<OpenGroup, kInline> inline_;
  std::vector<OpenGroup> overflow_;
  std::uint32_t size_ = 0;
};

// Rust source text to token records. One object lexes one text once.
class Lexer {
 public:
  // With a map, every token gets a handle of its own in `file`; without, every token gets `fixed`.
  Lexer(std::string_view text, SourceMap* map, SourceMap::FileId file, Span fixed);

  // The stream, or throws Failure.
  TokenStream run();

  // With a map, a record's span holds its byte range [lo, hi) while lexing, and finish_spans()
  // turns the ranges into handles in one pass at the end. Without, it is the fixed span.
  Span span(std::uint32_t lo, std::uint32_t hi) const { return map_ != nullptr ? Span{lo, hi} : fixed_; }
  // " at LINE:COL" for an offset when there is a map, else nothing.
  std::string where(std::uint32_t offset);

 private:
  unsigned char at(std::uint32_t i) const noexcept { return static_cast<unsigned char>(s_[i]); }
  bool at_end(std::uint32_t i) const noexcept { return i >= size_; }
  char32_t char_at(std::uint32_t i, std::uint32_t& length) const;

  void lex_tokens();
  void finish_spans();
  void token();
  // Whether an identifier's first two bytes may begin a literal or a raw identifier instead.
  static bool may_start_prefixed_literal(unsigned char c, unsigned char next) {
    return (c == 'b' || c == 'r' || c == 'c') && (next == '\'' || next == '"' || next == '#' || next == 'r');
  }
  void non_ascii();
  void whitespace_or_unknown(char32_t c, std::uint32_t length);
  [[noreturn]] void unknown_char(std::uint32_t pos);

  // Identifiers and the literal prefixes that look like them (b, r, br, c, cr).
  void ident_or_prefixed();
  bool prefixed_literal(unsigned char first);
  std::uint32_t scan_ident_rest(std::uint32_t pos) const {
    for (std::uint32_t run = kIdentRun; run == kIdentRun; pos += run) {
      run = ascii_ident_run(reinterpret_cast<const unsigned char*>(s_) + pos);
    }
    return at(pos) < 0x80 ? pos : scan_ident_rest_unicode(pos);
  }
  std::uint32_t scan_ident_rest_unicode(std::uint32_t pos) const;
  // The end of the identifier starting at `pos`, or `pos` when none starts there.
  std::uint32_t scan_ident(std::uint32_t pos) const {
    if (kClass[at(pos)] == kIdentStart) return scan_ident_rest(pos + 1);
    return at(pos) < 0x80 ? pos : scan_ident_unicode(pos);
  }
  std::uint32_t scan_ident_unicode(std::uint32_t pos) const;
  void check_unknown_prefix(std::uint32_t start, std::uint32_t end) {
    const unsigned char next = at(end);
    if (next == '#' || next == '"' || next == '\'') unknown_prefix(start, end);
  }
  [[noreturn]] void unknown_prefix(std::uint32_t start, std::uint32_t end);
  void raw_ident(std::uint32_t start);
  void check_raw_name(std::string_view name, std::uint32_t lo, std::uint32_t hi, const char* what);

  void punct(std::uint32_t pos);
  void open(Delimiter delimiter);
  void close(Delimiter delimiter);
  void check_all_closed();

  // Comments, with doc comments turned into attributes.
  void slash();
  void line_comment();
  void block_comment();
  void doc_comment(bool inner, std::uint32_t lo, std::uint32_t hi, std::string_view content);

  // Literals.
  void quote();
  void lifetime(std::uint32_t start, std::uint32_t name_start, bool raw);
  void char_literal(std::uint32_t start, std::uint32_t content, Quoted kind);
  void check_char_contents(std::uint32_t lo, std::uint32_t hi, Quoted kind);
  void string_literal(std::uint32_t start, std::uint32_t quote, Quoted kind);
  void raw_string_literal(std::uint32_t start, std::uint32_t r, Quoted kind);
  void check_raw_contents(std::uint32_t lo, std::uint32_t hi, Quoted kind);
  std::uint32_t escape(std::uint32_t backslash, Quoted kind);
  std::uint32_t unicode_escape(std::uint32_t backslash, Quoted kind);
  void number();
  std::uint32_t number_body(std::uint32_t start);
  std::uint32_t integer_part(std::uint32_t start, int& base);
  std::uint32_t skip_digits(std::uint32_t p, bool hex) const;
  std::uint32_t exponent(std::uint32_t start, std::uint32_t e);
  std::uint32_t suffix(std::uint32_t pos) const;
  void literal(std::uint32_t lo, std::uint32_t hi);

  // Records go into a vector kept larger than needed, written by index: the hot path of the lexer.
  void push_record(const detail::Record& record) {
    if (count_ == capacity_) grow_records();
    buffer_->records[count_++] = record;
  }
  void push_text_record(detail::RecordKind kind, std::uint32_t lo, std::uint32_t hi, Span token_span) {
    push_record(detail::Record{kind, 0, 0, 0, lo, hi - lo, token_span});
  }
  void grow_records();
  std::uint32_t record_count() const noexcept { return count_; }

  std::shared_ptr<detail::Buffer> buffer_;
  const char* s_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t pos_ = 0;
  std::uint32_t count_ = 0;
  std::uint32_t capacity_ = 0;
  // How many records share the range of the record before them (doc comments, lifetimes).
  std::uint32_t shared_ranges_ = 0;
  SourceMap* map_;
  SourceMap::FileId file_;
  Span fixed_;
  GroupStack open_;
  // Texts that are not in the source (doc comments), appended after it at the end.
  std::string extra_text_;
  std::vector<std::uint32_t> extra_records_;
};

// Bytes after which a punct is joint, whatever follows them: the punct characters but `'`
// (a lifetime or a char literal) and `/` (which may start a comment).
constexpr std::array<bool, 256> make_joining() {
  std::array<bool, 256> t{};
  for (char c : std::string_view("=<>!~+-*%^&|@.,;:#$?")) t[static_cast<unsigned char>(c)] = true;
  return t;
}
inline constexpr std::array<bool, 256> kJoining = make_joining();

// Whether a punct followed by `next` and then `after` is joint: exactly when the next token is a
// punct, not a comment, a lifetime or a char literal.
inline bool joint_before(unsigned char next, unsigned char after) {
  return kJoining[next] | ((next == '/') & (after != '/') & (after != '*'));
}

// The number of NUL bytes kept after the text so that scanners may look a few bytes ahead.
inline constexpr std::uint32_t kPadding = 16;

}  // namespace vornell::tokens::lexing
