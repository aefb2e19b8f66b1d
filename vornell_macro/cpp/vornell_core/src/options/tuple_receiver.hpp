#pragma once

#include <cstddef>
#include <string_view>

#include "error/accumulator.hpp"
#include "options/core.hpp"

namespace vornell::options {

// The fields of a tuple struct all read as `__unnamed`, and the generated record literal would
// name fields the struct does not have, so an outer derive refuses a tuple struct with more
// than `most` fields (a newtype that it delegates to its inner type is fine). The error stands
// at the deriving type's identifier.
void refuse_tuple_fields(const Core& container, std::size_t most, std::string_view message, Accumulator& errors);

}  // namespace vornell::options
