#pragma once

#include <array>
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

// Rust source text to token records. One object lexes one text once.
class Lexer {
 public:
  // With a map, every token gets a handle of its own in `file`; without, every token gets `fixed`.
  Lexer(std::string_view text, SourceMap* map, SourceMap::FileId file, Span fixed);

  // The stream, or throws Failure.
  TokenStream run();

  // The span of bytes [lo, hi): a fresh handle, or the fixed span.
  Span span(std::uint32_t lo, std::uint32_t hi) {
    return map_ != nullptr ? map_->add_span(file_, lo, hi) : fixed_;
  }
  // " at LINE:COL" for an offset when there is a map, else nothing.
  std::string where(std::uint32_t offset);

 private:
  unsigned char at(std::uint32_t i) const noexcept { return static_cast<unsigned char>(s_[i]); }
  bool at_end(std::uint32_t i) const noexcept { return i >= size_; }
  char32_t char_at(std::uint32_t i, std::uint32_t& length) const;

  void token();
  void non_ascii();
  void whitespace_or_unknown(char32_t c, std::uint32_t length);
  [[noreturn]] void unknown_char(std::uint32_t pos);

  // Identifiers and the literal prefixes that look like them (b, r, br, c, cr).
  void ident_or_prefixed();
  bool prefixed_literal(unsigned char first);
  std::uint32_t scan_ident_rest(std::uint32_t pos) const;
  std::uint32_t scan_ident(std::uint32_t pos) const;
  void check_unknown_prefix(std::uint32_t start, std::uint32_t end);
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
  std::uint32_t exponent(std::uint32_t start, std::uint32_t e);
  std::uint32_t suffix(std::uint32_t pos) const;
  void literal(std::uint32_t lo, std::uint32_t hi);

  void push_record(detail::Record record) { buffer_->records.push_back(record); }
  void push_text_record(detail::RecordKind kind, std::uint32_t lo, std::uint32_t hi, Span span);

  std::shared_ptr<detail::Buffer> buffer_;
  const char* s_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t pos_ = 0;
  SourceMap* map_;
  SourceMap::FileId file_;
  Span fixed_;
  // Open records of the groups not yet closed.
  std::vector<std::uint32_t> open_;
  // Where each of those groups opens in the text, for messages.
  std::vector<std::uint32_t> open_offsets_;
  // Texts that are not in the source (doc comments), appended after it at the end.
  std::string extra_text_;
  std::vector<std::uint32_t> extra_records_;
};

// Character classes of bytes (and of the padding NUL after the text).
enum CharClass : std::uint8_t {
  kOther = 0,
  kSpace = 1,
  kIdentStart = 2,
  kDigit = 4,
  kPunct = 8,
  kNonAscii = 16,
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
  return t;
}

inline constexpr std::array<std::uint8_t, 256> kClass = make_char_classes();

inline bool is_ident_continue_ascii(unsigned char c) { return (kClass[c] & (kIdentStart | kDigit)) != 0; }
inline bool is_hex_digit(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The number of NUL bytes kept after the text so that scanners may look a few bytes ahead.
inline constexpr std::uint32_t kPadding = 8;

}  // namespace vornell::tokens::lexing
