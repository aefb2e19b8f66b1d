#pragma once

#include <string_view>

namespace vornell::util {

// Similarity of two texts over their characters (Unicode scalar values), from 0 (nothing in
// common) to 1 (equal); two empty texts are equal.
double jaro(std::string_view a, std::string_view b);

// Jaro similarity with the Winkler bonus for a common prefix of at most four characters
// (scale 0.1), given only when the plain score exceeds 0.7.
double jaro_winkler(std::string_view a, std::string_view b);

}  // namespace vornell::util
