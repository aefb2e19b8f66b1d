#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vornell::tokens::unicode {

// Character classes that Rust's lexer and Rust's string escaping need beyond ASCII.
bool is_xid_start(char32_t c) noexcept;
bool is_xid_continue(char32_t c) noexcept;
bool is_pattern_white_space(char32_t c) noexcept;
// Whether `char::escape_debug` writes the character as `\u{...}`.
bool is_debug_escaped(char32_t c) noexcept;

// One decoded UTF-8 sequence: the code point and its length in bytes; length 0 means the bytes
// at that place are not valid UTF-8.
struct Decoded {
  char32_t code_point;
  std::uint32_t length;
};

// Decodes the sequence at `text[pos]` (which must be inside `text`). Rejects overlong forms,
// surrogates and values above U+10FFFF.
Decoded decode_utf8(std::string_view text, std::size_t pos) noexcept;

void append_utf8(std::string& out, char32_t c);

// The offset of the first byte that is not part of valid UTF-8, or text.size() when all is valid.
std::size_t find_invalid_utf8(std::string_view text) noexcept;

}  // namespace vornell::tokens::unicode
