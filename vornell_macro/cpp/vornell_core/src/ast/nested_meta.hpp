#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/lit.hpp"
#include "vornell/syntax/parse.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::ast {

// One item of an attribute's list: a meta item (`a`, `a(...)`, `a = v`) or a literal.
class NestedMeta {
 public:
  static NestedMeta Meta(syntax::Meta meta) { return NestedMeta(std::move(meta)); }
  static NestedMeta Lit(syntax::Lit lit) { return NestedMeta(std::move(lit)); }

  bool is_meta() const noexcept { return std::holds_alternative<syntax::Meta>(value_); }
  bool is_lit() const noexcept { return std::holds_alternative<syntax::Lit>(value_); }
  const syntax::Meta* as_meta() const noexcept { return std::get_if<syntax::Meta>(&value_); }
  const syntax::Lit* as_lit() const noexcept { return std::get_if<syntax::Lit>(&value_); }

  // The items of the tokens inside an attribute's delimiters: separated by `,`, a trailing `,`
  // allowed, none for an empty stream.
  static syntax::ParseResult<std::vector<NestedMeta>> parse_meta_list(const tokens::TokenStream& tokens);
  // The items of a meta list's tokens; an error at their end points at the list's closing
  // delimiter, as within any group, rather than at the call site.
  static syntax::ParseResult<std::vector<NestedMeta>> parse_meta_list(const syntax::MetaList& list);
  // One item: a literal, or a meta item when an identifier (or `::` and one) comes first.
  static syntax::ParseResult<NestedMeta> parse(syntax::ParseStream& input);

 private:
  explicit NestedMeta(syntax::Meta meta) : value_(std::move(meta)) {}
  explicit NestedMeta(syntax::Lit lit) : value_(std::move(lit)) {}

  std::variant<syntax::Meta, syntax::Lit> value_;
};

void to_tokens(const NestedMeta& item, tokens::TokenStreamBuilder& out);
tokens::Span span_of(const NestedMeta& item) noexcept;
// `Meta(...)` or `Lit(...)` around the syntax layer's debug text of the payload.
std::string debug_text(const NestedMeta& item);

}  // namespace vornell::ast
