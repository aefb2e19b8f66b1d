#pragma once

#include "error/result.hpp"
#include "vornell/syntax/data.hpp"

namespace vornell {

// Building a value from one field of the syntax tree. There is no provided behaviour: a type
// takes part by specializing `FromField<T>` with
//
//   static Result<T> from_field(const syntax::Field& field);
template <class T>
struct FromField;

// Reads `field` as a T.
template <class T>
Result<T> from_field(const syntax::Field& field) {
  return FromField<T>::from_field(field);
}

}  // namespace vornell
