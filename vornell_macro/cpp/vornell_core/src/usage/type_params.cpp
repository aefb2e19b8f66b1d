/*
 * Finds the declared type parameters that a piece of syntax mentions, by recursive descent over
 * its nodes. Hits arise only in the `Ident` overload, which looks a name up in `declared`; the
 * other overloads pass their children on and merge the answers on the way up. The results are
 * pointers into `declared`, so that set must outlive them. `options` travels unchanged through the
 * descent and is read only for the qualified self of a type path.
 */
#include "usage/type_params.hpp"

#include <string>
#include <variant>

#include "panic.hpp"
#include "vornell/syntax/print.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::usage {

namespace {

// Returns `into` itself by reference, so a caller that returns this expression by value copies the
// set before its local dies.
IdentRefHashSet& unite(IdentRefHashSet& into, const IdentRefHashSet& more) { return union_in_place(into, more); }

// Builds the tail of the panic message for a refused bound. The two kinds named here get their own
// label, and the last line serves whatever else arrives.
std::string bound_debug_text(const syntax::TypeParamBound& bound) {
  if (const auto* capture = bound.get<syntax::PreciseCapture>()) {
    return "TypeParamBound::PreciseCapture(" + syntax::to_text(*capture) + ")";
  }
  if (const auto* verbatim = bound.get<syntax::Verbatim>()) {
    return "TypeParamBound::Verbatim(" + tokens::to_string(verbatim->tokens) + ")";
  }
  return "TypeParamBound(" + syntax::to_text(bound) + ")";
}

IdentRefHashSet type_path(const syntax::TypePath& path, const Options& options, const IdentHashSet& declared) {
  // With `T` and `U` declared, `<T as Trait<U>>::Assoc` yields `U` from the path; `T` joins it
  // only under `IncludeQself`.
  IdentRefHashSet result = uses_type_params(path.path, options, declared);
  // For impl bounds the `T` of `<T as Trait>::Assoc` needs no bound of its own.
  if (options.include_type_path_qself()) unite(result, uses_type_params(path.qself, options, declared));
  return result;
}

IdentRefHashSet bare_fn(const syntax::TypeBareFn& fn, const Options& options, const IdentHashSet& declared) {
  IdentRefHashSet result = uses_type_params(fn.inputs, options, declared);
  return unite(result, uses_type_params(fn.output, options, declared));
}

}  // namespace

IdentRefHashSet uses_type_params(const syntax::Ident& ident, const Options& /*options*/, const IdentHashSet& declared) {
  IdentRefHashSet result;
  auto found = declared.find(ident);
  // The pointer is to the set's own element, not to `ident`, so the answer does not depend on the
  // lifetime of the searched syntax.
  if (found != declared.end()) result.insert(&*found);
  return result;
}

IdentRefHashSet uses_type_params(const syntax::Path& path, const Options& options, const IdentHashSet& declared) {
  IdentRefHashSet result;
  if (path.segments.empty()) return result;
  // Only the first segment can name a parameter: `a::T` is an item of module `a`.
  if (!path.leading_colon) result = uses_type_params(path.segments.front().ident, options, declared);
  // Arguments are searched in every segment, even after a leading `::`. With `T` and `U` declared,
  // `T::Item<U>` yields both, while `::T<U>` yields only `U`.
  for (const syntax::PathSegment& segment : path.segments) {
    unite(result, uses_type_params(segment.arguments, options, declared));
  }
  return result;
}

IdentRefHashSet uses_type_params(const syntax::PathArguments& arguments, const Options& options,
                                 const IdentHashSet& declared) {
  if (const auto* angle = std::get_if<syntax::AngleBracketedGenericArguments>(&arguments)) {
    return uses_type_params(*angle, options, declared);
  }
  if (const auto* paren = std::get_if<syntax::ParenthesizedGenericArguments>(&arguments)) {
    return uses_type_params(*paren, options, declared);
  }
  // Neither form of argument list is present, so there is nothing to search.
  return {};
}

IdentRefHashSet uses_type_params(const syntax::AngleBracketedGenericArguments& arguments, const Options& options,
                                 const IdentHashSet& declared) {
  return uses_type_params(arguments.args, options, declared);
}

IdentRefHashSet uses_type_params(const syntax::GenericArgument& argument, const Options& options,
                                 const IdentHashSet& declared) {
  if (const auto* ty = argument.get<syntax::TypePtr>()) return uses_type_params(*ty, options, declared);
  if (const auto* binding = argument.get<syntax::AssocType>()) return uses_type_params(*binding, options, declared);
  if (const auto* constraint = argument.get<syntax::Constraint>()) {
    return uses_type_params(*constraint, options, declared);
  }
  // Other kinds of argument, such as a lifetime, count as mentioning nothing.
  return {};
}

IdentRefHashSet uses_type_params(const syntax::AssocType& binding, const Options& options,
                                 const IdentHashSet& declared) {
  // In `Iterator<Item = T>` only the right side is searched. The name `Item` is not looked up, so
  // a declared parameter of that name is not reported for it.
  return uses_type_params(binding.ty, options, declared);
}

IdentRefHashSet uses_type_params(const syntax::Constraint& constraint, const Options& options,
                                 const IdentHashSet& declared) {
  // As with a binding, the constrained name is skipped: `Item: Into<T>` yields `T` through its
  // bounds.
  return uses_type_params(constraint.bounds, options, declared);
}

IdentRefHashSet uses_type_params(const syntax::ParenthesizedGenericArguments& arguments, const Options& options,
                                 const IdentHashSet& declared) {
  // `Fn(A) -> B` mentions both `A` and `B`, so inputs and output are merged.
  IdentRefHashSet result = uses_type_params(arguments.inputs, options, declared);
  return unite(result, uses_type_params(arguments.output, options, declared));
}

IdentRefHashSet uses_type_params(const syntax::QSelf& qself, const Options& options, const IdentHashSet& declared) {
  // Covers only the self type; the trait of `<T as Trait>` belongs to the path, which `type_path`
  // searches separately.
  return uses_type_params(qself.ty, options, declared);
}

IdentRefHashSet uses_type_params(const syntax::ReturnType& output, const Options& options,
                                 const IdentHashSet& declared) {
  return uses_type_params(output.ty, options, declared);
}

IdentRefHashSet uses_type_params(const syntax::BareFnArg& arg, const Options& options, const IdentHashSet& declared) {
  return uses_type_params(arg.ty, options, declared);
}

IdentRefHashSet uses_type_params(const syntax::TypePtr& ty, const Options& options, const IdentHashSet& declared) {
  // Ends the descent at an absent type, so callers can pass a pointer on without testing it.
  if (!ty) return {};
  return uses_type_params(*ty, options, declared);
}

IdentRefHashSet uses_type_params(const syntax::Type& ty, const Options& options, const IdentHashSet& declared) {
  // `if constexpr` compiles each branch only for the kinds that have the members it reads. A kind
  // without a branch of its own falls into the last one and gives an empty set with no diagnostic,
  // so a new kind that contains types needs a branch here.
  return std::visit(
      [&](const auto& kind) -> IdentRefHashSet {
        using K = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<K, syntax::TypePath>) {
          return type_path(kind, options, declared);
        } else if constexpr (std::is_same_v<K, syntax::TypeBareFn>) {
          return bare_fn(kind, options, declared);
        } else if constexpr (std::is_same_v<K, syntax::TypeTuple>) {
          // The sequence overload from the header merges the elements: `(T, Vec<U>)` yields `T`
          // and `U`, and `()` yields nothing.
          return uses_type_params(kind.elems, options, declared);
        } else if constexpr (std::is_same_v<K, syntax::TypeImplTrait> || std::is_same_v<K, syntax::TypeTraitObject>) {
          // Each bound goes through the `TypeParamBound` overload, so searching one of these types
          // can panic.
          return uses_type_params(kind.bounds, options, declared);
        } else if constexpr (std::is_same_v<K, syntax::TypeArray> || std::is_same_v<K, syntax::TypeSlice> ||
                             std::is_same_v<K, syntax::TypeRawPointer> || std::is_same_v<K, syntax::TypeReference> ||
                             std::is_same_v<K, syntax::TypeParen> || std::is_same_v<K, syntax::TypeGroup>) {
          // An array's length and a reference's lifetime are not looked at.
          return uses_type_params(kind.elem, options, declared);
        } else {
          // `_`, `!`, a macro type and verbatim tokens name no parameter the search can see.
          return IdentRefHashSet();
        }
      },
      ty.kind);
}

IdentRefHashSet uses_type_params(const syntax::TypeParamBound& bound, const Options& options,
                                 const IdentHashSet& declared) {
  // For `dyn Trait<T> + 'a`, the first bound yields `T` and the lifetime adds nothing. Any other
  // kind throws out of the whole search, so the caller gets no partial answer.
  if (const auto* trait = bound.get<syntax::TraitBound>()) return uses_type_params(*trait, options, declared);
  if (bound.get<syntax::Lifetime>()) return {};
  throw Panic("Unknown type-parameter bound: " + bound_debug_text(bound));
}

IdentRefHashSet uses_type_params(const syntax::TraitBound& bound, const Options& options,
                                 const IdentHashSet& declared) {
  // Only the path is read, so a `?` modifier or a `for<'a>` binder does not change the answer.
  return uses_type_params(bound.path, options, declared);
}

}  // namespace vornell::usage
