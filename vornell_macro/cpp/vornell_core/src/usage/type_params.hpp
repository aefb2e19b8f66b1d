#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "usage/ident_set.hpp"
#include "usage/options.hpp"
#include "vornell/syntax/generics.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/syntax/punctuated.hpp"
#include "vornell/syntax/ty.hpp"

// Which of the declared type parameters a piece of syntax mentions. The search is purely
// syntactic: it resolves no names and knows nothing of lifetimes or const parameters. Each
// answer refers into the declared set the caller passed in.
//
// A node kind takes part by an overload of `uses_type_params(node, options, declared)` found by
// argument-dependent lookup (code generation adds one for its field record).
namespace vornell::usage {

IdentRefHashSet uses_type_params(const syntax::Ident& ident, const Options& options, const IdentHashSet& declared);
IdentRefHashSet uses_type_params(const syntax::Path& path, const Options& options, const IdentHashSet& declared);
IdentRefHashSet uses_type_params(const syntax::PathArguments& arguments, const Options& options,
                                 const IdentHashSet& declared);
IdentRefHashSet uses_type_params(const syntax::GenericArgument& argument, const Options& options,
                                 const IdentHashSet& declared);
IdentRefHashSet uses_type_params(const syntax::AngleBracketedGenericArguments& arguments, const Options& options,
                                 const IdentHashSet& declared);
IdentRefHashSet uses_type_params(const syntax::AssocType& binding, const Options& options,
                                 const IdentHashSet& declared);
IdentRefHashSet uses_type_params(const syntax::Constraint& constraint, const Options& options,
                                 const IdentHashSet& declared);
IdentRefHashSet uses_type_params(const syntax::ParenthesizedGenericArguments& arguments, const Options& options,
                                 const IdentHashSet& declared);
IdentRefHashSet uses_type_params(const syntax::QSelf& qself, const Options& options, const IdentHashSet& declared);
IdentRefHashSet uses_type_params(const syntax::ReturnType& output, const Options& options,
                                 const IdentHashSet& declared);
IdentRefHashSet uses_type_params(const syntax::BareFnArg& arg, const Options& options, const IdentHashSet& declared);
IdentRefHashSet uses_type_params(const syntax::Type& ty, const Options& options, const IdentHashSet& declared);
// A missing type (null) mentions nothing.
IdentRefHashSet uses_type_params(const syntax::TypePtr& ty, const Options& options, const IdentHashSet& declared);
// A bound that is neither a trait nor a lifetime (`use<...>`, a verbatim bound) ends the call
// with a panic.
IdentRefHashSet uses_type_params(const syntax::TypeParamBound& bound, const Options& options,
                                 const IdentHashSet& declared);
IdentRefHashSet uses_type_params(const syntax::TraitBound& bound, const Options& options,
                                 const IdentHashSet& declared);

// The union over a sequence (punctuated lists, vectors, anything iterable); items may be nodes
// or pointers to nodes.
template <class Seq>
auto uses_type_params(const Seq& items, const Options& options, const IdentHashSet& declared)
    -> decltype(std::begin(items), std::end(items), IdentRefHashSet());

// An optional node: nothing when absent.
template <class T>
IdentRefHashSet uses_type_params(const std::optional<T>& node, const Options& options, const IdentHashSet& declared) {
  if (!node) return {};
  return uses_type_params(*node, options, declared);
}

namespace detail {

template <class T>
const auto& deref(const T& item) {
  if constexpr (std::is_pointer_v<T>) {
    return *item;
  } else {
    return item;
  }
}

}  // namespace detail

// The union of the items' answers; room for every declared parameter is made up front.
template <class Seq>
IdentRefHashSet collect_type_params(const Seq& items, const Options& options, const IdentHashSet& declared) {
  IdentRefHashSet result;
  result.reserve(declared.size());
  for (const auto& item : items) {
    IdentRefHashSet answer = uses_type_params(detail::deref(item), options, declared);
    union_in_place(result, answer);
  }
  return result;
}

// The same union as owned copies.
template <class Seq>
IdentHashSet collect_type_params_cloned(const Seq& items, const Options& options, const IdentHashSet& declared) {
  IdentRefHashSet refs = collect_type_params(items, options, declared);
  IdentHashSet owned;
  owned.reserve(refs.size());
  for (const syntax::Ident* ident : refs) owned.insert(*ident);
  return owned;
}

template <class Seq>
auto uses_type_params(const Seq& items, const Options& options, const IdentHashSet& declared)
    -> decltype(std::begin(items), std::end(items), IdentRefHashSet()) {
  return collect_type_params(items, options, declared);
}

}  // namespace vornell::usage
