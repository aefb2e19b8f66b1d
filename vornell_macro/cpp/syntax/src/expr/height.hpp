#pragma once

// Heights of the non-expression parts an expression holds; see height.cpp.
#include <cstdint>
#include <optional>
#include <vector>

#include "vornell/syntax/expr.hpp"

namespace vornell::syntax::expr_parser {

std::uint32_t type_height(const TypePtr& ty) noexcept;
std::uint32_t path_height(const Path& path) noexcept;
std::uint32_t qpath_height(const std::optional<QSelf>& qself, const Path& path) noexcept;
std::uint32_t args_height(const AngleBracketedGenericArguments& args) noexcept;
std::uint32_t bounds_height(const Punctuated<TypeParamBound, Plus>& bounds) noexcept;
// The tallest parameter of a `for<...>`, when there is one.
std::uint32_t lifetimes_height(const BoundLifetimes* lifetimes) noexcept;
// The tallest value of a name-value attribute among `attrs`.
std::uint32_t attrs_height(const std::vector<Attribute>& attrs) noexcept;

}  // namespace vornell::syntax::expr_parser
