#pragma once

#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

#include "vornell/quote/to_tokens.hpp"
#include "vornell/tokens/span.hpp"

namespace vornell::quote {

namespace detail {

// Appends the punctuation of a separator such as "," or "::": joint inside, alone at the end.
// Throws std::logic_error for a character that is not punctuation.
void append_separator(TokenStreamBuilder& out, std::string_view separator, tokens::Span span);

}  // namespace detail

// The items of a range, each followed (`terminated`) or separated (`separated`) by a
// separator, or simply one after another (`repeated`). The range is held by reference when
// given as an lvalue and moved in when given as a temporary, so a sequence is meant to be
// bound in the same expression that builds it. Separators are made at `span` (the call site
// unless given), like every other token quote makes itself.
template <class Range>
class Sequence {
 public:
  Sequence(Range&& items, std::string_view separator, bool terminated, tokens::Span span)
      : items_(std::forward<Range>(items)), separator_(separator), terminated_(terminated), span_(span) {}

  void to_tokens(TokenStreamBuilder& out) const {
    bool first = true;
    for (const auto& item : items_) {
      if (!first && !terminated_) {
        detail::append_separator(out, separator_, span_);
      }
      append(out, item);
      if (terminated_) {
        detail::append_separator(out, separator_, span_);
      }
      first = false;
    }
  }

 private:
  Range items_;
  std::string_view separator_;
  bool terminated_;
  tokens::Span span_;
};

template <class Range>
concept ToTokensRange = requires(const std::remove_cvref_t<Range>& items) {
  { *std::begin(items) } -> ToTokens;
  std::end(items);
};

template <ToTokensRange Range>
Sequence<Range> separated(Range&& items, std::string_view separator,
                          tokens::Span span = tokens::Span::call_site()) {
  return Sequence<Range>(std::forward<Range>(items), separator, false, span);
}

template <ToTokensRange Range>
Sequence<Range> terminated(Range&& items, std::string_view separator,
                           tokens::Span span = tokens::Span::call_site()) {
  return Sequence<Range>(std::forward<Range>(items), separator, true, span);
}

template <ToTokensRange Range>
Sequence<Range> repeated(Range&& items) {
  return Sequence<Range>(std::forward<Range>(items), std::string_view(), false, tokens::Span::call_site());
}

}  // namespace vornell::quote
