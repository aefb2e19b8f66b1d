#include "case_rules/rename_rule.hpp"

#include <array>
#include <utility>

#include "case_rules/uppercase.hpp"
#include "case_rules/utf8.hpp"

namespace vornell::case_rules {

namespace {

// Only ASCII letters change case; in UTF-8 no byte of a longer sequence is ASCII, so working
// byte by byte leaves every other character intact.
char ascii_upper(char c) noexcept { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char ascii_lower(char c) noexcept { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ascii_uppercase(std::string text) {
  for (char& c : text) c = ascii_upper(c);
  return text;
}

std::string ascii_lowercase(std::string text) {
  for (char& c : text) c = ascii_lower(c);
  return text;
}

std::string replace_underscores_with_dashes(std::string text) {
  for (char& c : text) {
    if (c == '_') c = '-';
  }
  return text;
}

// A first character that is not ASCII stays as it is.
std::string lower_first_char(std::string text) {
  if (!text.empty()) text[0] = ascii_lower(text[0]);
  return text;
}

std::string field_pascal_case(std::string_view name) {
  std::string result;
  result.reserve(name.size());
  bool capitalize = true;
  for (char c : name) {
    if (c == '_') {
      capitalize = true;
    } else if (capitalize) {
      result += ascii_upper(c);
      capitalize = false;
    } else {
      result += c;
    }
  }
  return result;
}

std::string variant_snake_case(std::string_view name) {
  std::string result;
  result.reserve(name.size() + name.size() / 2);
  for (std::size_t at = 0; at < name.size();) {
    const detail::Utf8Char ch = detail::decode_utf8(name, at);
    if (at != 0 && is_uppercase(ch.value)) result += '_';
    for (std::size_t i = 0; i < ch.length; ++i) result += ascii_lower(name[at + i]);
    at += ch.length;
  }
  return result;
}

constexpr std::array<std::pair<std::string_view, RenameRule::Value>, 6> kRuleNames{{
    {"lowercase", RenameRule::Lowercase},
    {"PascalCase", RenameRule::PascalCase},
    {"camelCase", RenameRule::CamelCase},
    {"snake_case", RenameRule::SnakeCase},
    {"SCREAMING_SNAKE_CASE", RenameRule::ScreamingSnakeCase},
    {"kebab-case", RenameRule::KebabCase},
}};

}  // namespace

std::optional<RenameRule> RenameRule::from_str(std::string_view text) noexcept {
  for (const auto& [name, value] : kRuleNames) {
    if (name == text) return RenameRule(value);
  }
  return std::nullopt;
}

std::string RenameRule::apply_to_field(std::string_view name) const {
  switch (value_) {
    case None:
    case Lowercase:
    case SnakeCase:
      return std::string(name);
    case PascalCase:
      return field_pascal_case(name);
    case CamelCase:
      return lower_first_char(field_pascal_case(name));
    case ScreamingSnakeCase:
      return ascii_uppercase(std::string(name));
    case KebabCase:
      return replace_underscores_with_dashes(std::string(name));
  }
  return std::string(name);
}

std::string RenameRule::apply_to_variant(std::string_view name) const {
  switch (value_) {
    case None:
    case PascalCase:
      return std::string(name);
    case Lowercase:
      return ascii_lowercase(std::string(name));
    case CamelCase:
      return lower_first_char(std::string(name));
    case SnakeCase:
      return variant_snake_case(name);
    case ScreamingSnakeCase:
      return ascii_uppercase(variant_snake_case(name));
    case KebabCase:
      return replace_underscores_with_dashes(variant_snake_case(name));
  }
  return std::string(name);
}

}  // namespace vornell::case_rules
