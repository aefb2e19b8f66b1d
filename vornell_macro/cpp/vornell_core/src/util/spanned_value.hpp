#pragma once

#include <utility>

#include "from_meta.hpp"
#include "vornell/tokens/span.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::util {

// A value with the span of the part of the meta item it was read from.
template <class T>
class SpannedValue {
 public:
  // T's default value at the call site.
  SpannedValue() : value_(), span_(tokens::Span::call_site()) {}
  SpannedValue(T value, tokens::Span span) : value_(std::move(value)), span_(span) {}

  const T& value() const noexcept { return value_; }
  const T& operator*() const noexcept { return value_; }
  const T* operator->() const noexcept { return &value_; }
  tokens::Span span() const noexcept { return span_; }

 private:
  T value_;
  tokens::Span span_;
};

// From the first token's start to the last token's end; the call site for no tokens.
tokens::Span span_of_tokens(const tokens::TokenStream& stream);

// Where the value of `item` was written: a word's path, the tokens inside a list, the value of a
// name-value pair.
tokens::Span value_span(const syntax::Meta& item);

}  // namespace vornell::util

namespace vornell {

template <class T>
struct FromMeta<util::SpannedValue<T>> : FromMetaProvided<util::SpannedValue<T>> {
  static Result<util::SpannedValue<T>> from_meta(const syntax::Meta& item) {
    Result<T> value = FromMeta<T>::from_meta(item);
    if (!value) return std::move(value).error().with_span(item);
    return util::SpannedValue<T>(std::move(value).value(), util::value_span(item));
  }
};

}  // namespace vornell
