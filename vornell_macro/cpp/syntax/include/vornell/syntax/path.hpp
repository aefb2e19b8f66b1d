#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "vornell/syntax/expr_fwd.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/parse.hpp"
#include "vornell/syntax/punctuated.hpp"
#include "vornell/syntax/token.hpp"

namespace vornell::syntax {

struct Type;
// Types nest through shared, immutable nodes: copying a node never copies the types below it.
using TypePtr = std::shared_ptr<const Type>;
struct TypeParamBound;
struct GenericArgument;

// `<'a, T, N, Item = T, Item: Bound>`, with `::` before `<` in expression position (turbofish).
struct AngleBracketedGenericArguments {
  std::optional<PathSep> colon2;
  Lt lt;
  Punctuated<GenericArgument, Comma> args;
  Gt gt;
};

// `-> T`, or nothing (the default `()`).
struct ReturnType {
  std::optional<RArrow> arrow;
  TypePtr ty;  // null when there is no `->`

  bool is_default() const noexcept { return ty == nullptr; }
};

// `(A, B) -> C` of `Fn(A, B) -> C`.
struct ParenthesizedGenericArguments {
  DelimSpan paren;
  Punctuated<TypePtr, Comma> inputs;
  ReturnType output;
};

// Nothing, `<...>` or `(...) -> R`.
using PathArguments = std::variant<std::monostate, AngleBracketedGenericArguments, ParenthesizedGenericArguments>;

struct PathSegment {
  Ident ident{""};
  PathArguments arguments;
};

// `::a::b<T>::c`. A path without segments (only built, never parsed) reports the call site.
struct Path {
  std::optional<PathSep> leading_colon;
  Punctuated<PathSegment, PathSep> segments;

  Path() = default;
  // The one-segment path `ident`.
  static Path from_ident(Ident ident);
  // Whether this is exactly the identifier `text`: one segment, no leading `::`, no arguments.
  bool is_ident(std::string_view text) const noexcept;
  // The identifier when the path is exactly one (as for `is_ident`), otherwise null.
  const Ident* get_ident() const noexcept;
};

// `Item = Type`, with optional arguments of its own (`Item<'a> = T`).
struct AssocType {
  Ident ident;
  std::optional<AngleBracketedGenericArguments> generics;
  Eq eq;
  TypePtr ty;
};

// `N = 3`.
struct AssocConst {
  Ident ident;
  std::optional<AngleBracketedGenericArguments> generics;
  Eq eq;
  ExprPtr value;
};

// `Item: Bound + Other`.
struct Constraint {
  Ident ident;
  std::optional<AngleBracketedGenericArguments> generics;
  Colon colon;
  Punctuated<TypeParamBound, Plus> bounds;
};

// One argument of `<...>`: a lifetime, a type, a const expression (a literal, a block or a lone
// identifier the parser cannot tell from a type is a type), an associated type or const binding,
// or a constraint.
struct GenericArgument {
  std::variant<Lifetime, TypePtr, ExprPtr, AssocType, AssocConst, Constraint> kind;

  template <class K>
  const K* get() const noexcept {
    return std::get_if<K>(&kind);
  }
};

// The `<T as Trait>` of `<T as Trait>::Assoc`. `position` counts the segments of the path that
// belong to the trait (0 for `<T>::Assoc`).
struct QSelf {
  Lt lt;
  TypePtr ty;
  std::size_t position = 0;
  std::optional<Keyword> as_kw;
  Gt gt;
};

// A path as in a type: arguments without turbofish (`Vec<T>`, `Fn(A) -> B`).
ParseResult<Path> parse_path(ParseStream& input);
// A path as in an expression: arguments only after `::` (`Vec::<T>::new`).
ParseResult<Path> parse_path_expr_style(ParseStream& input);
// A path of identifiers and `self`, `super`, `crate`, `Self` only, without arguments.
ParseResult<Path> parse_path_mod_style(ParseStream& input);
// A qualified path `<T as Trait>::rest` or a plain path; `expr_style` as for the two above.
ParseResult<std::pair<std::optional<QSelf>, Path>> parse_qpath(ParseStream& input, bool expr_style);
// `<...>`, after an optional `::`.
ParseResult<AngleBracketedGenericArguments> parse_angle_bracketed_args(ParseStream& input);
ParseResult<ParenthesizedGenericArguments> parse_parenthesized_args(ParseStream& input);
ParseResult<GenericArgument> parse_generic_argument(ParseStream& input);
// `-> T` or nothing; `allow_plus` false stops the type before a `+`.
ParseResult<ReturnType> parse_return_type(ParseStream& input, bool allow_plus = true);
// The rest of a path after its first segment: `::segment` while one follows.
ParseStatus parse_path_rest(ParseStream& input, Path& path, bool expr_style);
// A const generic argument: a literal, a lone identifier or a block.
ParseResult<ExprPtr> parse_const_argument(ParseStream& input);

void to_tokens(const Path& path, tokens::TokenStreamBuilder& out);
void to_tokens(const PathSegment& segment, tokens::TokenStreamBuilder& out);
void to_tokens(const PathArguments& arguments, tokens::TokenStreamBuilder& out);
void to_tokens(const AngleBracketedGenericArguments& arguments, tokens::TokenStreamBuilder& out);
void to_tokens(const ParenthesizedGenericArguments& arguments, tokens::TokenStreamBuilder& out);
void to_tokens(const GenericArgument& argument, tokens::TokenStreamBuilder& out);
void to_tokens(const ReturnType& output, tokens::TokenStreamBuilder& out);
// A qualified path: `<`, the self type, `as` and the trait segments, `>`, then the rest.
void qpath_to_tokens(const std::optional<QSelf>& qself, const Path& path, tokens::TokenStreamBuilder& out);

Span span_of(const Path& path) noexcept;
Span span_of(const PathSegment& segment) noexcept;
Span span_of(const PathArguments& arguments) noexcept;
Span span_of(const GenericArgument& argument) noexcept;
Span span_of(const ReturnType& output) noexcept;
Span span_of(const AngleBracketedGenericArguments& arguments) noexcept;

}  // namespace vornell::syntax

// Paths, attributes and bounds refer to each other (a constraint's bounds are TypeParamBounds,
// a generic parameter has attributes): whoever includes one of them gets all three complete.
#include "vornell/syntax/attr.hpp"
