// Atoms: the forms that need no precedence because they are closed on both sides.
#include <utility>

#include "parser.hpp"

namespace vornell::syntax::expr_parser {
namespace {

// Looks up to two tokens ahead for the brace, so `async move |x| x` is not mistaken for a block.
// `atom_expr` must ask this before `peek_closure`, which accepts `async move` without looking at
// what follows.
bool peek_async_block(const ParseStream& input) noexcept {
  return input.peek_keyword("async") &&
         (input.peek_group(Delimiter::Brace, 1) ||
          (input.peek_keyword("move", 1) && input.peek_group(Delimiter::Brace, 2)));
}

// Tells closures from other forms that share their first keyword. `for` counts only when closure
// lifetimes follow, leaving loops to `keyword_atom`, and `const` only when no brace follows,
// leaving `const { .. }` to `expr_const`. A single `|` is enough to match, so the empty parameter
// list `||` is covered too.
bool peek_closure(const ParseStream& input) noexcept {
  return input.peek_punct('|') || input.peek_keyword("move") ||
         (input.peek_keyword("for") && peek_closure_lifetimes(input)) ||
         (input.peek_keyword("const") && !input.peek_group(Delimiter::Brace, 1)) || input.peek_keyword("static") ||
         (input.peek_keyword("async") && (input.peek_punct('|', 1) || input.peek_keyword("move", 1)));
}

// The `<` opens a qualified path such as `<T as Trait>::f`. `try` starts a path only before `!` or
// `::`, as in `try!(x)`; `try { .. }` is a block that `atom_expr` takes earlier.
bool peek_path_start(const ParseStream& input) noexcept {
  return input.peek_ident() || input.peek_op<PathSep>() || input.peek_punct('<') || input.peek_keyword("self") ||
         input.peek_keyword("Self") || input.peek_keyword("super") || input.peek_keyword("crate") ||
         (input.peek_keyword("try") && (input.peek_punct('!', 1) || input.peek_op<PathSep>(1)));
}

// The brace-bodied and keyword-led atoms, tried after paths and groups.
ParseResult<ExprPtr> keyword_atom(ParseStream& input, AllowStruct allow) {
  // `allow` is handed on to `break`, `let` and the prefix range, whose operands can run up to a
  // brace that belongs to an enclosing construct, as in `while let p = x { .. }`.
  if (input.peek_keyword("break")) return expr_break(input, allow);
  if (input.peek_keyword("continue")) return expr_continue(input);
  if (input.peek_keyword("return")) return expr_return(input);
  if (input.peek_keyword("become")) return expr_become(input);
  if (input.peek_group(Delimiter::Bracket)) return array_or_repeat(input);
  if (input.peek_keyword("let")) return expr_let(input, allow);
  if (input.peek_keyword("if")) return expr_if(input);
  if (input.peek_keyword("while")) return expr_while(input);
  if (input.peek_keyword("for")) return expr_for_loop(input);
  if (input.peek_keyword("loop")) return expr_loop(input);
  if (input.peek_keyword("match")) return expr_match(input);
  if (input.peek_keyword("yield")) return expr_yield(input);
  if (input.peek_keyword("unsafe")) return expr_unsafe(input);
  // Only `const` followed by a brace gets this far, because `peek_closure` has claimed the rest.
  if (input.peek_keyword("const")) return expr_const(input);
  if (input.peek_group(Delimiter::Brace)) return expr_block(input);
  // This test also matches `..=`, which `parse_range_limits` then tells apart.
  if (input.peek_op<DotDot>()) return expr_range_atom(input, allow);
  if (input.peek_keyword("_")) return expr_infer(input);
  if (input.peek_lifetime()) return expr_labeled(input);
  return input.error("expected an expression");
}

// True when no segment carries arguments: `a::b` passes, `a::<u8>` does not. `rest_of_path` uses
// it to decide whether a `!` may turn the path into a macro call.
bool is_mod_style(const Path& path) noexcept {
  for (const auto& segment : path.segments) {
    if (!std::holds_alternative<std::monostate>(segment.arguments)) return false;
  }
  return true;
}

ParseResult<FieldValue> parse_field_value(ParseStream& input) {
  auto attrs = parse_outer_attributes(input);
  if (!attrs) return std::move(attrs).error();
  auto member = parse_member(input);
  if (!member) return std::move(member).error();
  FieldValue field{std::move(*attrs), std::move(*member), std::nullopt, nullptr};
  // A named field may omit its value, but a tuple index may not: `S { 0: x }` is accepted, while
  // `S { 0 }` goes into this branch and fails on the missing colon. For the shorthand `S { b }`,
  // `colon` stays empty and the expression becomes the path `b`.
  if (input.peek_punct(':') || !field.member.is_named()) {
    auto colon = input.parse_op<Colon>();
    if (!colon) return std::move(colon).error();
    field.colon = *colon;
    auto value = parse_expr(input);
    if (!value) return std::move(value).error();
    field.expr = std::move(*value);
  } else {
    field.expr = make_path_expr(Path::from_ident(*field.member.ident()));
  }
  return field;
}

// The fields of `S { a: 1, b, ..base }` after the path.
ParseResult<ExprPtr> struct_literal(ParseStream& input, std::optional<QSelf> qself, Path path) {
  auto brace = input.parse_group(Delimiter::Brace);
  if (!brace) return std::move(brace).error();
  ParseStream& content = brace->content;
  ExprStruct node{std::move(qself), std::move(path), brace->span, {}, std::nullopt, nullptr};
  while (!content.is_empty()) {
    // A `..` ends the list whatever follows it. In `S { a: 1, b, ..base }` two fields and two
    // commas are stored before `rest` receives `base`. With nothing after the dots, as in `S { a,
    // .. }`, `dot2` is set and `rest` stays null.
    if (content.peek_op<DotDot>()) {
      node.dot2 = *content.parse_op<DotDot>();
      if (content.is_empty()) break;
      auto rest = parse_expr(content);
      if (!rest) return rest;
      node.rest = std::move(*rest);
      break;
    }
    auto field = parse_field_value(content);
    if (!field) return std::move(field).error();
    node.fields.push_value(std::move(*field));
    if (content.is_empty()) break;
    auto comma = content.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    node.fields.push_punct(*comma);
  }
  return finish(std::move(node), brace->span.open);
}

// What follows a path: `!` makes a macro, a brace a struct literal (where allowed).
ParseResult<ExprPtr> rest_of_path(ParseStream& input, std::optional<QSelf> qself, Path path, AllowStruct allow) {
  // Three things keep a `!` from making a macro: a qualified self type, generic arguments in the
  // path, and a following `=`, since `a != b` is a comparison.
  if (!qself && input.peek_punct('!') && !input.peek_op<Op<'!', '='>>() && is_mod_style(path)) {
    auto mac = parse_macro_after_path(std::move(path), input);
    if (!mac) return std::move(mac).error();
    return make_node(ExprMacro{std::move(*mac)});
  }
  // Where struct literals are not allowed, the brace is left unread for the enclosing construct:
  // in `if x == y { .. }` it opens the body, and `y` stays a plain path.
  if (allow == AllowStruct::Yes && input.peek_group(Delimiter::Brace)) {
    return struct_literal(input, std::move(qself), std::move(path));
  }
  return make_node(ExprPath{std::move(qself), std::move(path)});
}

// A path expression in invisible delimiters may go on after them: `$p::f`, `$p!()`, `$p { .. }`.
ParseResult<ExprPtr> extend_grouped_path(ParseStream& input, const ExprPath& grouped, AllowStruct allow) {
  // Works on a copy, because `grouped` belongs to the expression that the caller still wraps in a
  // group when nothing follows the path.
  Path path = grouped.path;
  std::size_t grouped_len = path.segments.size();
  if (auto rest = parse_path_rest(input, path, true); !rest) return std::move(rest).error();
  auto extended = rest_of_path(input, grouped.qself, std::move(path), allow);
  if (!extended) return extended;
  const auto* as_path = (*extended)->get<ExprPath>();
  // An unchanged segment count means that nothing was added, and a null pointer reports this as a
  // success, not an error. With `a::b` in the group, a following `::f` gives three segments
  // against two, so the longer path is returned. A macro or struct literal is not an `ExprPath`
  // and is returned as well.
  if (as_path && as_path->path.segments.size() == grouped_len) return ExprPtr();
  return extended;
}

}  // namespace

// The order of these tests matters where forms share a first token. Async blocks come before
// closures, `builtin #` before paths, since `builtin` is otherwise an ordinary identifier, and
// whatever is left falls to `keyword_atom`, which reports the error when nothing fits.
ParseResult<ExprPtr> atom_expr(ParseStream& input, AllowStruct allow) {
  if (input.peek_group(Delimiter::None)) return expr_group(input, allow);
  if (input.peek_lit()) return expr_lit(input);
  if (peek_async_block(input)) return expr_async(input);
  if (input.peek_keyword("try") && input.peek_group(Delimiter::Brace, 1)) return expr_try_block(input);
  if (peek_closure(input)) return expr_closure(input, allow);
  if (input.peek_keyword("builtin") && input.peek_punct('#', 1)) return expr_builtin(input);
  if (peek_path_start(input)) return path_or_macro_or_struct(input, allow);
  if (input.peek_group(Delimiter::Parenthesis)) return paren_or_tuple(input);
  return keyword_atom(input, allow);
}

ParseResult<ExprPtr> expr_group(ParseStream& input, AllowStruct allow) {
  auto group = input.parse_group(Delimiter::None);
  if (!group) return std::move(group).error();
  auto inner = parse_expr(group->content);
  if (!inner) return inner;
  const auto* path = (*inner)->get<ExprPath>();
  // The extended node is built from the path and its self type alone, so a path with attributes is
  // kept in its group and does not lose them.
  if (path && (*inner)->attrs.empty()) {
    auto extended = extend_grouped_path(input, *path, allow);
    if (!extended) return extended;
    // Null means that the path ended with the group. The group node is then kept, so that the
    // boundary of the invisible delimiters survives in the tree.
    if (*extended) return extended;
  }
  return finish(ExprGroup{group->span, std::move(*inner)}, group->span.open);
}

ParseResult<ExprPtr> path_or_macro_or_struct(ParseStream& input, AllowStruct allow) {
  auto qpath = parse_qpath(input, true);
  if (!qpath) return std::move(qpath).error();
  return rest_of_path(input, std::move(qpath->first), std::move(qpath->second), allow);
}

ParseResult<ExprPtr> paren_or_tuple(ParseStream& input) {
  auto paren = input.parse_group(Delimiter::Parenthesis);
  if (!paren) return std::move(paren).error();
  ParseStream& content = paren->content;
  // The comma decides between the forms: `()` is the empty tuple, `(a)` a parenthesized expression
  // and `(a,)` a tuple of one. Elements are read with `parse_expr`, so struct literals are allowed
  // again inside the parentheses even where the surrounding expression forbids them.
  if (content.is_empty()) return make_node(ExprTuple{paren->span, {}});
  auto first = parse_expr(content);
  if (!first) return first;
  if (content.is_empty()) return finish(ExprParen{paren->span, std::move(*first)}, paren->span.open);
  ExprTuple tuple{paren->span, {}};
  tuple.elems.push_value(std::move(*first));
  while (!content.is_empty()) {
    auto comma = content.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    tuple.elems.push_punct(*comma);
    // A trailing comma has been stored by now, so it is still there when the tuple is printed.
    if (content.is_empty()) break;
    auto value = parse_expr(content);
    if (!value) return value;
    tuple.elems.push_value(std::move(*value));
  }
  return finish(std::move(tuple), paren->span.open);
}

ParseResult<ExprPtr> array_or_repeat(ParseStream& input) {
  auto bracket = input.parse_group(Delimiter::Bracket);
  if (!bracket) return std::move(bracket).error();
  ParseStream& content = bracket->content;
  if (content.is_empty()) return make_node(ExprArray{bracket->span, {}});
  auto first = parse_expr(content);
  if (!first) return first;
  // The separator after the first element settles the form: `[0; 4]` is a repeat with a length,
  // `[0, 4]` a list of two.
  if (content.peek_punct(';')) {
    Semi semi = *content.parse_op<Semi>();
    auto len = parse_expr(content);
    if (!len) return len;
    return finish(ExprRepeat{bracket->span, std::move(*first), semi, std::move(*len)}, bracket->span.open);
  }
  // Checked here because either separator would still be valid after the first element; the loop
  // below would ask for a comma alone.
  if (!content.is_empty() && !content.peek_punct(',')) return content.error("expected `,` or `;`");
  ExprArray array{bracket->span, {}};
  array.elems.push_value(std::move(*first));
  while (!content.is_empty()) {
    auto comma = content.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    array.elems.push_punct(*comma);
    if (content.is_empty()) break;
    auto value = parse_expr(content);
    if (!value) return value;
    array.elems.push_value(std::move(*value));
  }
  return finish(std::move(array), bracket->span.open);
}

ParseResult<ExprPtr> expr_lit(ParseStream& input) {
  auto lit = parse_lit(input);
  if (!lit) return std::move(lit).error();
  return make_lit_expr(std::move(*lit));
}

ParseResult<ExprPtr> expr_infer(ParseStream& input) {
  auto underscore = input.parse_keyword("_");
  if (!underscore) return std::move(underscore).error();
  return make_node(ExprInfer{*underscore});
}

// `builtin # name(...)`: compiler built-in syntax, kept as tokens.
ParseResult<ExprPtr> expr_builtin(ParseStream& input) {
  std::uint32_t begin = input.position();
  // Skips `builtin` and `#`, which `atom_expr` has already peeked. The position is taken before
  // them, so the stored tokens include both.
  input.advance(2);
  auto name = input.parse_ident();
  if (!name) return std::move(name).error();
  auto args = input.parse_group(Delimiter::Parenthesis);
  if (!args) return std::move(args).error();
  // The arguments are consumed without being interpreted, and the result is not needed: the tokens
  // are copied from the input by position.
  args->content.parse_rest();
  return make_node(Verbatim{tokens_since(input, begin)});
}

}  // namespace vornell::syntax::expr_parser
