#pragma once

#include <string>
#include <string_view>

namespace vornell::tokens {

// Appends `c` as Rust's `char::escape_debug` writes it.
void append_escape_debug(std::string& out, char32_t c);

// A character as rustc shows it in a message: printable ASCII as itself, anything else as
// `char::escape_default` writes it (`\t`, `\u{20ac}`).
std::string escaped_char(char32_t c);

// Appends the contents of a string literal holding `text` (UTF-8), escaped as Rust's token
// printer does: escape_debug for every character except `'`, which needs no escape in a string,
// and `\x00` for a NUL before a digit. Invalid UTF-8 becomes U+FFFD.
void append_escaped_string_contents(std::string& out, std::string_view text);

}  // namespace vornell::tokens
