#pragma once

#include <optional>
#include <string>
#include <string_view>

// Reading the value out of a literal's source text, as Rust defines it. Each reader returns
// nothing when the text is not a valid literal of its kind; `suffix` gets the text after it.
namespace vornell::syntax::lit_value {

enum class Quoted { Str, ByteStr, CStr };

// "...", r#"..."#, b"...", br"...", c"...", cr"..." (the prefix must match `kind`). The value is
// UTF-8 text for Str and bytes otherwise (a C string without its NUL).
std::optional<std::string> quoted(std::string_view text, Quoted kind, std::string_view* suffix);
// Whether `text` is a valid quoted literal of `kind`, without building its value.
bool quoted_ok(std::string_view text, Quoted kind, std::string_view* suffix);
// 'x', '\n', '\u{1F600}'
std::optional<char32_t> character(std::string_view text, std::string_view* suffix);
// b'x', b'\xFF'
std::optional<unsigned char> byte(std::string_view text, std::string_view* suffix);
// The value in decimal, `_` and suffix removed, with a leading `-` kept: "16" for "0x10".
// A float (`1.0`, `1e3`) is no integer.
std::optional<std::string> int_digits(std::string_view text, std::string_view* suffix);
// The digits with `_` removed, `E` written `e`, a `+` of the exponent dropped.
std::optional<std::string> float_digits(std::string_view text, std::string_view* suffix);

void append_utf8(std::string& out, char32_t c);

}  // namespace vornell::syntax::lit_value
