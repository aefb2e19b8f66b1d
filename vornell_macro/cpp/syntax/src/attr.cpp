/*
 * Turns attributes such as `#[path(...)]`, `#[path = value]` and `#![path]` into nodes, and turns
 * those nodes back into tokens, spans and debug text. An attribute's bracket content goes through
 * `parse_attribute_content` to `parse_meta`, which reads the path first and then picks the form
 * from the token after it. Many steps dereference a result without a check because a peek just
 * before, sometimes in the caller, has shown the token to be there, so a peek and its parse must
 * stay together. Printing writes the stored punctuation and bracket spans back in source order.
 */
#include "vornell/syntax/attr.hpp"

#include <utility>

#include "span_util.hpp"
#include "vornell/syntax/lit.hpp"
#include "vornell/syntax/mac.hpp"
#include "vornell/syntax/print.hpp"

namespace vornell::syntax {

namespace {

using EqEq = Op<'=', '='>;
using FatArrow = Op<'=', '>'>;

// The meta item inside `#[...]`; one a macro substituted (`#[$meta]`) arrives in invisible
// delimiters, which are looked through.
ParseResult<Meta> parse_attribute_content(ParseStream& content) {
  // The group must be the whole content. In `$path(...)` the invisible group is followed by
  // arguments, so it is left to `parse_meta`, whose path parser looks through it.
  if (content.peek_group(Delimiter::None) && content.one_tree_left()) {
    // Each layer of invisible delimiters costs one recursive call, so each takes its own guard,
    // whose error ends the parse.
    DepthGuard depth(content);
    if (!depth) return depth.error();
    auto group = content.parse_group(Delimiter::None);
    return parse_attribute_content(group->content);
  }
  return parse_meta(content);
}

// Reads one attribute into `attr` (in place: attributes are the most numerous nodes).
ParseStatus parse_one_attribute(ParseStream& input, AttrStyle style, Attribute& attr) {
  // The caller must have peeked the `#`, and for Inner the `!` too: both are dereferenced
  // unchecked. The bracket has not been peeked, so its absence is an ordinary error.
  attr.pound = *input.parse_op<Pound>();
  attr.style = style;
  if (style == AttrStyle::Inner) attr.bang = *input.parse_op<Not>();
  auto group = input.parse_group(Delimiter::Bracket);
  if (!group) return std::move(group).error();
  attr.bracket = group->span;
  auto meta = parse_attribute_content(group->content);
  if (!meta) return std::move(meta).error();
  attr.meta = std::move(*meta);
  return Unit{};
}

// Requires a peeked `=`. The path is taken by value and moved into the node on success.
ParseResult<Meta> parse_name_value(Path path, ParseStream& input) {
  Eq eq = *input.parse_op<Eq>();
  // A value that is exactly one literal is the common case (every doc comment) and needs no
  // expression parser: a literal token or `true`/`false` alone, or `-` and a number.
  bool negative = input.peek_punct('-');
  // The argument skips the sign. `= "x"` has one tree left at offset 0 and `= -1` has one left at
  // offset 1, so both take the short way; `= 1 + 2` has more trees and goes to `parse_expr`.
  bool single = input.peek_lit() && input.one_tree_left(negative ? 1 : 0);
  if (single) {
    auto lit = parse_lit(input);
    if (lit) return Meta{MetaNameValue{std::move(path), eq, make_lit_expr(std::move(*lit))}};
    return std::move(lit).error();
  }
  // Catches `a = #[b]` before the expression parser sees it, so that the message names the real
  // problem.
  if (input.peek_punct('#') && input.peek_group(Delimiter::Bracket, 1)) {
    return input.error("unexpected attribute inside of attribute");
  }
  auto value = parse_expr(input);
  if (!value) return std::move(value).error();
  return Meta{MetaNameValue{std::move(path), eq, std::move(*value)}};
}

// The delimiter names as they appear in the debug text of a `MetaList`. None breaks out to the
// last return, which also gives the function a result after the switch.
const char* delimiter_text(Delimiter delimiter) {
  switch (delimiter) {
    case Delimiter::Parenthesis:
      return "Paren";
    case Delimiter::Brace:
      return "Brace";
    case Delimiter::Bracket:
      return "Bracket";
    case Delimiter::None:
      break;
  }
  return "None";
}

}  // namespace

// The reference points into this Meta and lives no longer than its current `kind`. Once list and
// name-value are ruled out, a bare path must remain: `std::get` on another alternative would throw
// inside `noexcept` and end the program.
const Path& Meta::path() const noexcept {
  if (const auto* list = as_list()) return list->path;
  if (const auto* nv = as_name_value()) return nv->path;
  return std::get<Path>(kind);
}

// Appends to `attrs` and keeps what it already holds. After an error the last element may be only
// partly filled, because it is added before it is parsed.
ParseStatus parse_outer_attributes_into(ParseStream& input, std::vector<Attribute>& attrs) {
  if (!input.peek_punct('#')) return Unit{};
  // Reserves once for old and new together: with one attribute held and three counted ahead, there
  // is room for four.
  attrs.reserve(attrs.size() + input.count_outer_attributes());
  while (input.peek_punct('#')) {
    if (auto attr = parse_one_attribute(input, AttrStyle::Outer, attrs.emplace_back()); !attr) return attr;
  }
  return Unit{};
}

ParseResult<std::vector<Attribute>> parse_outer_attributes(ParseStream& input) {
  std::vector<Attribute> attrs;
  if (auto status = parse_outer_attributes_into(input, attrs); !status) return std::move(status).error();
  return attrs;
}

ParseResult<std::vector<Attribute>> parse_inner_attributes(ParseStream& input) {
  std::vector<Attribute> attrs;
  // Both characters are tested, so an outer `#[...]` ends the loop and stays in the input for
  // whoever reads next.
  while (input.peek_punct('#') && input.peek_punct('!', 1)) {
    if (auto attr = parse_one_attribute(input, AttrStyle::Inner, attrs.emplace_back()); !attr) {
      return std::move(attr).error();
    }
  }
  return attrs;
}

namespace {

// A path a macro substituted (`#[$path(...)]`) arrives in invisible delimiters; when they hold
// exactly one meta path, it is read through them.
std::optional<ParseResult<Path>> parse_grouped_meta_path(ParseStream& input) {
  // Three outcomes: a depth error, which is final; nullopt, with `input` not moved; or the path,
  // with `input` past the group.
  DepthGuard depth(input);
  if (!depth) return ParseResult<Path>(depth.error());
  ParseStream ahead = input.fork();
  auto group = ahead.parse_group(Delimiter::None);
  auto path = parse_meta_path(group->content);
  // A failed inner path or leftover tokens in the group only mean that this is no substituted
  // path. The inner error is dropped and the caller reads on from the same place.
  if (!path || !group->content.is_empty()) return std::nullopt;
  input.advance_to(ahead);
  return path;
}

}  // namespace

ParseResult<Path> parse_meta_path(ParseStream& input) {
  if (input.peek_group(Delimiter::None)) {
    if (auto path = parse_grouped_meta_path(input)) return std::move(*path);
  }
  Path path;
  if (input.peek_op<PathSep>()) path.leading_colon = *input.parse_op<PathSep>();
  // The end of input is tested first, then a literal, so that each gets its own message.
  if (!input.peek_any_ident()) {
    if (input.is_empty()) return input.error("expected nested attribute");
    if (input.peek_lit()) return input.error("unexpected literal in nested attribute, expected ident");
    return input.error("unexpected token in nested attribute, expected ident");
  }
  path.segments.push_default().ident = *input.parse_any_ident();
  // Reads no generic arguments; the path ends at the first token that is not `::`. Once a `::` is
  // taken an identifier must follow, so `a::b` gives two segments and one separator, while `a::`
  // is an error.
  while (input.peek_op<PathSep>()) {
    path.segments.push_punct(*input.parse_op<PathSep>());
    auto ident = input.parse_any_ident();
    if (!ident) return std::move(ident).error();
    path.segments.push_default().ident = std::move(*ident);
  }
  return path;
}

ParseResult<Meta> parse_meta(ParseStream& input) {
  auto path = parse_meta_path(input);
  if (!path) return std::move(path).error();
  return parse_meta_after_path(std::move(*path), input);
}

// For callers that have already read the path. A token that starts neither a group nor a value is
// left in the input, and the result is the bare path.
ParseResult<Meta> parse_meta_after_path(Path path, ParseStream& input) {
  if (input.peek_group(Delimiter::Parenthesis) || input.peek_group(Delimiter::Bracket) ||
      input.peek_group(Delimiter::Brace)) {
    auto delimited = parse_macro_delimited(input);
    return Meta{MetaList{std::move(path), delimited->first, std::move(delimited->second)}};
  }
  // A lone `=` test would also match the first character of `==` and `=>`. With `a => b` the
  // result is the path `a`, and `=>` stays for the caller.
  if (input.peek_punct('=') && !input.peek_op<EqEq>() && !input.peek_op<FatArrow>()) {
    return parse_name_value(std::move(path), input);
  }
  return Meta{std::move(path)};
}

void to_tokens(const Meta& meta, tokens::TokenStreamBuilder& out) {
  std::visit([&out](const auto& m) { to_tokens(m, out); }, meta.kind);
}

void to_tokens(const MetaList& list, tokens::TokenStreamBuilder& out) {
  to_tokens(list.path, out);
  delimited_to_tokens(list.delimiter, list.tokens, out);
}

void to_tokens(const MetaNameValue& name_value, tokens::TokenStreamBuilder& out) {
  to_tokens(name_value.path, out);
  name_value.eq.to_tokens(out);
  to_tokens(*name_value.value, out);
}

void to_tokens(const Attribute& attr, tokens::TokenStreamBuilder& out) {
  attr.pound.to_tokens(out);
  // The style alone decides whether `!` is printed. An Inner attribute built without a stored
  // `bang` gets a default one, and a `bang` on an Outer one is ignored.
  if (attr.style == AttrStyle::Inner) attr.bang.value_or(Not()).to_tokens(out);
  out.open_group(Delimiter::Bracket, attr.bracket.open);
  to_tokens(attr.meta, out);
  out.close_group(attr.bracket.close);
}

void to_tokens(const std::vector<Attribute>& attrs, tokens::TokenStreamBuilder& out) {
  for (const Attribute& attr : attrs) to_tokens(attr, out);
}

Span span_of(const Meta& meta) noexcept {
  return std::visit([](const auto& m) { return span_of(m); }, meta.kind);
}

// Runs from the path to the closing delimiter, so an empty list such as `a()` is still covered
// whole.
Span span_of(const MetaList& list) noexcept { return detail::join(span_of(list.path), list.delimiter.span.close); }

Span span_of(const MetaNameValue& name_value) noexcept {
  return detail::join(span_of(name_value.path), span_of(*name_value.value));
}

Span span_of(const Attribute& attr) noexcept { return detail::join(attr.pound.span(), attr.bracket.close); }

// `derive(A)` gives `Meta::List(MetaList { path: derive, delimiter: Paren, tokens: A })`, and a
// bare `test` gives `Meta::Path(Path(test))`.
std::string debug_text(const Meta& meta) {
  if (const auto* list = meta.as_list()) return "Meta::List(" + debug_text(*list) + ")";
  if (const auto* nv = meta.as_name_value()) return "Meta::NameValue(" + debug_text(*nv) + ")";
  return "Meta::Path(Path(" + to_text(std::get<Path>(meta.kind)) + "))";
}

std::string debug_text(const MetaList& list) {
  return "MetaList { path: " + to_text(list.path) + ", delimiter: " + delimiter_text(list.delimiter.delimiter) +
         ", tokens: " + tokens::to_string(list.tokens) + " }";
}

std::string debug_text(const MetaNameValue& name_value) {
  return "MetaNameValue { path: " + to_text(name_value.path) + ", value: " + debug_text(*name_value.value) + " }";
}

std::string debug_text(const Attribute& attr) {
  std::string style = attr.style == AttrStyle::Outer ? "Outer" : "Inner";
  return "Attribute { style: " + style + ", meta: " + debug_text(attr.meta) + " }";
}

}  // namespace vornell::syntax
