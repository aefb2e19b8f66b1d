#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vornell::error {

class Error;

// A name that no option accepts, with the closest of the accepted names when one is close
// enough. The score is kept with the suggestion and never shown.
struct ErrorUnknownField {
  std::string name;
  std::optional<std::pair<double, std::string>> did_you_mean;

  explicit ErrorUnknownField(std::string unknown_name) : name(std::move(unknown_name)) {}
  // The suggestion, if any, that `error::did_you_mean` picks among `alternatives`.
  static ErrorUnknownField with_alts(std::string unknown_name, const std::vector<std::string_view>& alternatives);

  // "Unknown field: `NAME`", then ". Did you mean `ALT`?" when there is a suggestion.
  std::string to_string() const;
};

// The best alternative whose Jaro-Winkler similarity to `name` is above 0.8; among equal scores
// the first one given.
std::optional<std::pair<double, std::string>> did_you_mean(std::string_view name,
                                                           const std::vector<std::string_view>& alternatives);

// What went wrong, with its payload. The message of each kind is its display text.
class ErrorKind {
 public:
  struct Custom {
    std::string text;
  };
  struct DuplicateField {
    std::string name;
  };
  struct MissingField {
    std::string name;
  };
  struct UnsupportedShape {
    std::string observed;
    std::optional<std::string> expected;
  };
  using UnknownField = ErrorUnknownField;
  struct UnexpectedFormat {
    std::string format;
  };
  struct UnexpectedType {
    std::string type;
  };
  struct UnknownValue {
    std::string value;
  };
  struct TooFewItems {
    std::size_t count;
  };
  struct TooManyItems {
    std::size_t count;
  };
  struct Multiple {
    std::vector<Error> errors;
  };

  using Value = std::variant<Custom, DuplicateField, MissingField, UnsupportedShape, UnknownField, UnexpectedFormat,
                             UnexpectedType, UnknownValue, TooFewItems, TooManyItems, Multiple>;

  template <class K, class = std::enable_if_t<std::is_constructible_v<Value, K&&>>>
  ErrorKind(K&& kind) : value_(std::forward<K>(kind)) {}

  const Value& value() const noexcept { return value_; }
  Value& value() noexcept { return value_; }

  template <class K>
  bool is() const noexcept {
    return std::holds_alternative<K>(value_);
  }
  template <class K>
  const K* get_if() const noexcept {
    return std::get_if<K>(&value_);
  }

  // The message (table of kinds); a Multiple shows its children's display texts.
  std::string to_string() const;
  // Leaf errors below: the sum over a Multiple's children, 1 for every other kind.
  std::size_t len() const noexcept;

 private:
  Value value_;
};

}  // namespace vornell::error
