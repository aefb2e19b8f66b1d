/*
 * Writes one generics list in the three forms an impl header needs: parameters with their bounds,
 * bare parameter names, and the where clause. The first two share a single walk over the
 * parameters, and the function object passed to it decides how each parameter is printed.
 * split_for_impl runs each writer into a builder of its own, while the writers can also append
 * straight to a caller's builder.
 */
#include <utility>

#include "vornell/syntax/generics.hpp"
#include "vornell/syntax/ty.hpp"

namespace vornell::syntax {

namespace {

// Writes the separator after parameter `i`, when the input has one.
void separator(const Generics& generics, std::size_t i, tokens::TokenStreamBuilder& out) {
  if (i < generics.params.puncts().size()) generics.params.puncts()[i].to_tokens(out);
}

void outer_attrs(const std::vector<Attribute>& attrs, tokens::TokenStreamBuilder& out) {
  for (const Attribute& attr : attrs) {
    if (attr.style == AttrStyle::Outer) to_tokens(attr, out);
  }
}

// Lifetimes first, as written, then the other parameters through `print`, with a comma between
// the two groups when the last lifetime has none.
template <class F>
void split_params(const Generics& generics, tokens::TokenStreamBuilder& out, F&& print) {
  // No parameters means no angle brackets either, even if the input had an empty `<>`.
  if (generics.params.empty()) return;
  generics.lt.value_or(Lt()).to_tokens(out);
  // False only while the last lifetime written has no comma after it. For `<T, 'a>` the lifetime
  // has index 1 and the list holds one comma, so 1 < 1 is false and the second loop writes a comma
  // before `T`.
  bool trailing_or_empty = true;
  for (std::size_t i = 0; i < generics.params.size(); ++i) {
    if (const auto* lifetime = generics.params[i].get<LifetimeParam>()) {
      print(*lifetime, out);
      separator(generics, i, out);
      trailing_or_empty = i < generics.params.puncts().size();
    }
  }
  for (std::size_t i = 0; i < generics.params.size(); ++i) {
    const GenericParam& param = generics.params[i];
    if (param.get<LifetimeParam>() != nullptr) continue;
    if (!trailing_or_empty) {
      Comma().to_tokens(out);
      trailing_or_empty = true;
    }
    if (const auto* ty = param.get<TypeParam>()) print(*ty, out);
    if (const auto* cst = param.get<ConstParam>()) print(*cst, out);
    separator(generics, i, out);
  }
  generics.gt.value_or(Gt()).to_tokens(out);
}

struct ImplParam {
  void operator()(const LifetimeParam& p, tokens::TokenStreamBuilder& out) const { to_tokens(p, out); }
  // Only the name and bounds are written, because Rust does not accept a default such as `= u8` in
  // an impl header. A colon with no bounds after it, as in `T:`, is dropped.
  void operator()(const TypeParam& p, tokens::TokenStreamBuilder& out) const {
    outer_attrs(p.attrs, out);
    out.push(p.ident);
    if (!p.bounds.empty()) {
      p.colon.value_or(Colon()).to_tokens(out);
      to_tokens(p.bounds, out);
    }
  }
  void operator()(const ConstParam& p, tokens::TokenStreamBuilder& out) const {
    outer_attrs(p.attrs, out);
    keyword_to_tokens("const", p.const_kw, out);
    out.push(p.ident);
    p.colon.to_tokens(out);
    to_tokens(*p.ty, out);
  }
};

struct TypeParamName {
  void operator()(const LifetimeParam& p, tokens::TokenStreamBuilder& out) const { to_tokens(p.lifetime, out); }
  void operator()(const TypeParam& p, tokens::TokenStreamBuilder& out) const { out.push(p.ident); }
  void operator()(const ConstParam& p, tokens::TokenStreamBuilder& out) const { out.push(p.ident); }
};

template <class F>
tokens::TokenStream build(F&& write) {
  tokens::TokenStreamBuilder out;
  write(out);
  return std::move(out).build();
}

}  // namespace

void impl_generics_to_tokens(const Generics& generics, tokens::TokenStreamBuilder& out) {
  split_params(generics, out, ImplParam{});
}

void type_generics_to_tokens(const Generics& generics, tokens::TokenStreamBuilder& out) {
  split_params(generics, out, TypeParamName{});
}

void where_clause_to_tokens(const Generics& generics, tokens::TokenStreamBuilder& out) {
  // A `where` without predicates writes nothing, so the third stream is then empty.
  if (generics.where_clause && !generics.where_clause->predicates.empty()) to_tokens(*generics.where_clause, out);
}

SplitGenerics split_for_impl(const Generics& generics) {
  return SplitGenerics{
      build([&](tokens::TokenStreamBuilder& out) { impl_generics_to_tokens(generics, out); }),
      build([&](tokens::TokenStreamBuilder& out) { type_generics_to_tokens(generics, out); }),
      build([&](tokens::TokenStreamBuilder& out) { where_clause_to_tokens(generics, out); }),
  };
}

}  // namespace vornell::syntax
