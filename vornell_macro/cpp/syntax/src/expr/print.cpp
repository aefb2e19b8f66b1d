// Printing expressions back to tokens: every token the parser kept, in source order, with its
// span and spacing.
#include "vornell/syntax/expr.hpp"

namespace vornell::syntax {
namespace {

using Out = tokens::TokenStreamBuilder;

template <class F>
void delimited(Out& out, Delimiter delimiter, const DelimSpan& span, F&& inside) {
  out.open_group(delimiter, span.open);
  inside();
  out.close_group(span.close);
}

void print_exprs(const Punctuated<ExprPtr, Comma>& list, Out& out) {
  list.to_tokens(out, [](const ExprPtr& e, Out& o) { to_tokens(e, o); });
}

void print_keyword(const char* text, const std::optional<Keyword>& kw, Out& out) {
  if (kw) keyword_to_tokens(text, *kw, out);
}

void print_block(const Block& block, Out& out) { to_tokens(block, out); }

void print_label(const std::optional<Label>& label, Out& out) {
  if (label) to_tokens(*label, out);
}

void print_member(const Member& member, Out& out) { to_tokens(member, out); }

// `base.`, or, when the dot lies in a float token with the base's tuple index, the base's own base
// and dot followed by that token.
void print_base_and_dot(const ExprPtr& base, const Dot& dot, const JoinedFloat& joined, Out& out) {
  const auto* inner = joined ? base->get<ExprField>() : nullptr;
  if (!inner) {
    to_tokens(base, out);
    dot.to_tokens(out);
    return;
  }
  to_tokens(inner->base, out);
  inner->dot.to_tokens(out);
  out.push(*joined);
}

// The characters of a one-to-three character operator, joint but for the last.
void print_chars(std::string_view text, const Span* spans, Spacing last, Out& out) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    out.push(tokens::Punct(text[i], i + 1 < text.size() ? Spacing::Joint : last, spans[i]));
  }
}

void print(const ExprArray& e, Out& out) {
  delimited(out, Delimiter::Bracket, e.bracket, [&] { print_exprs(e.elems, out); });
}

void print(const ExprAssign& e, Out& out) {
  to_tokens(e.left, out);
  e.eq.to_tokens(out);
  to_tokens(e.right, out);
}

void print(const ExprAsync& e, Out& out) {
  keyword_to_tokens("async", e.async_kw, out);
  print_keyword("move", e.move_kw, out);
  print_block(e.block, out);
}

void print(const ExprAwait& e, Out& out) {
  print_base_and_dot(e.base, e.dot, e.joined_float, out);
  keyword_to_tokens("await", e.await_kw, out);
}

void print(const ExprBinary& e, Out& out) {
  to_tokens(e.left, out);
  print_chars(e.op.text(), e.op.spans.data(), e.op.spacing, out);
  to_tokens(e.right, out);
}

void print(const ExprBlock& e, Out& out) {
  print_label(e.label, out);
  print_block(e.block, out);
}

void print(const ExprBreak& e, Out& out) {
  keyword_to_tokens("break", e.break_kw, out);
  if (e.label) to_tokens(*e.label, out);
  if (e.expr) to_tokens(e.expr, out);
}

void print(const ExprCall& e, Out& out) {
  to_tokens(e.func, out);
  delimited(out, Delimiter::Parenthesis, e.paren, [&] { print_exprs(e.args, out); });
}

void print(const ExprCast& e, Out& out) {
  to_tokens(e.expr, out);
  keyword_to_tokens("as", e.as_kw, out);
  to_tokens(e.ty, out);
}

void print(const ExprClosure& e, Out& out) {
  if (e.lifetimes) to_tokens(*e.lifetimes, out);
  print_keyword("const", e.const_kw, out);
  print_keyword("static", e.static_kw, out);
  print_keyword("async", e.async_kw, out);
  print_keyword("move", e.move_kw, out);
  e.or1.to_tokens(out);
  e.inputs.to_tokens(out, [](const ClosureParam& param, Out& o) { to_tokens(param, o); });
  e.or2.to_tokens(out);
  to_tokens(e.output, out);
  to_tokens(e.body, out);
}

void print(const ExprConst& e, Out& out) {
  keyword_to_tokens("const", e.const_kw, out);
  print_block(e.block, out);
}

void print(const ExprContinue& e, Out& out) {
  keyword_to_tokens("continue", e.continue_kw, out);
  if (e.label) to_tokens(*e.label, out);
}

void print(const ExprField& e, Out& out) {
  print_base_and_dot(e.base, e.dot, e.joined_float, out);
  // In `x.0.1` this access's index is inside the float token too.
  if (joined_float_holds_index(e.joined_float) && e.base->get<ExprField>()) return;
  print_member(e.member, out);
}

void print(const ExprForLoop& e, Out& out) {
  print_label(e.label, out);
  keyword_to_tokens("for", e.for_kw, out);
  to_tokens(e.pat, out);
  keyword_to_tokens("in", e.in_kw, out);
  to_tokens(e.expr, out);
  print_block(e.body, out);
}

void print(const ExprGroup& e, Out& out) {
  delimited(out, Delimiter::None, e.group, [&] { to_tokens(e.expr, out); });
}

void print(const ExprIf& e, Out& out) {
  keyword_to_tokens("if", e.if_kw, out);
  to_tokens(e.cond, out);
  print_block(e.then_branch, out);
  print_keyword("else", e.else_kw, out);
  if (e.else_branch) to_tokens(e.else_branch, out);
}

void print(const ExprIndex& e, Out& out) {
  to_tokens(e.expr, out);
  delimited(out, Delimiter::Bracket, e.bracket, [&] { to_tokens(e.index, out); });
}

void print(const ExprInfer& e, Out& out) { keyword_to_tokens("_", e.underscore, out); }

void print(const ExprLet& e, Out& out) {
  keyword_to_tokens("let", e.let_kw, out);
  to_tokens(e.pat, out);
  e.eq.to_tokens(out);
  to_tokens(e.expr, out);
}

void print(const ExprLit& e, Out& out) { to_tokens(e.lit, out); }

void print(const ExprLoop& e, Out& out) {
  print_label(e.label, out);
  keyword_to_tokens("loop", e.loop_kw, out);
  print_block(e.body, out);
}

void print(const ExprMacro& e, Out& out) { to_tokens(e.mac, out); }

void print(const ExprMatch& e, Out& out) {
  keyword_to_tokens("match", e.match_kw, out);
  to_tokens(e.expr, out);
  delimited(out, Delimiter::Brace, e.brace, [&] {
    to_tokens(e.inner_attrs, out);
    for (const auto& arm : e.arms) to_tokens(arm, out);
  });
}

void print(const ExprMethodCall& e, Out& out) {
  print_base_and_dot(e.receiver, e.dot, e.joined_float, out);
  to_tokens(e.method, out);
  if (e.turbofish) to_tokens(*e.turbofish, out);
  delimited(out, Delimiter::Parenthesis, e.paren, [&] { print_exprs(e.args, out); });
}

void print(const ExprParen& e, Out& out) {
  delimited(out, Delimiter::Parenthesis, e.paren, [&] { to_tokens(e.expr, out); });
}

void print(const ExprPath& e, Out& out) { qpath_to_tokens(e.qself, e.path, out); }

void print(const ExprRange& e, Out& out) {
  if (e.start) to_tokens(e.start, out);
  print_chars(e.limits.closed ? "..=" : "..", e.limits.spans.data(), e.limits.spacing, out);
  if (e.end) to_tokens(e.end, out);
}

void print(const ExprRawAddr& e, Out& out) {
  e.and_token.to_tokens(out);
  keyword_to_tokens("raw", e.raw_kw, out);
  keyword_to_tokens(e.is_mut ? "mut" : "const", e.mutability, out);
  to_tokens(e.expr, out);
}

void print(const ExprReference& e, Out& out) {
  e.and_token.to_tokens(out);
  print_keyword("mut", e.mut_kw, out);
  to_tokens(e.expr, out);
}

void print(const ExprRepeat& e, Out& out) {
  delimited(out, Delimiter::Bracket, e.bracket, [&] {
    to_tokens(e.expr, out);
    e.semi.to_tokens(out);
    to_tokens(e.len, out);
  });
}

void print(const ExprReturn& e, Out& out) {
  keyword_to_tokens("return", e.return_kw, out);
  if (e.expr) to_tokens(e.expr, out);
}

void print(const ExprStruct& e, Out& out) {
  qpath_to_tokens(e.qself, e.path, out);
  delimited(out, Delimiter::Brace, e.brace, [&] {
    e.fields.to_tokens(out, [](const FieldValue& field, Out& o) { to_tokens(field, o); });
    if (e.dot2) e.dot2->to_tokens(out);
    if (e.rest) to_tokens(e.rest, out);
  });
}

void print(const ExprTry& e, Out& out) {
  to_tokens(e.expr, out);
  e.question.to_tokens(out);
}

void print(const ExprTryBlock& e, Out& out) {
  keyword_to_tokens("try", e.try_kw, out);
  print_block(e.block, out);
}

void print(const ExprTuple& e, Out& out) {
  delimited(out, Delimiter::Parenthesis, e.paren, [&] { print_exprs(e.elems, out); });
}

void print(const ExprUnary& e, Out& out) {
  out.push(tokens::Punct(e.op.as_char(), e.op.spacing, e.op.span));
  to_tokens(e.expr, out);
}

void print(const ExprUnsafe& e, Out& out) {
  keyword_to_tokens("unsafe", e.unsafe_kw, out);
  print_block(e.block, out);
}

void print(const Verbatim& e, Out& out) { out.extend(e.tokens); }

void print(const ExprWhile& e, Out& out) {
  print_label(e.label, out);
  keyword_to_tokens("while", e.while_kw, out);
  to_tokens(e.cond, out);
  print_block(e.body, out);
}

void print(const ExprYield& e, Out& out) {
  keyword_to_tokens("yield", e.yield_kw, out);
  if (e.expr) to_tokens(e.expr, out);
}

}  // namespace

void to_tokens(const Arm& arm, tokens::TokenStreamBuilder& out) {
  to_tokens(arm.attrs, out);
  to_tokens(arm.pat, out);
  print_keyword("if", arm.if_kw, out);
  if (arm.guard) to_tokens(arm.guard, out);
  arm.fat_arrow.to_tokens(out);
  to_tokens(arm.body, out);
  if (arm.comma) arm.comma->to_tokens(out);
}

void to_tokens(const FieldValue& field, tokens::TokenStreamBuilder& out) {
  to_tokens(field.attrs, out);
  to_tokens(field.member, out);
  if (!field.colon) return;
  field.colon->to_tokens(out);
  to_tokens(field.expr, out);
}

void to_tokens(const ClosureParam& param, tokens::TokenStreamBuilder& out) {
  to_tokens(param.attrs, out);
  to_tokens(param.pat, out);
  if (param.colon) param.colon->to_tokens(out);
  if (param.ty) to_tokens(param.ty, out);
}

void to_tokens(const Label& label, tokens::TokenStreamBuilder& out) {
  to_tokens(label.name, out);
  label.colon.to_tokens(out);
}

void to_tokens(const Block& block, tokens::TokenStreamBuilder& out) {
  delimited(out, Delimiter::Brace, block.brace, [&] { out.extend(block.stmts); });
}

void to_tokens(const Pat& pat, tokens::TokenStreamBuilder& out) { out.extend(pat.tokens); }

void to_tokens(const Member& member, tokens::TokenStreamBuilder& out) {
  if (const Ident* ident = member.ident()) {
    to_tokens(*ident, out);
  } else {
    out.push(member.index()->token);
  }
}

void to_tokens(const Expr& expr, tokens::TokenStreamBuilder& out) {
  to_tokens(expr.attrs, out);
  std::visit([&](const auto& node) { print(node, out); }, expr.node);
}

void to_tokens(const ExprPtr& expr, tokens::TokenStreamBuilder& out) {
  if (expr) to_tokens(*expr, out);
}

}  // namespace vornell::syntax
