#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/expr_fwd.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/parse.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/syntax/punctuated.hpp"
#include "vornell/syntax/token.hpp"

namespace vornell::syntax {

struct GenericParam;

// `'a: 'b + 'c`, with attributes.
struct LifetimeParam {
  std::vector<Attribute> attrs;
  Lifetime lifetime;
  std::optional<Colon> colon;
  Punctuated<Lifetime, Plus> bounds;
};

// `for<'a, 'b>`.
struct BoundLifetimes {
  Keyword for_kw;
  Lt lt;
  Punctuated<GenericParam, Comma> lifetimes;
  Gt gt;
};

enum class TraitBoundModifier : unsigned char { None, Maybe };

// `?Sized`, `for<'a> Fn(&'a T)`, `(Trait)`.
struct TraitBound {
  std::optional<DelimSpan> paren;
  TraitBoundModifier modifier = TraitBoundModifier::None;
  Question question;  // meaningful when modifier is Maybe
  std::optional<BoundLifetimes> lifetimes;
  Path path;
};

// `use<'a, T>`: the lifetimes and type parameters an `impl Trait` captures.
struct PreciseCapture {
  Keyword use_kw;
  Lt lt;
  Punctuated<std::variant<Lifetime, Ident>, Comma> params;
  Gt gt;
};

// One bound of `T: A + 'a + use<'a>`; forms the parser keeps as tokens (`const Trait`,
// `[const] Trait`, `~const Trait`) are Verbatim.
struct TypeParamBound {
  std::variant<TraitBound, Lifetime, PreciseCapture, Verbatim> kind;

  template <class K>
  const K* get() const noexcept {
    return std::get_if<K>(&kind);
  }
};

// `T: Bound = Default`, with attributes.
struct TypeParam {
  std::vector<Attribute> attrs;
  Ident ident;
  std::optional<Colon> colon;
  Punctuated<TypeParamBound, Plus> bounds;
  std::optional<Eq> eq;
  TypePtr default_type;  // null when there is none
};

// `const N: usize = 3`, with attributes.
struct ConstParam {
  std::vector<Attribute> attrs;
  Keyword const_kw;
  Ident ident;
  Colon colon;
  TypePtr ty;
  std::optional<Eq> eq;
  ExprPtr default_value;  // null when there is none
};

struct GenericParam {
  std::variant<LifetimeParam, TypeParam, ConstParam> kind;

  template <class K>
  const K* get() const noexcept {
    return std::get_if<K>(&kind);
  }
  template <class K>
  K* get() noexcept {
    return std::get_if<K>(&kind);
  }
};

// `'a: 'b + 'c` in a where clause.
struct PredicateLifetime {
  Lifetime lifetime;
  Colon colon;
  Punctuated<Lifetime, Plus> bounds;
};

// `for<'a> T: Bound + Other` in a where clause.
struct PredicateType {
  std::optional<BoundLifetimes> lifetimes;
  TypePtr bounded_ty;
  Colon colon;
  Punctuated<TypeParamBound, Plus> bounds;
};

struct WherePredicate {
  std::variant<PredicateLifetime, PredicateType> kind;

  template <class K>
  const K* get() const noexcept {
    return std::get_if<K>(&kind);
  }
};

// `where A: B, C: D` (no predicates is fine).
struct WhereClause {
  Keyword where_kw;
  Punctuated<WherePredicate, Comma> predicates;
};

// `<'a, T: Bound, const N: usize>` and the where clause. A declaration's where clause stands
// where Rust puts it (after the parameters, or after a tuple body); it is kept here either way.
struct Generics {
  std::optional<Lt> lt;
  Punctuated<GenericParam, Comma> params;
  std::optional<Gt> gt;
  std::optional<WhereClause> where_clause;

  std::size_t lifetime_count() const noexcept;
  std::size_t type_count() const noexcept;
  std::size_t const_count() const noexcept;
};

// `<...>` when present (nothing otherwise); the where clause is not read.
ParseResult<Generics> parse_generics(ParseStream& input);
// `where ...` when present.
ParseResult<std::optional<WhereClause>> parse_where_clause_opt(ParseStream& input);
// `where ...` exactly (the keyword is required).
ParseResult<WhereClause> parse_where_clause(ParseStream& input);
ParseResult<WherePredicate> parse_where_predicate(ParseStream& input);
ParseResult<GenericParam> parse_generic_param(ParseStream& input);
ParseResult<BoundLifetimes> parse_bound_lifetimes(ParseStream& input);
// `for<...>` when present.
ParseResult<std::optional<BoundLifetimes>> parse_bound_lifetimes_opt(ParseStream& input);
// One bound; `allow_precise_capture` admits `use<...>`, `allow_const` the const forms.
ParseResult<TypeParamBound> parse_type_param_bound(ParseStream& input, bool allow_precise_capture = true,
                                                   bool allow_const = true);
// `A + B + 'c`, stopping before what cannot continue a bound list. `allow_plus` false reads one.
ParseResult<Punctuated<TypeParamBound, Plus>> parse_bounds(ParseStream& input, bool allow_plus = true,
                                                          bool allow_precise_capture = true,
                                                          bool allow_const = true);
ParseResult<TraitBound> parse_trait_bound(ParseStream& input);

void to_tokens(const Generics& generics, tokens::TokenStreamBuilder& out);  // without the where clause
void to_tokens(const GenericParam& param, tokens::TokenStreamBuilder& out);
void to_tokens(const LifetimeParam& param, tokens::TokenStreamBuilder& out);
void to_tokens(const TypeParam& param, tokens::TokenStreamBuilder& out);
void to_tokens(const ConstParam& param, tokens::TokenStreamBuilder& out);
void to_tokens(const BoundLifetimes& lifetimes, tokens::TokenStreamBuilder& out);
void to_tokens(const TypeParamBound& bound, tokens::TokenStreamBuilder& out);
void to_tokens(const TraitBound& bound, tokens::TokenStreamBuilder& out);
void to_tokens(const PreciseCapture& capture, tokens::TokenStreamBuilder& out);
void to_tokens(const WhereClause& clause, tokens::TokenStreamBuilder& out);  // nothing when empty
void to_tokens(const WherePredicate& predicate, tokens::TokenStreamBuilder& out);
void to_tokens(const Punctuated<TypeParamBound, Plus>& bounds, tokens::TokenStreamBuilder& out);

Span span_of(const Generics& generics) noexcept;
Span span_of(const GenericParam& param) noexcept;
Span span_of(const LifetimeParam& param) noexcept;
Span span_of(const TypeParam& param) noexcept;
Span span_of(const ConstParam& param) noexcept;
Span span_of(const BoundLifetimes& lifetimes) noexcept;
Span span_of(const TypeParamBound& bound) noexcept;
Span span_of(const TraitBound& bound) noexcept;
Span span_of(const WhereClause& clause) noexcept;
Span span_of(const WherePredicate& predicate) noexcept;

// The three parts of an impl header, as an impl of a trait for a generic type needs them:
// `impl IMPL Trait for Type TYPE WHERE`.
// IMPL: `<`, the lifetime parameters as written, then the type and const parameters in written
// order, `>`, without defaults. Nothing when there are no parameters.
void impl_generics_to_tokens(const Generics& generics, tokens::TokenStreamBuilder& out);
// TYPE: the same parameters by name only: `<'a, T, N>`. Nothing when there are none.
void type_generics_to_tokens(const Generics& generics, tokens::TokenStreamBuilder& out);
// WHERE: the where clause as written; nothing when it is absent or has no predicates.
void where_clause_to_tokens(const Generics& generics, tokens::TokenStreamBuilder& out);

struct SplitGenerics {
  tokens::TokenStream impl_generics;
  tokens::TokenStream type_generics;
  tokens::TokenStream where_clause;
};
SplitGenerics split_for_impl(const Generics& generics);

}  // namespace vornell::syntax
