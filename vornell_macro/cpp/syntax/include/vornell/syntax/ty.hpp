#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/boxed.hpp"
#include "vornell/syntax/expr_fwd.hpp"
#include "vornell/syntax/generics.hpp"
#include "vornell/syntax/lit.hpp"
#include "vornell/syntax/mac.hpp"
#include "vornell/syntax/parse.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/syntax/punctuated.hpp"
#include "vornell/syntax/token.hpp"

namespace vornell::syntax {

// `[T; N]`
struct TypeArray {
  DelimSpan bracket;
  TypePtr elem;
  Semi semi;
  ExprPtr len;
};

// `extern "C"` (the name is optional: `extern fn()`).
struct Abi {
  Keyword extern_kw;
  std::optional<Lit> name;
};

// `name: T` or `T` in a bare function type.
struct BareFnArg {
  std::vector<Attribute> attrs;
  std::optional<std::pair<Ident, Colon>> name;
  TypePtr ty;
};

// `...` (or `args: ...`) at the end of a bare function's arguments.
struct BareVariadic {
  std::vector<Attribute> attrs;
  std::optional<std::pair<Ident, Colon>> name;
  DotDotDot dots;
  std::optional<Comma> comma;
};

// `for<'a> unsafe extern "C" fn(A, b: B, ...) -> R`
struct TypeBareFn {
  Boxed<BoundLifetimes> lifetimes;
  std::optional<Keyword> unsafe_kw;
  Boxed<Abi> abi;
  Keyword fn_kw;
  DelimSpan paren;
  Punctuated<BareFnArg, Comma> inputs;
  Boxed<BareVariadic> variadic;
  ReturnType output;
};

// A type in invisible delimiters, as macro substitution makes them.
struct TypeGroup {
  DelimSpan group;
  TypePtr elem;
};

// `impl Trait + 'a`
struct TypeImplTrait {
  Keyword impl_kw;
  Punctuated<TypeParamBound, Plus> bounds;
};

// `_`
struct TypeInfer {
  Keyword underscore;
};

// `m!(...)` in type position.
struct TypeMacro {
  Macro mac;
};

// `!`
struct TypeNever {
  Not bang;
};

// `(T)`
struct TypeParen {
  DelimSpan paren;
  TypePtr elem;
};

// `T`, `Vec<T>`, `<T as Trait>::Assoc`
struct TypePath {
  std::optional<QSelf> qself;
  Path path;
};

// `*const T`, `*mut T`
struct TypeRawPointer {
  Star star;
  std::optional<Keyword> const_kw;
  std::optional<Keyword> mut_kw;
  TypePtr elem;
};

// `&'a mut T`
struct TypeReference {
  And and_token;
  std::optional<Lifetime> lifetime;
  std::optional<Keyword> mut_kw;
  TypePtr elem;
};

// `[T]`
struct TypeSlice {
  DelimSpan bracket;
  TypePtr elem;
};

// `dyn Trait + 'a`, or the bare form `Trait + 'a`.
struct TypeTraitObject {
  std::optional<Keyword> dyn_kw;
  Punctuated<TypeParamBound, Plus> bounds;
};

// `()`, `(T,)`, `(A, B)`
struct TypeTuple {
  DelimSpan paren;
  Punctuated<TypePtr, Comma> elems;
};

// Every type kind; Verbatim holds tokens the parser keeps as they are.
struct Type {
  std::variant<TypeArray, TypeBareFn, TypeGroup, TypeImplTrait, TypeInfer, TypeMacro, TypeNever, TypeParen,
               TypePath, TypeRawPointer, TypeReference, TypeSlice, TypeTraitObject, TypeTuple, Verbatim>
      kind;

  template <class K>
  const K* get() const noexcept {
    return std::get_if<K>(&kind);
  }
};

template <class K>
TypePtr make_type(K kind) {
  return std::make_shared<const Type>(Type{std::move(kind)});
}

// A whole type, `+` bounds included (`dyn A + B`).
ParseResult<TypePtr> parse_type(ParseStream& input);
// A type where a following `+` belongs to the context (`&dyn A + B` takes `dyn A` only).
ParseResult<TypePtr> parse_type_without_plus(ParseStream& input);

void to_tokens(const Type& ty, tokens::TokenStreamBuilder& out);
void to_tokens(const TypePtr& ty, tokens::TokenStreamBuilder& out);
void to_tokens(const BareFnArg& arg, tokens::TokenStreamBuilder& out);
void to_tokens(const Abi& abi, tokens::TokenStreamBuilder& out);
Span span_of(const Type& ty) noexcept;
Span span_of(const TypePtr& ty) noexcept;

// The kind's name: "array", "bare_fn", "group", "impl_trait", "infer", "macro", "never", "paren",
// "path", "ptr", "reference", "slice", "trait_object", "tuple", "verbatim".
std::string_view type_kind_name(const Type& ty) noexcept;

}  // namespace vornell::syntax
