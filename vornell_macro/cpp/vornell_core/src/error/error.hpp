#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "error/error_kind.hpp"
#include "util/span_of.hpp"
#include "vornell/syntax/error.hpp"
#include "vornell/syntax/expr_fwd.hpp"
#include "vornell/syntax/lit.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/tokens/span.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::error {

class Accumulator;
class IntoIter;

// One problem in the user's declaration, or a tree of them. Problems are values: every parsing
// step returns them, and `write_errors` is the only way they leave the system.
class Error {
 public:
  explicit Error(ErrorKind kind) : kind_(std::move(kind)) {}

  static Error custom(std::string_view text);
  // The text of the parse error's first message; no span.
  static Error custom(const syntax::Error& parse_error);
  static Error duplicate_field(std::string_view name);
  static Error duplicate_field_path(const syntax::Path& path);
  static Error unknown_field(std::string_view name);
  static Error unknown_field_path(const syntax::Path& path);
  static Error unknown_field_path_with_alts(const syntax::Path& path,
                                            const std::vector<std::string_view>& alternatives);
  static Error unsupported_format(std::string_view format);
  static Error unexpected_type(std::string_view type);
  // Named after the expression's kind, at the expression.
  static Error unexpected_expr_type(const syntax::Expr& expr);
  // Named after the literal's kind, at the literal.
  static Error unexpected_lit_type(const syntax::Lit& lit);
  static Error unknown_value(std::string_view value);
  // The string literal's value, at the literal.
  static Error unknown_lit_str_value(const syntax::Lit& lit);
  // One error stays itself; several become a Multiple in their order; none is our own fault.
  static Error multiple(std::vector<Error> errors);
  // The parse error's first message at its span: what `?` does after `parse_meta_list`.
  static Error from_parse_error(const syntax::Error& parse_error);

  static Accumulator accumulator();

  const ErrorKind& kind() const noexcept { return kind_; }
  const std::vector<std::string>& locations() const noexcept { return locations_; }

  // The span of `node` (a syntax node, an identifier or a bare span), unless one is set already:
  // the first span given wins, so the innermost node's span survives.
  template <class Node>
  Error with_span(const Node& node) && {
    if (!span_) span_ = util::span_of_node(node);
    return std::move(*this);
  }
  bool has_span() const noexcept { return span_.has_value(); }
  std::optional<tokens::Span> explicit_span() const noexcept { return span_; }
  // The span, or the call site when none is set.
  tokens::Span span() const noexcept { return span_.value_or(tokens::Span::call_site()); }

  std::size_t len() const noexcept { return kind_.len(); }

  // `path` goes in front of the current locations.
  Error prepend_at(std::vector<std::string> path) &&;
  // The leaves, depth first, each with its ancestors' locations in front of its own.
  std::vector<Error> into_vec() &&;
  // A leaf stays itself; a tree becomes one Multiple of its leaves.
  Error flatten() &&;
  // A Multiple's children as stored; any other error itself, once.
  IntoIter into_iter() &&;

  // The kind's message, then " at " and the locations joined by "/" when there are any.
  std::string to_string() const;

  // One message per leaf, depth first (see write_errors).
  std::vector<syntax::Error::Message> into_messages() &&;
  // The same messages as one parse error.
  syntax::Error into_parse_error() &&;
  // One `::core::compile_error!{ "..." }` per leaf, depth first: a leaf with a span shows its
  // kind's message at that span, one without its whole display text at the call site.
  tokens::TokenStream write_errors() &&;

 private:
  ErrorKind kind_;
  std::vector<std::string> locations_;
  std::optional<tokens::Span> span_;
};

// What iterating over an Error by value yields.
class IntoIter {
 public:
  explicit IntoIter(std::vector<Error> items) : items_(std::move(items)) {}

  std::optional<Error> next();
  std::size_t remaining() const noexcept { return items_.size() - next_; }

  std::vector<Error>::iterator begin() { return items_.begin() + static_cast<std::ptrdiff_t>(next_); }
  std::vector<Error>::iterator end() { return items_.end(); }

 private:
  std::vector<Error> items_;
  std::size_t next_ = 0;
};

}  // namespace vornell::error

namespace vornell {
using error::Error;
using error::ErrorKind;
using error::ErrorUnknownField;
}  // namespace vornell
