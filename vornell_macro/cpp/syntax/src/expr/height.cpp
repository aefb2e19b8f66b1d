// How many nodes deep the types, paths and attributes inside an expression reach. An expression's
// height counts them, so that a tree built of alternating expressions and types (a cast to an
// array type whose length casts again, ...) stays within the nesting limit as a whole. The
// expressions inside them carry their own heights, so each walk stays within one type.
#include <algorithm>

#include "height.hpp"

namespace vornell::syntax::expr_parser {
namespace {

// Reads the height stored in the node instead of walking the expression. An absent one, such as a
// missing default value, counts as 0.
std::uint32_t height_of(const ExprPtr& e) noexcept { return e ? e->height : 0; }

// Generic arguments add no level of their own: the result is the tallest thing inside. In this
// file only type_height adds one, so nesting is counted per type and not per wrapper around it.
std::uint32_t height_of(const GenericArgument& arg) noexcept {
  struct Visitor {
    std::uint32_t operator()(const Lifetime&) const noexcept { return 0; }
    std::uint32_t operator()(const TypePtr& ty) const noexcept { return type_height(ty); }
    std::uint32_t operator()(const ExprPtr& e) const noexcept { return height_of(e); }
    std::uint32_t operator()(const AssocType& a) const noexcept {
      // An associated item can have generics of its own besides its type, as in `Item<'a, T> = U`,
      // and the taller side decides.
      return std::max(a.generics ? args_height(*a.generics) : 0, type_height(a.ty));
    }
    std::uint32_t operator()(const AssocConst& a) const noexcept {
      return std::max(a.generics ? args_height(*a.generics) : 0, height_of(a.value));
    }
    std::uint32_t operator()(const Constraint& c) const noexcept {
      return std::max(c.generics ? args_height(*c.generics) : 0, bounds_height(c.bounds));
    }
  };
  return std::visit(Visitor{}, arg.kind);
}

// Covers the `<A, B>` and `(A, B) -> C` forms; a segment with neither has height 0. A missing
// return type is a null pointer, for which type_height gives 0.
std::uint32_t height_of(const PathArguments& arguments) noexcept {
  if (const auto* angle = std::get_if<AngleBracketedGenericArguments>(&arguments)) return args_height(*angle);
  const auto* paren = std::get_if<ParenthesizedGenericArguments>(&arguments);
  if (!paren) return 0;
  std::uint32_t h = type_height(paren->output.ty);
  for (const auto& input : paren->inputs) h = std::max(h, type_height(input));
  return h;
}

std::uint32_t height_of(const GenericParam& param) noexcept {
  if (const auto* ty = param.get<TypeParam>()) {
    return std::max({attrs_height(ty->attrs), bounds_height(ty->bounds), type_height(ty->default_type)});
  }
  if (const auto* c = param.get<ConstParam>()) {
    return std::max({attrs_height(c->attrs), type_height(c->ty), height_of(c->default_value)});
  }
  // What is left is taken to be a lifetime parameter and dereferenced unchecked, so a new kind of
  // parameter would need its own branch above.
  return attrs_height(param.get<LifetimeParam>()->attrs);
}

// The parts are siblings, so the result is their maximum, not their sum: a function type with many
// flat arguments is no taller than one with a single flat argument.
std::uint32_t height_of(const TypeBareFn& f) noexcept {
  std::uint32_t h = type_height(f.output.ty);
  if (f.lifetimes) h = std::max(h, lifetimes_height(&*f.lifetimes));
  for (const auto& arg : f.inputs) h = std::max({h, attrs_height(arg.attrs), type_height(arg.ty)});
  if (f.variadic) h = std::max(h, attrs_height(f.variadic->attrs));
  return h;
}

// The tallest part of a type below the type itself.
std::uint32_t children_height(const Type& ty) noexcept {
  // std::visit needs a call for every alternative, so a type form added to the variant must get an
  // overload here too.
  struct Visitor {
    std::uint32_t operator()(const TypeArray& t) const noexcept {
      // The length is an expression and brings its stored height: with an element of height 1 and
      // a length of height 3 this gives 3, and the array type itself becomes 4.
      return std::max(type_height(t.elem), height_of(t.len));
    }
    std::uint32_t operator()(const TypeBareFn& t) const noexcept { return height_of(t); }
    std::uint32_t operator()(const TypeGroup& t) const noexcept { return type_height(t.elem); }
    std::uint32_t operator()(const TypeImplTrait& t) const noexcept { return bounds_height(t.bounds); }
    std::uint32_t operator()(const TypeParen& t) const noexcept { return type_height(t.elem); }
    std::uint32_t operator()(const TypePath& t) const noexcept { return qpath_height(t.qself, t.path); }
    std::uint32_t operator()(const TypeRawPointer& t) const noexcept { return type_height(t.elem); }
    std::uint32_t operator()(const TypeReference& t) const noexcept { return type_height(t.elem); }
    std::uint32_t operator()(const TypeSlice& t) const noexcept { return type_height(t.elem); }
    std::uint32_t operator()(const TypeTraitObject& t) const noexcept { return bounds_height(t.bounds); }
    std::uint32_t operator()(const TypeTuple& t) const noexcept {
      std::uint32_t h = 0;
      for (const auto& elem : t.elems) h = std::max(h, type_height(elem));
      return h;
    }
    // Forms kept as tokens: a macro's path is mod-style, without types in it.
    std::uint32_t operator()(const TypeInfer&) const noexcept { return 0; }
    std::uint32_t operator()(const TypeMacro&) const noexcept { return 0; }
    std::uint32_t operator()(const TypeNever&) const noexcept { return 0; }
    std::uint32_t operator()(const Verbatim&) const noexcept { return 0; }
  };
  return std::visit(Visitor{}, ty.kind);
}

}  // namespace

// Here the one level per type is added: `u8` is 0 + 1 = 1, `Vec<u8>` is 2 and `Vec<Vec<u8>>` is 3.
// A null type is 0, which lets callers pass optional parts unchecked.
std::uint32_t type_height(const TypePtr& ty) noexcept { return ty ? children_height(*ty) + 1 : 0; }

// Segments lie side by side, so `a::b::c` has height 0 however long it is; only their arguments
// count.
std::uint32_t path_height(const Path& path) noexcept {
  std::uint32_t h = 0;
  for (const auto& segment : path.segments) h = std::max(h, height_of(segment.arguments));
  return h;
}

// For `<T as Tr>::X` the self type gives 1 and the path 0, so the result is 1.
std::uint32_t qpath_height(const std::optional<QSelf>& qself, const Path& path) noexcept {
  return std::max(qself ? type_height(qself->ty) : 0, path_height(path));
}

std::uint32_t args_height(const AngleBracketedGenericArguments& args) noexcept {
  std::uint32_t h = 0;
  for (const auto& arg : args.args) h = std::max(h, height_of(arg));
  return h;
}

// Bounds that are not trait bounds are skipped and add nothing. A trait bound counts through its
// path's arguments and through the parameters of its `for<...>`.
std::uint32_t bounds_height(const Punctuated<TypeParamBound, Plus>& bounds) noexcept {
  std::uint32_t h = 0;
  for (const auto& bound : bounds) {
    const auto* trait = bound.get<TraitBound>();
    if (!trait) continue;
    h = std::max(h, path_height(trait->path));
    if (trait->lifetimes) h = std::max(h, lifetimes_height(&*trait->lifetimes));
  }
  return h;
}

// Takes a pointer so that null can stand for a missing `for<...>`, with height 0; callers holding
// an optional pass the address of its value.
std::uint32_t lifetimes_height(const BoundLifetimes* lifetimes) noexcept {
  std::uint32_t h = 0;
  if (!lifetimes) return h;
  for (const auto& param : lifetimes->lifetimes) h = std::max(h, height_of(param));
  return h;
}

std::uint32_t attrs_height(const std::vector<Attribute>& attrs) noexcept {
  std::uint32_t h = 0;
  for (const auto& attr : attrs) {
    // Only the `name = value` form holds a parsed expression to measure; attributes of other forms
    // add 0.
    if (const auto* name_value = attr.meta.as_name_value()) h = std::max(h, height_of(name_value->value));
  }
  return h;
}

}  // namespace vornell::syntax::expr_parser
