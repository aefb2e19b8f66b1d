// Postfix forms: calls, field accesses (tuple indices included), method calls, indexing, `?` and
// `.await`.
#include <string>
#include <utility>

#include "parser.hpp"

namespace vornell::syntax::expr_parser {
namespace {

// The literal at the current position, classified; nothing when the token is no literal.
std::optional<Lit> peek_literal(const ParseStream& input) {
  // This only looks: the text is copied and the stream stays where it is, so a caller that accepts
  // the literal has to advance past it.
  std::string_view text = input.literal_text();
  if (text.empty()) return std::nullopt;
  return Lit::from_token(tokens::Literal(std::string(text), input.span()));
}

// A tuple index read from the text `digits` (one piece of a float such as `0.1`), at `span`.
ParseResult<Index> index_from_text(std::string_view text, Span span) {
  Lit lit = Lit::from_token(tokens::Literal(std::string(text), span));
  // The text is classified again as a literal of its own, so a piece that is not a plain integer
  // is refused here. `1u8` passes this test but fails the next one because of its suffix.
  if (lit.kind() != LitKind::Int) return Error(span, "expected integer literal");
  if (!lit.suffix().empty()) return Error(span, "expected unsuffixed integer");
  auto value = lit.int_value_u64();
  // A value that can't be read as 64 bits and one above 4294967295 get the same error, so the cast
  // below never truncates.
  if (!value || *value > 0xFFFFFFFFu) return Error(span, "number too large to fit in target type");
  return Index{static_cast<std::uint32_t>(*value), tokens::Literal(std::string(text), span)};
}

ParseResult<ExprPtr> field_expr(ExprPtr base, Dot dot, Member member, JoinedFloat joined, Span at) {
  return finish(ExprField{std::move(base), dot, std::move(member), std::move(joined)}, at);
}

// What a float token after `.` made: the accesses are complete (`x.0.1`), or the float ended in a
// dot (`x.0. f`) that stands for the next access's dot.
struct FloatIndex {
  bool complete = false;
  JoinedFloat pending;
};

// `x.0.1` arrives as `x`, `.`, `0.1`: one access per piece of the float.
ParseResult<FloatIndex> multi_index(ParseStream& input, ExprPtr& e, Dot& dot) {
  // The token is copied before the stream advances because `text` is a view into it and it may
  // also be stored in the result. `e` and `dot` are updated in place. After an error `e` may
  // already have been moved from, so the caller must give it up.
  tokens::Literal float_token(std::string(input.literal_text()), input.span());
  input.advance();
  Span span = float_token.span();
  std::string_view text = float_token.text();
  bool trailing_dot = !text.empty() && text.back() == '.';
  // For `0.` the dot is cut off first. Otherwise the split would find it and leave an empty second
  // piece to be read as an index.
  if (trailing_dot) text.remove_suffix(1);
  std::size_t split = text.find('.');
  // `0.1` splits at 1 into `0` and `1`. Without a dot the split is npos and substr takes the whole
  // text, so `x.1e5` fails here because `1e5` is no integer.
  auto first = index_from_text(text.substr(0, split), span);
  if (!first) return std::move(first).error();
  auto inner = field_expr(std::move(e), dot, Member{*first}, std::nullopt, span);
  if (!inner) return std::move(inner).error();
  e = std::move(*inner);
  // The next access's dot lies inside the float, so it can only be given the float's span.
  dot = Dot(span);
  // At this point `e` is `x.0` and the dot is already spent. The float goes back to the caller,
  // which attaches it to whatever access comes next.
  if (split == std::string_view::npos) return FloatIndex{false, float_token};
  auto second = index_from_text(text.substr(split + 1), span);
  if (!second) return std::move(second).error();
  // Only the outer access keeps the float; the inner one got none. That marks the two accesses as
  // having come from a single token.
  auto outer = field_expr(std::move(e), dot, Member{*second}, float_token, span);
  if (!outer) return std::move(outer).error();
  e = std::move(*outer);
  return FloatIndex{true, std::nullopt};
}

ParseResult<ExprPtr> method_call(ParseStream& input, ExprPtr receiver, Dot dot, Ident method, JoinedFloat joined) {
  std::optional<AngleBracketedGenericArguments> turbofish;
  if (input.peek_op<PathSep>()) {
    auto args = parse_angle_bracketed_args(input);
    if (!args) return std::move(args).error();
    turbofish = std::move(*args);
  }
  // Once a turbofish was read the parentheses are required, so `x.f::<T>` alone is an error and
  // not a field access.
  auto paren = input.parse_group(Delimiter::Parenthesis);
  if (!paren) return std::move(paren).error();
  auto args = parse_terminated_exprs(paren->content);
  if (!args) return std::move(args).error();
  ExprMethodCall call{std::move(receiver), dot,        std::move(method),  std::move(turbofish),
                      paren->span,         std::move(*args), std::move(joined)};
  return finish(std::move(call), dot.span());
}

bool peek_float(const ParseStream& input) {
  auto lit = peek_literal(input);
  return lit && lit->kind() == LitKind::Float;
}

// Everything after the `.` of `e.`: a tuple index, `.await`, a method call or a field.
ParseResult<ExprPtr> dot_trailer(ParseStream& input, ExprPtr e) {
  auto parsed_dot = input.parse_op<Dot>();
  if (!parsed_dot) return std::move(parsed_dot).error();
  Dot dot = *parsed_dot;
  JoinedFloat joined;
  // Floats have to be handled before parse_member, which accepts integer literals only. In `x.0.1`
  // both accesses are then done, and further trailers are left to the loop in trailer_helper.
  if (peek_float(input)) {
    auto indexed = multi_index(input, e, dot);
    if (!indexed) return std::move(indexed).error();
    if (indexed->complete) return e;
    joined = std::move(indexed->pending);
  }
  // Tested before the member is parsed, so that `.await` does not become a field or method of that
  // name. It also works after a float that ended in a dot, as in `x.0.await` when that arrives as
  // `0.` and `await`.
  if (input.peek_keyword("await")) {
    Keyword await_kw = *input.parse_keyword("await");
    return finish(ExprAwait{std::move(e), dot, await_kw, std::move(joined)}, dot.span());
  }
  auto member = parse_member(input);
  if (!member) return std::move(member).error();
  // Only a named member can be a method. `x.0(1)` becomes the field `x.0` here, and the next round
  // of trailer_helper turns it into a call.
  if (member->is_named() && (input.peek_op<PathSep>() || input.peek_group(Delimiter::Parenthesis))) {
    return method_call(input, std::move(e), dot, *member->ident(), std::move(joined));
  }
  return field_expr(std::move(e), dot, std::move(*member), std::move(joined), dot.span());
}

ParseResult<ExprPtr> call_trailer(ParseStream& input, ExprPtr func) {
  auto paren = input.parse_group(Delimiter::Parenthesis);
  if (!paren) return std::move(paren).error();
  auto args = parse_terminated_exprs(paren->content);
  if (!args) return std::move(args).error();
  return finish(ExprCall{std::move(func), paren->span, std::move(*args)}, paren->span.open);
}

ParseResult<ExprPtr> index_trailer(ParseStream& input, ExprPtr base) {
  auto bracket = input.parse_group(Delimiter::Bracket);
  if (!bracket) return std::move(bracket).error();
  auto index = parse_expr(bracket->content);
  if (!index) return index;
  return finish(ExprIndex{std::move(base), bracket->span, std::move(*index)}, bracket->span.open);
}

ParseResult<ExprPtr> try_trailer(ParseStream& input, ExprPtr base) {
  auto question = input.parse_op<Question>();
  if (!question) return std::move(question).error();
  return finish(ExprTry{std::move(base), *question}, question->span());
}

// Attributes in front of `..` would attach to nothing the compiler accepts.
Error range_attrs_error(const ExprPtr& range) {
  // The caller must have checked that the node is a range, as the result of get is dereferenced
  // directly.
  const RangeLimits& limits = range->get<ExprRange>()->limits;
  return Error(limits.span(), "attributes are not allowed on range expressions starting with `..`");
}

}  // namespace

ParseResult<Member> parse_member(ParseStream& input) {
  if (input.peek_ident()) return Member{*input.parse_ident()};
  auto lit = peek_literal(input);
  if (!lit || lit->kind() != LitKind::Int) return input.error("expected identifier or integer");
  auto index = index_from_text(lit->token().text(), lit->span());
  if (!index) return std::move(index).error();
  // The stream moves on only after the index has been accepted, so on an error it still stands at
  // the offending literal.
  input.advance();
  return Member{std::move(*index)};
}

ParseResult<ExprPtr> trailer_helper(ParseStream& input, ExprPtr e) {
  for (;;) {
    // This value is only a placeholder: each branch that goes on replaces it, and the last one
    // returns `e` itself.
    ParseResult<ExprPtr> next = e;
    // A range that reaches this loop takes no `.` or `?`, though a call or an index is still read
    // after it. A `..` is never a trailer, so in `a..b` the loop ends after `a` and leaves the
    // operator to the caller.
    bool is_range = is_kind(e, ExprKind::Range);
    if (input.peek_group(Delimiter::Parenthesis)) {
      next = call_trailer(input, std::move(e));
    } else if (input.peek_punct('.') && !input.peek_op<DotDot>() && !is_range) {
      next = dot_trailer(input, std::move(e));
    } else if (input.peek_group(Delimiter::Bracket)) {
      next = index_trailer(input, std::move(e));
    } else if (input.peek_punct('?') && !is_range) {
      next = try_trailer(input, std::move(e));
    } else {
      return e;
    }
    if (!next) return next;
    // The result becomes the base of the next trailer, which makes the chain nest to the left:
    // `a.f()?[0]` is an index of a try of a method call.
    e = std::move(*next);
  }
}

ParseResult<ExprPtr> trailer_expr(ParseStream& input, std::uint32_t begin, std::vector<Attribute> attrs,
                                  AllowStruct allow) {
  // `begin` must be the position before the attributes, since tokens kept verbatim are cut out
  // from there. The attributes passed in are then dropped, because those tokens already contain
  // them.
  auto atom = atom_expr(input, allow);
  if (!atom) return atom;
  auto e = trailer_helper(input, std::move(*atom));
  if (!e) return e;
  // Tokens kept as they are include the attributes written in front of them.
  if ((*e)->kind() == ExprKind::Verbatim) return make_node(Verbatim{tokens_since(input, begin)});
  if (attrs.empty()) return e;
  if ((*e)->kind() == ExprKind::Range) return range_attrs_error(*e);
  // Attributes go on the finished chain and not on its first atom: in `#[a] x.f()` the method call
  // carries them.
  return with_attrs(std::move(*e), std::move(attrs));
}

}  // namespace vornell::syntax::expr_parser
