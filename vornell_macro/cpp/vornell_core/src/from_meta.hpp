#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ast/nested_meta.hpp"
#include "case_rules/rename_rule.hpp"
#include "error/error.hpp"
#include "error/result.hpp"
#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/generics.hpp"
#include "vornell/syntax/lit.hpp"
#include "vornell/syntax/path.hpp"

// Building a typed value from one attribute meta item: a word (`skip`), a list
// (`supports(struct_named)`) or a name-value pair (`rename = "x"`).
//
// A value type T takes part by specializing `FromMeta<T>`, deriving from `FromMetaProvided<T>`
// and defining only the operations for the forms it accepts; the provided ones dispatch to the
// specialization's own (static polymorphism), and every form it leaves alone reports itself as
// unexpected:
//
//   template <>
//   struct FromMeta<RenameRule> : FromMetaProvided<RenameRule> {
//     static Result<RenameRule> from_string(std::string_view value);
//   };
//
// Callers read a value with `FromMeta<T>::from_meta(item)`.
namespace vornell {

template <class T>
struct FromMeta;

namespace from_meta_detail {

// The span rule of the provided dispatch: an error takes the span of the node it was found in
// unless it has one already, so the innermost node wins.
template <class T, class Node>
Result<T> spanned(Result<T> result, const Node& node) {
  if (result.is_ok()) return result;
  return std::move(result).error().with_span(node);
}

}  // namespace from_meta_detail

template <class T, class Impl = FromMeta<T>>
struct FromMetaProvided {
  // By form: a word goes to `from_word`, a list (once its items parse) to `from_list`, a
  // name-value pair to `from_expr` of its value.
  static Result<T> from_meta(const syntax::Meta& item) {
    if (item.as_path()) return from_meta_detail::spanned(Impl::from_word(), item);
    if (const syntax::MetaList* list = item.as_list()) {
      auto items = ast::NestedMeta::parse_meta_list(*list);
      if (!items) return Error::from_parse_error(items.error());
      return from_meta_detail::spanned(Impl::from_list(*items), item);
    }
    return from_meta_detail::spanned(Impl::from_expr(*item.as_name_value()->value), item);
  }

  // The value of an absent item; none means a value is required.
  static std::optional<T> from_none() { return std::nullopt; }

  static Result<T> from_word() { return Error::unsupported_format("word"); }

  static Result<T> from_list(const std::vector<ast::NestedMeta>& /*items*/) {
    return Error::unsupported_format("list");
  }

  // By literal kind: strings, chars and booleans have operations of their own.
  static Result<T> from_value(const syntax::Lit& lit) {
    switch (lit.kind()) {
      case syntax::LitKind::Str:
        return from_meta_detail::spanned(Impl::from_string(lit.str_value()), lit);
      case syntax::LitKind::Char:
        return from_meta_detail::spanned(Impl::from_char(lit.char_value()), lit);
      case syntax::LitKind::Bool:
        return from_meta_detail::spanned(Impl::from_bool(lit.bool_value()), lit);
      default:
        return Error::unexpected_lit_type(lit);
    }
  }

  // Through invisible groups, then a literal goes to `from_value`; every other expression is
  // unexpected.
  static Result<T> from_expr(const syntax::Expr& expr) {
    if (const syntax::Expr* inner = syntax::expr_as_group_inner(expr)) {
      return from_meta_detail::spanned(Impl::from_expr(*inner), expr);
    }
    if (const syntax::Lit* lit = syntax::expr_as_lit(expr)) {
      return from_meta_detail::spanned(Impl::from_value(*lit), expr);
    }
    return Error::unexpected_expr_type(expr);
  }

  static Result<T> from_char(char32_t /*value*/) { return Error::unexpected_type("char"); }
  static Result<T> from_string(std::string_view /*value*/) { return Error::unexpected_type("string"); }
  static Result<T> from_bool(bool /*value*/) { return Error::unexpected_type("bool"); }
};

// The empty value: a bare word.
template <>
struct FromMeta<Unit> : FromMetaProvided<Unit> {
  static Result<Unit> from_word() { return Unit{}; }
};

// A bare word means true; `= true`, `= false`, `= "true"` and `= "false"` say it outright.
template <>
struct FromMeta<bool> : FromMetaProvided<bool> {
  static Result<bool> from_word() { return true; }
  static Result<bool> from_bool(bool value) { return value; }
  static Result<bool> from_string(std::string_view value);
};

template <>
struct FromMeta<std::string> : FromMetaProvided<std::string> {
  static Result<std::string> from_string(std::string_view value) { return std::string(value); }
};

// `with = a::b` or `with = "a::b"`.
template <>
struct FromMeta<syntax::Path> : FromMetaProvided<syntax::Path> {
  static Result<syntax::Path> from_expr(const syntax::Expr& expr);
  static Result<syntax::Path> from_value(const syntax::Lit& lit);
};

// A string holding `where` and its predicates.
template <>
struct FromMeta<syntax::WhereClause> : FromMetaProvided<syntax::WhereClause> {
  static Result<syntax::WhereClause> from_value(const syntax::Lit& lit);
};

// A string holding the predicates alone: `bound = "T: Clone, U: Copy"`.
template <>
struct FromMeta<std::vector<syntax::WherePredicate>> : FromMetaProvided<std::vector<syntax::WherePredicate>> {
  static Result<std::vector<syntax::WherePredicate>> from_value(const syntax::Lit& lit);
};

// Present whenever T can be read; an absent item is the caller's business.
template <class T>
struct FromMeta<std::optional<T>> : FromMetaProvided<std::optional<T>> {
  static Result<std::optional<T>> from_meta(const syntax::Meta& item) {
    Result<T> value = FromMeta<T>::from_meta(item);
    if (!value) return std::move(value).error();
    return std::optional<T>(std::move(value).value());
  }
  // An absent optional item is simply none, never missing.
  static std::optional<std::optional<T>> from_none() { return std::optional<T>(); }
};

template <>
struct FromMeta<RenameRule> : FromMetaProvided<RenameRule> {
  static Result<RenameRule> from_string(std::string_view value);
};

}  // namespace vornell
