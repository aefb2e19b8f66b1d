#include "vornell/syntax/lit.hpp"

#include <utility>

#include "lit_value.hpp"

namespace vornell::syntax {

namespace {

LitKind classify(std::string_view text) {
  using lit_value::Quoted;
  std::string_view suffix;
  if (text.empty()) return LitKind::Verbatim;
  char c0 = text[0];
  char c1 = text.size() > 1 ? text[1] : '\0';
  switch (c0) {
    case '"':
    case 'r':
      return lit_value::quoted_ok(text, Quoted::Str, &suffix) ? LitKind::Str : LitKind::Verbatim;
    case 'b':
      if (c1 == '\'') return lit_value::byte(text, &suffix) ? LitKind::Byte : LitKind::Verbatim;
      return lit_value::quoted_ok(text, Quoted::ByteStr, &suffix) ? LitKind::ByteStr : LitKind::Verbatim;
    case 'c':
      return lit_value::quoted_ok(text, Quoted::CStr, &suffix) ? LitKind::CStr : LitKind::Verbatim;
    case '\'':
      return lit_value::character(text, &suffix) ? LitKind::Char : LitKind::Verbatim;
    default:
      break;
  }
  if (c0 >= '0' && c0 <= '9') {
    if (lit_value::int_digits(text, &suffix)) return LitKind::Int;
    if (lit_value::float_digits(text, &suffix)) return LitKind::Float;
  }
  return LitKind::Verbatim;
}

lit_value::Quoted quoted_kind(LitKind kind) {
  if (kind == LitKind::ByteStr) return lit_value::Quoted::ByteStr;
  if (kind == LitKind::CStr) return lit_value::Quoted::CStr;
  return lit_value::Quoted::Str;
}

}  // namespace

Lit Lit::from_token(tokens::Literal token) {
  LitKind kind = classify(token.text());
  return Lit(kind, std::move(token));
}

Lit Lit::new_bool(bool value, Span span) {
  return Lit(LitKind::Bool, tokens::Literal(value ? "true" : "false", span));
}

Lit Lit::new_str(std::string_view value, Span span) {
  return Lit(LitKind::Str, tokens::Literal::string(value, span));
}

Lit Lit::negated(Span minus, Lit number) {
  number.minus_ = minus;
  return number;
}

std::string Lit::text() const {
  std::string out = minus_ ? "-" : "";
  out += token_.text();
  return out;
}

Span Lit::span() const noexcept { return minus_ ? minus_->join(token_.span()) : token_.span(); }

void Lit::set_span(Span span) {
  token_.set_span(span);
  if (minus_) minus_ = span;
}

std::string_view Lit::suffix() const {
  std::string_view text = token_.text();
  std::string_view suffix;
  switch (kind_) {
    case LitKind::Str:
    case LitKind::ByteStr:
    case LitKind::CStr:
      lit_value::quoted_ok(text, quoted_kind(kind_), &suffix);
      break;
    case LitKind::Byte:
      lit_value::byte(text, &suffix);
      break;
    case LitKind::Char:
      lit_value::character(text, &suffix);
      break;
    case LitKind::Int:
      lit_value::int_digits(text, &suffix);
      break;
    case LitKind::Float:
      lit_value::float_digits(text, &suffix);
      break;
    case LitKind::Bool:
    case LitKind::Verbatim:
      break;
  }
  return suffix;
}

std::string Lit::str_value() const {
  std::string_view suffix;
  return lit_value::quoted(token_.text(), quoted_kind(kind_), &suffix).value_or(std::string());
}

char32_t Lit::char_value() const {
  std::string_view suffix;
  return lit_value::character(token_.text(), &suffix).value_or(U'\0');
}

std::uint8_t Lit::byte_value() const {
  std::string_view suffix;
  return lit_value::byte(token_.text(), &suffix).value_or(0);
}

bool Lit::bool_value() const noexcept { return kind_ == LitKind::Bool && token_.text() == "true"; }

std::string Lit::int_digits() const {
  std::string_view suffix;
  std::string digits = lit_value::int_digits(token_.text(), &suffix).value_or(std::string());
  return minus_ && !digits.empty() ? "-" + digits : digits;
}

std::optional<std::uint64_t> Lit::int_value_u64() const {
  if (kind_ != LitKind::Int || minus_) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : int_digits()) {
    auto digit = static_cast<std::uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

std::string Lit::float_digits() const {
  std::string_view suffix;
  std::string digits = lit_value::float_digits(token_.text(), &suffix).value_or(std::string());
  return minus_ && !digits.empty() ? "-" + digits : digits;
}

std::string_view lit_kind_name(LitKind kind) noexcept {
  switch (kind) {
    case LitKind::Str: return "string";
    case LitKind::ByteStr: return "byte string";
    case LitKind::Byte: return "byte";
    case LitKind::Char: return "char";
    case LitKind::Int: return "int";
    case LitKind::Float: return "float";
    case LitKind::Bool: return "bool";
    case LitKind::Verbatim: return "verbatim";
    case LitKind::CStr: break;
  }
  return "unknown";
}

std::string_view lit_kind_variant(LitKind kind) noexcept {
  switch (kind) {
    case LitKind::Str: return "Str";
    case LitKind::ByteStr: return "ByteStr";
    case LitKind::CStr: return "CStr";
    case LitKind::Byte: return "Byte";
    case LitKind::Char: return "Char";
    case LitKind::Int: return "Int";
    case LitKind::Float: return "Float";
    case LitKind::Bool: return "Bool";
    case LitKind::Verbatim: break;
  }
  return "Verbatim";
}

ParseResult<Lit> parse_lit(ParseStream& input) {
  if (!input.literal_text().empty()) return Lit::from_token(*input.parse_literal_token());
  if (input.peek_keyword("true") || input.peek_keyword("false")) {
    bool value = input.peek_keyword("true");
    return Lit::new_bool(value, input.parse_keyword(value ? "true" : "false")->span);
  }
  if (input.peek_lit()) {
    // `-` and a number: one negative literal.
    std::string text = "-" + std::string(input.literal_text(1));
    std::string_view suffix;
    if (lit_value::int_digits(text, &suffix) || lit_value::float_digits(text, &suffix)) {
      Span minus = input.span();
      input.advance();
      return Lit::negated(minus, Lit::from_token(*input.parse_literal_token()));
    }
  }
  return input.error("expected literal");
}

void to_tokens(const Lit& lit, tokens::TokenStreamBuilder& out) {
  if (auto minus = lit.minus_span()) out.push(tokens::Punct('-', Spacing::Alone, *minus));
  if (lit.kind() == LitKind::Bool) {
    out.push(tokens::Ident(std::string(lit.token().text()), lit.token().span()));
  } else {
    out.push(lit.token());
  }
}

Span span_of(const Lit& lit) noexcept { return lit.span(); }

std::string debug_text(const Lit& lit) {
  std::string variant(lit_kind_variant(lit.kind()));
  if (lit.kind() == LitKind::Bool) {
    return "Lit::Bool(LitBool { value: " + std::string(lit.bool_value() ? "true" : "false") + " })";
  }
  if (lit.kind() == LitKind::Verbatim) return "Lit::Verbatim(" + lit.text() + ")";
  return "Lit::" + variant + "(Lit" + variant + " { token: " + lit.text() + " })";
}

}  // namespace vornell::syntax
