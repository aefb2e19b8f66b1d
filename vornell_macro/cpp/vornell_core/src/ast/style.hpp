#pragma once

#include <cstdint>

#include "vornell/syntax/data.hpp"

namespace vornell::ast {

// The shape of a field list: unnamed fields, named fields, or none at all.
class Style {
 public:
  enum Value : std::uint8_t { Tuple, Struct, Unit };

  constexpr Style(Value value) noexcept : value_(value) {}
  // Named fields are Struct, unnamed ones Tuple, no list Unit.
  static Style from(const syntax::Fields& fields) noexcept;

  constexpr bool is_unit() const noexcept { return value_ == Unit; }
  constexpr bool is_struct() const noexcept { return value_ == Struct; }
  constexpr bool is_tuple() const noexcept { return value_ == Tuple; }
  constexpr Value value() const noexcept { return value_; }

  friend constexpr bool operator==(Style, Style) noexcept = default;

 private:
  Value value_;
};

}  // namespace vornell::ast
