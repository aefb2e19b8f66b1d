#pragma once

#include "vornell/tokens/utf8.hpp"

namespace vornell::tokens::unicode {

// Character classes that Rust's lexer and Rust's string escaping need beyond ASCII.
bool is_xid_start(char32_t c) noexcept;
bool is_xid_continue(char32_t c) noexcept;
bool is_pattern_white_space(char32_t c) noexcept;
// Whether `char::escape_debug` writes the character as `\u{...}`.
bool is_debug_escaped(char32_t c) noexcept;

// The UTF-8 coding lives in the public utf8 header; the lexer and escaping reach it from here.
using utf8::Decoded;
using utf8::append_utf8;
using utf8::decode_utf8;
using utf8::find_invalid_utf8;

}  // namespace vornell::tokens::unicode
