#pragma once

#include <cstdint>

namespace vornell::tokens {

// A span is two opaque handles into a table that the host owns (a SourceMap outside the
// compiler, the adapter's table of incoming spans inside it). Handle 0 is the call site.
//
// The top bit of a handle is a flag, not part of the index: a handle with it set is located
// where the same handle without it is (0 | flag at the call site), but the token resolves names
// at the mixed site, the derive's own hygiene. The derive writes its local variables so, which
// keeps them out of reach of the user's names and of the hygiene of a macro that wrote the
// declaration, while a diagnostic still points at the user's token. Every host masks the flag
// off before it looks a handle up.
struct Span {
  static constexpr std::uint32_t kMixedSite = 0x8000'0000u;

  std::uint32_t start = 0;
  std::uint32_t end = 0;

  static constexpr Span call_site() noexcept { return {}; }
  static constexpr Span mixed_site() noexcept { return {kMixedSite, kMixedSite}; }

  // The handle's index in its host's table, the flag taken off.
  static constexpr std::uint32_t location_of(std::uint32_t handle) noexcept { return handle & ~kMixedSite; }

  // From the start of this span to the end of `last`.
  constexpr Span join(Span last) const noexcept { return {start, last.end}; }

  // Located where this span is, resolved at the mixed site.
  constexpr Span resolved_at_mixed_site() const noexcept { return {start | kMixedSite, end | kMixedSite}; }
  constexpr bool is_mixed_site() const noexcept { return (start & kMixedSite) != 0; }

  // Whether the span is located at the call site, whatever the site it resolves at.
  constexpr bool is_call_site() const noexcept { return location_of(start) == 0 && location_of(end) == 0; }

  friend constexpr bool operator==(Span, Span) = default;
};

static_assert(sizeof(Span) == 8, "a span is two 32-bit handles");

}  // namespace vornell::tokens
