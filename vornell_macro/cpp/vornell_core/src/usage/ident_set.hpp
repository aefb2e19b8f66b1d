#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "vornell/syntax/ident.hpp"

namespace vornell::usage {

// 64-bit FNV-1a over the identifier's text. The sets are only built, merged and tested for
// membership, so no output depends on their order.
std::uint64_t fnv1a_64(std::string_view text) noexcept;

struct IdentTextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return static_cast<std::size_t>(fnv1a_64(text)); }
  std::size_t operator()(const syntax::Ident& ident) const noexcept { return (*this)(ident.text()); }
  std::size_t operator()(const syntax::Ident* ident) const noexcept { return (*this)(ident->text()); }
};

// Identifiers are the same when their texts are; spans never matter.
struct IdentTextEq {
  using is_transparent = void;
  static std::string_view text(std::string_view t) noexcept { return t; }
  static std::string_view text(const syntax::Ident& ident) noexcept { return ident.text(); }
  static std::string_view text(const syntax::Ident* ident) noexcept { return ident->text(); }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const noexcept {
    return text(a) == text(b);
  }
};

// Owned identifiers (copies taken from the syntax tree).
using IdentHashSet = std::unordered_set<syntax::Ident, IdentTextHash, IdentTextEq>;
// Identifiers that live in an IdentHashSet; valid only while that set lives.
using IdentRefHashSet = std::unordered_set<const syntax::Ident*, IdentTextHash, IdentTextEq>;

// Adds every element of `right` to `left` and returns `left`.
IdentRefHashSet& union_in_place(IdentRefHashSet& left, const IdentRefHashSet& right);

}  // namespace vornell::usage

namespace vornell {
using usage::IdentHashSet;
using usage::IdentRefHashSet;
}  // namespace vornell
