#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "vornell/syntax/parse.hpp"
#include "vornell/syntax/token.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::syntax {

// The nine kinds of literal, in the order Rust macro authors know them.
enum class LitKind : std::uint8_t { Str, ByteStr, CStr, Byte, Char, Int, Float, Bool, Verbatim };

// A literal as written: its token (the exact source text and span) and its kind; its value is
// read from the text when asked. `true` and `false` are literals of kind Bool whose token text is
// the word. A negative number (`-1`, `-2.5`) keeps the `-` apart, so printing gives back the two
// tokens it was parsed from, while its digits include the sign.
class Lit {
 public:
  // Classifies a literal token; a token whose text is no valid literal is Verbatim.
  static Lit from_token(tokens::Literal token);
  static Lit new_bool(bool value, Span span = Span::call_site());
  // A string literal whose value is `value`, escaped as needed.
  static Lit new_str(std::string_view value, Span span = Span::call_site());
  // `-` at `minus` joined to a number literal; requires an Int or Float literal.
  static Lit negated(Span minus, Lit number);

  LitKind kind() const noexcept { return kind_; }
  const tokens::Literal& token() const noexcept { return token_; }
  // The source text, with the `-` of a negative number.
  std::string text() const;
  bool is_negative() const noexcept { return minus_.has_value(); }
  // The span of the `-` of a negative number.
  std::optional<Span> minus_span() const noexcept { return minus_; }
  // From the first token (the `-` of a negative number) to the literal's end.
  Span span() const noexcept;
  void set_span(Span span);

  // Text after the literal proper: `u8` of `1u8`, `f32` of `1.0f32`; empty when none.
  std::string_view suffix() const;

  // Str: the text after escape processing (line continuations, raw forms). ByteStr: the bytes.
  // CStr: the bytes without the terminating NUL.
  std::string str_value() const;
  char32_t char_value() const;        // Char
  std::uint8_t byte_value() const;    // Byte
  bool bool_value() const noexcept;   // Bool
  // Int: the value in decimal without `_` and suffix, with `-` when negative ("16" for 0x10).
  std::string int_digits() const;
  // Int: the value when it fits; nothing otherwise.
  std::optional<std::uint64_t> int_value_u64() const;
  // Float: the digits without `_` and suffix, with `-` when negative.
  std::string float_digits() const;

 private:
  Lit(LitKind kind, tokens::Literal token) : kind_(kind), token_(std::move(token)) {}

  LitKind kind_;
  tokens::Literal token_;
  std::optional<Span> minus_;
};

// The kind's name in messages: "string", "byte string", "byte", "char", "int", "float", "bool",
// "verbatim"; a C string is "unknown".
std::string_view lit_kind_name(LitKind kind) noexcept;
// The kind's name as a Rust macro author writes it: "Str", "ByteStr", "CStr", ...
std::string_view lit_kind_variant(LitKind kind) noexcept;

// A literal token, `true`/`false`, or `-` directly followed by a number ("expected literal").
ParseResult<Lit> parse_lit(ParseStream& input);

void to_tokens(const Lit& lit, tokens::TokenStreamBuilder& out);
Span span_of(const Lit& lit) noexcept;
// A stable, readable rendering: `Lit::Str("text")`-like text that starts with the kind.
std::string debug_text(const Lit& lit);

// Parses the value of string literal `lit` with `parser`: the value is lexed with every token
// at the literal's span, so every error (a lex error too) is reported at the literal.
template <class F>
auto parse_lit_str(const Lit& lit, F&& parser) -> std::invoke_result_t<F, ParseStream&> {
  std::string value = lit.str_value();
  auto lexed = tokens::lex_at(value, lit.span());
  if (auto* failure = std::get_if<tokens::LexError>(&lexed)) return Error(lit.span(), failure->message);
  return parse_all(std::get<tokens::TokenStream>(lexed), std::forward<F>(parser), lit.span());
}

}  // namespace vornell::syntax
