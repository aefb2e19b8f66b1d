/*
 * Parses the comma-separated items of an attribute's list and turns them back into tokens, spans
 * or debug text. Both `parse_meta_list` overloads hand `parse_items` to `syntax::parse_all`, and
 * it calls `NestedMeta::parse` for each item, which picks literal or meta item by looking ahead
 * without consuming. The first error ends the parse and drops the items read so far.
 */
#include "ast/nested_meta.hpp"

namespace vornell::ast {

namespace {

// `true = 1` names an item `true`; `true` alone is a boolean literal.
bool starts_literal_item(const syntax::ParseStream& input) {
  if (!input.peek_lit()) return false;
  const bool boolean = input.peek_keyword("true") || input.peek_keyword("false");
  return !(boolean && input.peek_punct('=', 1));
}

bool starts_meta_item(const syntax::ParseStream& input) {
  // The path separator `::` takes up two tokens, so the identifier after it is at offset 2.
  return input.peek_any_ident() || (input.peek_op<syntax::PathSep>() && input.peek_any_ident(2));
}

syntax::ParseResult<std::vector<NestedMeta>> parse_items(syntax::ParseStream& input) {
  std::vector<NestedMeta> items;
  // For `a, b,` the comma after `b` is consumed and this test then ends the loop, which is how a
  // trailing comma is accepted. In `a b` the missing comma is an error.
  while (!input.is_empty()) {
    syntax::ParseResult<NestedMeta> item = NestedMeta::parse(input);
    if (!item) return std::move(item).error();
    items.push_back(std::move(item).value());
    if (input.is_empty()) break;
    syntax::ParseResult<syntax::Comma> comma = input.parse_op<syntax::Comma>();
    if (!comma) return std::move(comma).error();
  }
  return items;
}

}  // namespace

syntax::ParseResult<NestedMeta> NestedMeta::parse(syntax::ParseStream& input) {
  // Has to come before the meta item test: `true` also passes as an identifier, so a bare `true`
  // would otherwise be read as a path.
  if (starts_literal_item(input)) {
    syntax::ParseResult<syntax::Lit> lit = syntax::parse_lit(input);
    if (!lit) return std::move(lit).error();
    return NestedMeta::Lit(std::move(lit).value());
  }
  if (starts_meta_item(input)) {
    syntax::ParseResult<syntax::Meta> meta = syntax::parse_meta(input);
    if (!meta) return std::move(meta).error();
    return NestedMeta::Meta(std::move(meta).value());
  }
  return input.error("expected identifier or literal");
}

syntax::ParseResult<std::vector<NestedMeta>> NestedMeta::parse_meta_list(const tokens::TokenStream& tokens) {
  return syntax::parse_all(tokens, parse_items);
}

syntax::ParseResult<std::vector<NestedMeta>> NestedMeta::parse_meta_list(const syntax::MetaList& list) {
  return syntax::parse_all(list.tokens, parse_items, syntax::end_of_group_scope(list.delimiter.span));
}

void to_tokens(const NestedMeta& item, tokens::TokenStreamBuilder& out) {
  if (const syntax::Meta* meta = item.as_meta()) return syntax::to_tokens(*meta, out);
  // An item that is not a meta item holds a literal, so the pointer is not null here or in the two
  // functions below.
  syntax::to_tokens(*item.as_lit(), out);
}

tokens::Span span_of(const NestedMeta& item) noexcept {
  if (const syntax::Meta* meta = item.as_meta()) return syntax::span_of(*meta);
  return syntax::span_of(*item.as_lit());
}

std::string debug_text(const NestedMeta& item) {
  if (const syntax::Meta* meta = item.as_meta()) return "Meta(" + syntax::debug_text(*meta) + ")";
  return "Lit(" + syntax::debug_text(*item.as_lit()) + ")";
}

}  // namespace vornell::ast
