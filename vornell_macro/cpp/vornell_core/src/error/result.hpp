#pragma once

#include "error/error.hpp"
#include "vornell/syntax/result.hpp"

namespace vornell {

// The empty value: what a step that produces nothing returns on success.
using Unit = syntax::Unit;

// A value or the `Error` that kept it from being made: the syntax layer's result with the
// core's error in place of the parse error, so that a function can `return value;` or
// `return Error::custom("...");`.
template <class T>
using Result = syntax::BasicResult<T, Error>;

}  // namespace vornell
