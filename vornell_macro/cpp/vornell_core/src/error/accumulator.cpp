/*
 * Keeps the accumulator's life cycle in one optional: engaged, even with an empty list, means
 * live, and disengaged means finished. Access goes through `live`, which panics once the list has
 * been taken, and the destructor panics if it never was.
 */
#include "error/accumulator.hpp"

#include <exception>
#include <string>

#include "panic.hpp"

namespace vornell::error {

Accumulator Error::accumulator() { return Accumulator(); }

// Throwing while another exception unwinds the stack would terminate the program, hence the check
// for uncaught exceptions.
Accumulator::~Accumulator() noexcept(false) {
  if (std::uncaught_exceptions() > 0 || !errors_) return;
  if (errors_->empty()) throw Panic("vornell::error::Accumulator dropped without being finished");
  throw Panic("vornell::error::Accumulator dropped without being finished. " + std::to_string(errors_->size()) +
              " errors were lost.");
}

std::vector<Error>& Accumulator::live() {
  if (!errors_) throw Panic("vornell internal error: Accumulator accessed after defuse");
  return *errors_;
}

const std::vector<Error>& Accumulator::live() const {
  if (!errors_) throw Panic("vornell internal error: Accumulator accessed after defuse");
  return *errors_;
}

void Accumulator::push(Error error) { live().push_back(std::move(error)); }

const std::vector<Error>& Accumulator::errors() const { return live(); }

std::vector<Error> Accumulator::into_inner() {
  std::vector<Error> errors = std::move(live());
  // Moving the list out leaves the optional engaged, so without this reset the destructor would
  // still see a live accumulator and panic.
  errors_.reset();
  return errors;
}

}  // namespace vornell::error
