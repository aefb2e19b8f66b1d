#pragma once

#include <type_traits>
#include <utility>
#include <variant>

#include "vornell/syntax/error.hpp"

namespace vornell::syntax {

// A value or the error `E` that kept it from being made. g++ 12 has no std::expected; this is
// the small part of it that the parsers and the core need. The parsers use it with their parse
// error (`ParseResult`), the core with its own `Error` (`vornell::Result`): one template, so
// that both read and behave the same. A value and an error both convert implicitly, so a
// function can `return value;` or `return input.error("...");`.
template <class T, class E>
class [[nodiscard]] BasicResult {
 public:
  BasicResult(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  BasicResult(E error) : state_(std::in_place_index<1>, std::move(error)) {}
  // Anything that converts to T (a `shared_ptr<Expr>` for a `shared_ptr<const Expr>`). What
  // converts to E as well is left to the two constructors above, so that an error never passes
  // for a value.
  template <class U, class = std::enable_if_t<std::is_convertible_v<U&&, T> && !std::is_convertible_v<U&&, E> &&
                                              !std::is_same_v<std::decay_t<U>, T> &&
                                              !std::is_same_v<std::decay_t<U>, BasicResult>>>
  BasicResult(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}

  bool is_ok() const noexcept { return state_.index() == 0; }
  bool is_err() const noexcept { return !is_ok(); }
  explicit operator bool() const noexcept { return is_ok(); }

  // Each of these requires is_ok().
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  // Each of these requires is_err().
  E& error() & { return std::get<1>(state_); }
  const E& error() const& { return std::get<1>(state_); }
  E&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, E> state_;
};

// A parsed value or the parse error.
template <class T>
using ParseResult = BasicResult<T, Error>;

// The result of a parser that produces nothing but may fail.
struct Unit {};
using ParseStatus = ParseResult<Unit>;

}  // namespace vornell::syntax
