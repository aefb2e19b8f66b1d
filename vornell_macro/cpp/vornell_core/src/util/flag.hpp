#pragma once

#include <optional>

#include "from_meta.hpp"
#include "vornell/tokens/span.hpp"

namespace vornell::util {

// A bare word that is given or not (`flatten`), remembering where it was written.
class Flag {
 public:
  Flag() = default;
  static Flag present(tokens::Span span) { return Flag(span); }

  bool is_present() const noexcept { return span_.has_value(); }
  // The word's span, or the call site when it was not given.
  tokens::Span span() const noexcept { return span_.value_or(tokens::Span::call_site()); }

 private:
  explicit Flag(tokens::Span span) : span_(span) {}

  std::optional<tokens::Span> span_;
};

}  // namespace vornell::util

namespace vornell {

// A word gives a present flag at the word's path; every other form is refused exactly as the
// empty value refuses it.
template <>
struct FromMeta<util::Flag> : FromMetaProvided<util::Flag> {
  static Result<util::Flag> from_meta(const syntax::Meta& item);
  static std::optional<util::Flag> from_none() { return util::Flag(); }
};

}  // namespace vornell
