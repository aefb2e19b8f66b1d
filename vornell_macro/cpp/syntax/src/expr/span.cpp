// The span of an expression: from the start of its first token to the end of its last. Only the
// outer edges are visited, so the cost is the height of the tree, not its size.
#include "vornell/syntax/expr.hpp"

namespace vornell::syntax {
namespace {

// Mutual recursion ties these two to the visitors below: first_span picks an attribute or calls
// first_of_node, whose visitor hands the leftmost child to first_of, which comes back here.
// last_span does the same along the right edge. For `a.b + c` the first span goes binary, field,
// path `a`, while the last goes binary, path `c`.
Span first_span(const Expr& e) noexcept;
Span last_span(const Expr& e) noexcept;

// A null child gives the call site instead of being dereferenced. The visitors rely on this and
// pass children on without a check of their own.
Span first_of(const ExprPtr& e) noexcept { return e ? first_span(*e) : Span::call_site(); }
Span last_of(const ExprPtr& e) noexcept { return e ? last_span(*e) : Span::call_site(); }

// An empty stream has no tree at begin_index, so it must be caught before tree_at is called.
Span tokens_first(const tokens::TokenStream& stream) noexcept {
  return stream.empty() ? Span::call_site() : stream.tree_at(stream.begin_index()).span();
}

Span tokens_last(const tokens::TokenStream& stream) noexcept {
  if (stream.empty()) return Span::call_site();
  std::uint32_t last = stream.begin_index();
  // The stream is only stepped forwards here, so the last tree is found by walking from the front.
  // `last` stays one step behind `i` and so ends on a real tree, never on end_index, which is past
  // the last one.
  for (std::uint32_t i = last; i != stream.end_index(); i = stream.next_index(i)) last = i;
  return stream.tree_at(last).span();
}

// In `'a: loop {}` the label comes before the keyword, so its apostrophe is the first token.
// Without a label the caller's own opening token is used.
Span label_first(const std::optional<Label>& label, Span otherwise) noexcept {
  return label ? label->name.apostrophe : otherwise;
}

// A member is either a name or an index. The second line dereferences index() unchecked and
// depends on that.
Span member_span(const Member& member) noexcept {
  if (const Ident* ident = member.ident()) return ident->span();
  return member.index()->token.span();
}

// In `<T as Trait>::f` the `<` stands before the whole path. Without a qualified self the span of
// the entire path is returned, which is wider than one token, but its start is what counts once
// span_of joins it with the last span.
Span path_first(const std::optional<QSelf>& qself, const Path& path) noexcept {
  return qself ? qself->lt.span() : span_of(path);
}

Span closure_first(const ExprClosure& e) noexcept {
  if (e.lifetimes) return span_of(*e.lifetimes);
  // The order of this list is the order in which the modifiers are written, and the first one
  // present wins: `async move |x| x` starts at `async`. Reordering it would make the span start
  // too late.
  for (const auto* kw : {&e.const_kw, &e.static_kw, &e.async_kw, &e.move_kw}) {
    if (*kw) return (*kw)->span;
  }
  return e.or1.span();
}

// std::visit needs an overload for each alternative of ExprNode, so a new kind of expression has
// to be added both here and in last_of_node. Kinds that open with their own token return it, and
// kinds that open with a child go on into that child.
Span first_of_node(const ExprNode& node) noexcept {
  struct Visitor {
    Span operator()(const ExprArray& e) const { return e.bracket.open; }
    Span operator()(const ExprAssign& e) const { return first_of(e.left); }
    Span operator()(const ExprAsync& e) const { return e.async_kw.span; }
    Span operator()(const ExprAwait& e) const { return first_of(e.base); }
    Span operator()(const ExprBinary& e) const { return first_of(e.left); }
    Span operator()(const ExprBlock& e) const { return label_first(e.label, e.block.brace.open); }
    Span operator()(const ExprBreak& e) const { return e.break_kw.span; }
    Span operator()(const ExprCall& e) const { return first_of(e.func); }
    Span operator()(const ExprCast& e) const { return first_of(e.expr); }
    Span operator()(const ExprClosure& e) const { return closure_first(e); }
    Span operator()(const ExprConst& e) const { return e.const_kw.span; }
    Span operator()(const ExprContinue& e) const { return e.continue_kw.span; }
    Span operator()(const ExprField& e) const { return first_of(e.base); }
    Span operator()(const ExprForLoop& e) const { return label_first(e.label, e.for_kw.span); }
    Span operator()(const ExprGroup& e) const { return e.group.open; }
    Span operator()(const ExprIf& e) const { return e.if_kw.span; }
    Span operator()(const ExprIndex& e) const { return first_of(e.expr); }
    Span operator()(const ExprInfer& e) const { return e.underscore.span; }
    Span operator()(const ExprLet& e) const { return e.let_kw.span; }
    Span operator()(const ExprLit& e) const { return span_of(e.lit); }
    Span operator()(const ExprLoop& e) const { return label_first(e.label, e.loop_kw.span); }
    Span operator()(const ExprMacro& e) const { return span_of(e.mac); }
    Span operator()(const ExprMatch& e) const { return e.match_kw.span; }
    Span operator()(const ExprMethodCall& e) const { return first_of(e.receiver); }
    Span operator()(const ExprParen& e) const { return e.paren.open; }
    Span operator()(const ExprPath& e) const { return path_first(e.qself, e.path); }
    // `..b` has no start expression, so it begins at the first dot. `a..b` begins wherever `a`
    // does.
    Span operator()(const ExprRange& e) const { return e.start ? first_of(e.start) : e.limits.spans[0]; }
    Span operator()(const ExprRawAddr& e) const { return e.and_token.span(); }
    Span operator()(const ExprReference& e) const { return e.and_token.span(); }
    Span operator()(const ExprRepeat& e) const { return e.bracket.open; }
    Span operator()(const ExprReturn& e) const { return e.return_kw.span; }
    Span operator()(const ExprStruct& e) const { return path_first(e.qself, e.path); }
    Span operator()(const ExprTry& e) const { return first_of(e.expr); }
    Span operator()(const ExprTryBlock& e) const { return e.try_kw.span; }
    Span operator()(const ExprTuple& e) const { return e.paren.open; }
    Span operator()(const ExprUnary& e) const { return e.op.span; }
    Span operator()(const ExprUnsafe& e) const { return e.unsafe_kw.span; }
    Span operator()(const Verbatim& e) const { return tokens_first(e.tokens); }
    Span operator()(const ExprWhile& e) const { return label_first(e.label, e.while_kw.span); }
    Span operator()(const ExprYield& e) const { return e.yield_kw.span; }
  };
  return std::visit(Visitor{}, node);
}

// For forms whose last part is optional: the end of the value if there is one, else the token that
// ends the form without it.
Span optional_tail(const ExprPtr& value, Span otherwise) noexcept { return value ? last_of(value) : otherwise; }

Span last_of_node(const ExprNode& node) noexcept {
  struct Visitor {
    Span operator()(const ExprArray& e) const { return e.bracket.close; }
    Span operator()(const ExprAssign& e) const { return last_of(e.right); }
    Span operator()(const ExprAsync& e) const { return e.block.brace.close; }
    Span operator()(const ExprAwait& e) const { return e.await_kw.span; }
    Span operator()(const ExprBinary& e) const { return last_of(e.right); }
    Span operator()(const ExprBlock& e) const { return e.block.brace.close; }
    Span operator()(const ExprBreak& e) const {
      // Three endings are possible: `break 'a 1` ends at the value, `break 'a` at the label and a
      // bare `break` at the keyword.
      return optional_tail(e.expr, e.label ? span_of(*e.label) : e.break_kw.span);
    }
    Span operator()(const ExprCall& e) const { return e.paren.close; }
    Span operator()(const ExprCast& e) const { return span_of(e.ty); }
    Span operator()(const ExprClosure& e) const { return last_of(e.body); }
    Span operator()(const ExprConst& e) const { return e.block.brace.close; }
    Span operator()(const ExprContinue& e) const { return e.label ? span_of(*e.label) : e.continue_kw.span; }
    Span operator()(const ExprField& e) const {
      // In `x.0.1` the index `1` has no token of its own in the source, since it is part of the
      // float `0.1`, so the float's span ends the access. A float such as `0.` only supplied the
      // dot, and then the member has its own span.
      return joined_float_holds_index(e.joined_float) ? e.joined_float->span() : member_span(e.member);
    }
    Span operator()(const ExprForLoop& e) const { return e.body.brace.close; }
    Span operator()(const ExprGroup& e) const { return e.group.close; }
    // An `else if` chain is followed through else_branch down to its final block. Without an else
    // the closing brace of the then block is the end.
    Span operator()(const ExprIf& e) const { return optional_tail(e.else_branch, e.then_branch.brace.close); }
    Span operator()(const ExprIndex& e) const { return e.bracket.close; }
    Span operator()(const ExprInfer& e) const { return e.underscore.span; }
    Span operator()(const ExprLet& e) const { return last_of(e.expr); }
    Span operator()(const ExprLit& e) const { return span_of(e.lit); }
    Span operator()(const ExprLoop& e) const { return e.body.brace.close; }
    Span operator()(const ExprMacro& e) const { return span_of(e.mac); }
    Span operator()(const ExprMatch& e) const { return e.brace.close; }
    Span operator()(const ExprMethodCall& e) const { return e.paren.close; }
    Span operator()(const ExprParen& e) const { return e.paren.close; }
    Span operator()(const ExprPath& e) const { return span_of(e.path); }
    // `a..` has no end expression and stops at the range operator itself.
    Span operator()(const ExprRange& e) const { return optional_tail(e.end, e.limits.span()); }
    Span operator()(const ExprRawAddr& e) const { return last_of(e.expr); }
    Span operator()(const ExprReference& e) const { return last_of(e.expr); }
    Span operator()(const ExprRepeat& e) const { return e.bracket.close; }
    Span operator()(const ExprReturn& e) const { return optional_tail(e.expr, e.return_kw.span); }
    Span operator()(const ExprStruct& e) const { return e.brace.close; }
    Span operator()(const ExprTry& e) const { return e.question.span(); }
    Span operator()(const ExprTryBlock& e) const { return e.block.brace.close; }
    Span operator()(const ExprTuple& e) const { return e.paren.close; }
    Span operator()(const ExprUnary& e) const { return last_of(e.expr); }
    Span operator()(const ExprUnsafe& e) const { return e.block.brace.close; }
    // Verbatim nodes hold plain tokens with no children to descend into, so both edges are read
    // from the stream.
    Span operator()(const Verbatim& e) const { return tokens_last(e.tokens); }
    Span operator()(const ExprWhile& e) const { return e.body.brace.close; }
    Span operator()(const ExprYield& e) const { return optional_tail(e.expr, e.yield_kw.span); }
  };
  return std::visit(Visitor{}, node);
}

// Outer attributes are written before the expression and are not part of the node, so the first of
// them moves the start to the left. They can't affect the end, which is why last_span ignores
// them.
Span first_span(const Expr& e) noexcept {
  return e.attrs.empty() ? first_of_node(e.node) : span_of(e.attrs.front());
}

Span last_span(const Expr& e) noexcept { return last_of_node(e.node); }

}  // namespace

Span span_of(const Expr& expr) noexcept { return first_span(expr).join(last_span(expr)); }

Span span_of(const ExprPtr& expr) noexcept { return expr ? span_of(*expr) : Span::call_site(); }

// The trailing comma belongs to the arm when it is present. Otherwise the arm ends with its body.
Span span_of(const Arm& arm) noexcept {
  Span first = arm.attrs.empty() ? tokens_first(arm.pat.tokens) : span_of(arm.attrs.front());
  return first.join(arm.comma ? arm.comma->span() : last_of(arm.body));
}

Span span_of(const FieldValue& field) noexcept {
  Span first = field.attrs.empty() ? member_span(field.member) : span_of(field.attrs.front());
  // Without a colon the field is shorthand, as in `S { x }`, and the member is both its start and
  // its end. With `x: 1` the value gives the end.
  return first.join(field.colon ? last_of(field.expr) : member_span(field.member));
}

Span span_of(const ClosureParam& param) noexcept {
  Span first = param.attrs.empty() ? tokens_first(param.pat.tokens) : span_of(param.attrs.front());
  // The type is optional on closure parameters: `|x: u8|` ends at the type, `|x|` at the last
  // token of the pattern.
  return first.join(param.ty ? span_of(param.ty) : tokens_last(param.pat.tokens));
}

// The colon is included, so the span of `'a:` is one character longer than that of the bare
// lifetime.
Span span_of(const Label& label) noexcept { return label.name.apostrophe.join(label.colon.span()); }

Span span_of(const Block& block) noexcept { return block.brace.join(); }

// A pattern is kept as tokens, so its edges are its first and last trees. For an empty pattern
// both sides are the call site.
Span span_of(const Pat& pat) noexcept { return tokens_first(pat.tokens).join(tokens_last(pat.tokens)); }

Span span_of(const Member& member) noexcept { return member_span(member); }

}  // namespace vornell::syntax
