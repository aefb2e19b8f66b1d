#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornell::case_rules {

// The case rule that `rename_all` selects. Field identifiers are taken to be snake case and
// variant identifiers upper camel case, so each rule has one form for each.
class RenameRule {
 public:
  enum Value : std::uint8_t { None, Lowercase, PascalCase, CamelCase, SnakeCase, ScreamingSnakeCase, KebabCase };

  constexpr RenameRule() noexcept = default;
  constexpr RenameRule(Value value) noexcept : value_(value) {}

  // The whole text, exactly and case-sensitively; no text selects `None`.
  static std::optional<RenameRule> from_str(std::string_view text) noexcept;

  std::string apply_to_field(std::string_view name) const;
  std::string apply_to_variant(std::string_view name) const;

  constexpr Value value() const noexcept { return value_; }
  friend constexpr bool operator==(RenameRule, RenameRule) noexcept = default;

 private:
  Value value_ = None;
};

}  // namespace vornell::case_rules

namespace vornell {
using case_rules::RenameRule;
}  // namespace vornell
