#pragma once

#include <type_traits>
#include <utility>
#include <variant>

#include "vornell/syntax/error.hpp"

namespace vornell::syntax {

// A parsed value or the parse error. g++ 12 has no std::expected; this is the small part of it
// that parsers need. An Error converts implicitly, so `return input.error("...")` works in any
// parser.
template <class T>
class [[nodiscard]] ParseResult {
 public:
  ParseResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  ParseResult(Error error) : state_(std::in_place_index<1>, std::move(error)) {}
  // Anything that converts to T (a `shared_ptr<Expr>` for a `shared_ptr<const Expr>`).
  template <class U, class = std::enable_if_t<std::is_convertible_v<U&&, T> &&
                                              !std::is_same_v<std::decay_t<U>, T> &&
                                              !std::is_same_v<std::decay_t<U>, Error> &&
                                              !std::is_same_v<std::decay_t<U>, ParseResult>>>
  ParseResult(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}

  bool ok() const noexcept { return state_.index() == 0; }
  explicit operator bool() const noexcept { return ok(); }

  // Each of these requires ok().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // Each of these requires !ok().
  const Error& error() const& { return std::get<1>(state_); }
  Error&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, Error> state_;
};

// The result of a parser that produces nothing but may fail.
struct Unit {};
using ParseStatus = ParseResult<Unit>;

}  // namespace vornell::syntax
