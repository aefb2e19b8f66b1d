#pragma once

#include <utility>
#include <variant>

#include "error/error.hpp"
#include "vornell/syntax/result.hpp"

namespace vornell {

// The empty value: what a step that produces nothing returns on success.
using Unit = syntax::Unit;

// A value or the `Error` that kept it from being made. g++ 12 has no std::expected; this is the
// part of it the core needs. Both a value and an Error convert implicitly, so a function can
// `return value;` or `return Error::custom("...");`.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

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
  Error& error() & { return std::get<1>(state_); }
  const Error& error() const& { return std::get<1>(state_); }
  Error&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, Error> state_;
};

}  // namespace vornell
