#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vornell::testing {

struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep their members in file order.
class Json {
 public:
  enum class Type { Null, Bool, Number, String, Array, Object };
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;
  // A number keeps its text too, so that large integers stay exact.
  struct Number {
    double value;
    std::string text;
  };

  Json() = default;
  explicit Json(bool b) : value_(b) {}
  explicit Json(Number n) : value_(std::move(n)) {}
  explicit Json(std::string s) : value_(std::move(s)) {}
  explicit Json(Array a) : value_(std::move(a)) {}
  explicit Json(Object o) : value_(std::move(o)) {}

  Type type() const noexcept { return static_cast<Type>(value_.index()); }
  bool is_null() const noexcept { return type() == Type::Null; }
  bool is_bool() const noexcept { return type() == Type::Bool; }
  bool is_number() const noexcept { return type() == Type::Number; }
  bool is_string() const noexcept { return type() == Type::String; }
  bool is_array() const noexcept { return type() == Type::Array; }
  bool is_object() const noexcept { return type() == Type::Object; }

  // Each of these throws JsonError when the value has another type.
  bool as_bool() const;
  double as_number() const;
  std::int64_t as_int() const;
  const std::string& as_string() const;
  const Array& as_array() const;
  const Object& as_object() const;

  // The member named `key`, or nullptr when absent (or when this is not an object).
  const Json* find(std::string_view key) const noexcept;
  // The member named `key`; throws JsonError when absent.
  const Json& operator[](std::string_view key) const;
  // The element at `index` of an array; throws JsonError when out of range.
  const Json& operator[](std::size_t index) const;

 private:
  std::variant<std::nullptr_t, bool, Number, std::string, Array, Object> value_ = nullptr;
};

// Parses one JSON text; throws JsonError with the byte offset of the problem.
Json parse_json(std::string_view text);

// Reads a JSON Lines file: one value per non-blank line. Throws JsonError naming the line.
std::vector<Json> read_json_lines(const std::filesystem::path& path);

}  // namespace vornell::testing
