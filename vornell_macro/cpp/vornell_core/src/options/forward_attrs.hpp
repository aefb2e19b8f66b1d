#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "ast/nested_meta.hpp"
#include "error/result.hpp"
#include "from_field.hpp"
#include "from_meta.hpp"
#include "options/keyword_table.hpp"
#include "util/path_list.hpp"
#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/data.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/path.hpp"

namespace vornell::options {

// Which attributes of the input go to the receiver field `attrs`: all of them (the bare word
// `forward_attrs`) or those whose paths are listed (`forward_attrs(a, b::c)`).
class ForwardAttrsFilter {
 public:
  struct All {};
  struct Only {
    util::PathList paths;
  };

  ForwardAttrsFilter(All all) : value_(all) {}
  ForwardAttrsFilter(Only only) : value_(std::move(only)) {}

  static ForwardAttrsFilter from_word() { return All{}; }
  static Result<ForwardAttrsFilter> from_list(const std::vector<ast::NestedMeta>& items);

  bool is_all() const noexcept { return std::holds_alternative<All>(value_); }
  const Only* as_only() const noexcept { return std::get_if<Only>(&value_); }
  // `All` never is; `Only` of no paths is.
  bool is_empty() const noexcept;

 private:
  std::variant<All, Only> value_;
};

// The receiver field `attrs`: its identifier and the function that converts the forwarded
// attributes, from its own `#[vornell(with = ...)]`.
struct AttrsField {
  syntax::Ident ident;
  std::optional<syntax::Path> with;

  // Its one keyword, `with`; any other word is unknown, with `with` as the suggestion.
  static std::span<const Keyword<AttrsField>> keywords();
  Result<Unit> parse_nested(const syntax::Meta& item);
};

}  // namespace vornell::options

namespace vornell {

template <>
struct FromMeta<options::ForwardAttrsFilter> : FromMetaProvided<options::ForwardAttrsFilter> {
  static Result<options::ForwardAttrsFilter> from_word() { return options::ForwardAttrsFilter::from_word(); }
  static Result<options::ForwardAttrsFilter> from_list(const std::vector<ast::NestedMeta>& items) {
    return options::ForwardAttrsFilter::from_list(items);
  }
};

template <>
struct FromField<options::AttrsField> {
  static Result<options::AttrsField> from_field(const syntax::Field& field);
};

}  // namespace vornell
