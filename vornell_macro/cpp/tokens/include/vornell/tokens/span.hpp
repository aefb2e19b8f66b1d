#pragma once

#include <cstdint>

namespace vornell::tokens {

// A span is two opaque handles into a table that the host owns (a SourceMap outside the
// compiler, the adapter's table of incoming spans inside it). Handle 0 is the call site.
struct Span {
  std::uint32_t start = 0;
  std::uint32_t end = 0;

  static constexpr Span call_site() noexcept { return {}; }

  // From the start of this span to the end of `last`.
  constexpr Span join(Span last) const noexcept { return {start, last.end}; }

  constexpr bool is_call_site() const noexcept { return start == 0 && end == 0; }

  friend constexpr bool operator==(Span, Span) = default;
};

static_assert(sizeof(Span) == 8, "a span is two 32-bit handles");

}  // namespace vornell::tokens
