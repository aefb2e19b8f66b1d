/*
 * Supplies the text hash behind the identifier sets and the in-place union of borrowed sets.
 */
#include "usage/ident_set.hpp"

namespace vornell::usage {

std::uint64_t fnv1a_64(std::string_view text) noexcept {
  constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
  constexpr std::uint64_t kPrime = 0x100000001b3ULL;
  std::uint64_t hash = kOffsetBasis;
  for (char c : text) {
    // Without the cast, a byte above 0x7f would sign-extend into the upper hash bits where `char`
    // is signed.
    hash ^= static_cast<unsigned char>(c);
    hash *= kPrime;
  }
  return hash;
}

IdentRefHashSet& union_in_place(IdentRefHashSet& left, const IdentRefHashSet& right) {
  left.insert(right.begin(), right.end());
  return left;
}

}  // namespace vornell::usage
