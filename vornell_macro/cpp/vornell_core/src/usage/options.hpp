#pragma once

#include <cstdint>

namespace vornell::usage {

// Why the type parameters are searched for.
enum class Purpose : std::uint8_t {
  // The bounds of a generated impl: the only search the system makes.
  ImplBounds,
  // A search that also looks at the qualified self of type paths (`<T as Trait>::Assoc`).
  IncludeQself,
};

// How a search for type parameters reads the syntax.
struct Options {
  Purpose purpose = Purpose::ImplBounds;

  constexpr Options(Purpose search_purpose = Purpose::ImplBounds) noexcept : purpose(search_purpose) {}

  constexpr bool include_type_path_qself() const noexcept { return purpose == Purpose::IncludeQself; }
};

}  // namespace vornell::usage
