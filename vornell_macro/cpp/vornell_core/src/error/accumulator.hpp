#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "error/error.hpp"
#include "error/result.hpp"

namespace vornell::error {

// Collects the problems of one parsing step so that the step reports all of them, not only the
// first. Every accumulator must be ended with `finish`, `finish_with` or `into_inner`: releasing
// a live one is a fault of our own code and panics, so that no problem is lost in silence.
class Accumulator {
 public:
  Accumulator() : errors_(std::in_place) {}
  // The source is left finished: only one of the two may still end the step.
  Accumulator(Accumulator&& other) noexcept : errors_(std::exchange(other.errors_, std::nullopt)) {}
  Accumulator(const Accumulator&) = delete;
  Accumulator& operator=(const Accumulator&) = delete;
  Accumulator& operator=(Accumulator&&) = delete;
  // Panics when released live, unless an exception is already on its way up.
  ~Accumulator() noexcept(false);

  // The value of a success; the error of a failure is kept and the result is none.
  template <class T>
  std::optional<T> handle(Result<T> result) {
    if (result.is_ok()) return std::move(result).value();
    push(std::move(result).error());
    return std::nullopt;
  }
  void push(Error error);
  const std::vector<Error>& errors() const;

  // The collected errors, taken out; the accumulator is finished.
  std::vector<Error> into_inner();
  // Success when nothing was collected, else the collected errors as one.
  Result<Unit> finish() { return finish_with(Unit{}); }
  template <class T>
  Result<T> finish_with(T value) {
    std::vector<Error> errors = into_inner();
    if (errors.empty()) return value;
    return Error::multiple(std::move(errors));
  }

 private:
  std::vector<Error>& live();
  const std::vector<Error>& live() const;

  std::optional<std::vector<Error>> errors_;
};

}  // namespace vornell::error

namespace vornell {
using error::Accumulator;
}  // namespace vornell
