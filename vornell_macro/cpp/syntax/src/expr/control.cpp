// Blocks, conditionals, loops and `match`.
#include <utility>

#include "parser.hpp"

namespace vornell::syntax::expr_parser {
namespace {

// The label is already parsed, so expr_while and expr_labeled can share this; the same split
// serves `for`, `loop` and blocks.
ParseResult<ExprPtr> while_rest(ParseStream& input, std::optional<Label> label) {
  auto while_kw = input.parse_keyword("while");
  if (!while_kw) return std::move(while_kw).error();
  // Struct literals are off here because in `while x { .. }` the brace has to open the body, not a
  // literal of type `x`.
  auto cond = parse_expr_no_struct(input);
  if (!cond) return cond;
  auto body = parse_block(input);
  if (!body) return std::move(body).error();
  return finish(ExprWhile{std::move(label), *while_kw, std::move(*cond), std::move(*body)}, while_kw->span);
}

ParseResult<ExprPtr> for_rest(ParseStream& input, std::optional<Label> label) {
  auto for_kw = input.parse_keyword("for");
  if (!for_kw) return std::move(for_kw).error();
  auto pat = parse_pat(input, PatContext::For);
  if (!pat) return std::move(pat).error();
  auto in_kw = input.parse_keyword("in");
  if (!in_kw) return std::move(in_kw).error();
  // The iterated expression is followed directly by the body's brace, so it has the same struct
  // restriction as a `while` condition.
  auto iterated = parse_expr_no_struct(input);
  if (!iterated) return iterated;
  auto body = parse_block(input);
  if (!body) return std::move(body).error();
  ExprForLoop node{std::move(label), *for_kw, std::move(*pat), *in_kw, std::move(*iterated), std::move(*body)};
  return finish(std::move(node), for_kw->span);
}

ParseResult<ExprPtr> loop_rest(ParseStream& input, std::optional<Label> label) {
  auto loop_kw = input.parse_keyword("loop");
  if (!loop_kw) return std::move(loop_kw).error();
  auto body = parse_block(input);
  if (!body) return std::move(body).error();
  // A `loop` has no condition or iterated expression, only a block, so it is built with make_node
  // and not through finish, which can fail.
  return make_node(ExprLoop{std::move(label), *loop_kw, std::move(*body)});
}

// Serves plain blocks, labeled blocks and the final `else` of an `if` chain, which passes no
// label.
ParseResult<ExprPtr> block_rest(ParseStream& input, std::optional<Label> label) {
  auto block = parse_block(input);
  if (!block) return std::move(block).error();
  return make_node(ExprBlock{std::move(label), std::move(*block)});
}

// One `if cond { .. }` of an else-if chain, with the `else` that follows it.
struct IfClause {
  Keyword if_kw;
  ExprPtr cond;
  Block then_branch;
  // When set, the chain goes on: either another clause or the closing block must follow.
  std::optional<Keyword> else_kw;
};

// Consumes the `else` but not what comes after it; expr_if decides between a further `if` and a
// block.
ParseResult<IfClause> parse_if_clause(ParseStream& input) {
  auto if_kw = input.parse_keyword("if");
  if (!if_kw) return std::move(if_kw).error();
  auto cond = parse_expr_no_struct(input);
  if (!cond) return std::move(cond).error();
  auto then_branch = parse_block(input);
  if (!then_branch) return std::move(then_branch).error();
  IfClause clause{*if_kw, std::move(*cond), std::move(*then_branch), std::nullopt};
  if (input.peek_keyword("else")) clause.else_kw = *input.parse_keyword("else");
  return clause;
}

// Whether the match arm body needs a `,` before the next arm.
bool requires_comma(const Expr& body) noexcept {
  // Looks at the outermost kind only: `match x {}.f()` is a method call and needs the comma, and
  // so does a block inside a None-delimited group, which is not unwrapped here as it is in
  // continue_parsing_early.
  switch (body.kind()) {
    case ExprKind::If:
    case ExprKind::Match:
    case ExprKind::Block:
    case ExprKind::Unsafe:
    case ExprKind::While:
    case ExprKind::Loop:
    case ExprKind::ForLoop:
    case ExprKind::TryBlock:
    case ExprKind::Const: return false;
    default: return true;
  }
}

// Needs arm.body to be set, as it is dereferenced. The comma is required between arms with
// ordinary bodies and optional after the last arm or after a brace-bodied one.
ParseStatus parse_arm_end(ParseStream& input, Arm& arm) {
  if (requires_comma(*arm.body) && !input.is_empty()) {
    auto comma = input.parse_op<Comma>();
    if (!comma) return std::move(comma).error();
    // Left empty when no comma was written, so the arm records what the source had.
    arm.comma = *comma;
  } else if (input.peek_punct(',')) {
    arm.comma = *input.parse_op<Comma>();
  }
  return Unit{};
}

ParseResult<Arm> parse_arm(ParseStream& input) {
  auto attrs = parse_outer_attributes(input);
  if (!attrs) return std::move(attrs).error();
  auto pat = parse_pat(input, PatContext::Arm);
  if (!pat) return std::move(pat).error();
  // The null guard and body, the default arrow and the empty comma are placeholders. Guard and
  // comma may stay empty in a finished arm, while body and arrow are filled in before a successful
  // return.
  Arm arm{std::move(*attrs), std::move(*pat), std::nullopt, nullptr, FatArrow(), nullptr, std::nullopt};
  if (input.peek_keyword("if")) {
    arm.if_kw = *input.parse_keyword("if");
    // The full expression parser is fine for a guard, because `=>` follows it and not a block that
    // a struct literal could swallow.
    auto guard = parse_expr(input);
    if (!guard) return std::move(guard).error();
    arm.guard = std::move(*guard);
  }
  auto fat_arrow = input.parse_op<FatArrow>();
  if (!fat_arrow) return std::move(fat_arrow).error();
  arm.fat_arrow = *fat_arrow;
  // The early boundary keeps a block body from running into the next arm: in `0 => {} -1 => x` the
  // body is `{}`, and `-1` is left as the next pattern rather than subtracted from the block.
  auto body = parse_expr_earlier_boundary(input);
  if (!body) return std::move(body).error();
  arm.body = std::move(*body);
  if (auto end = parse_arm_end(input, arm); !end) return std::move(end).error();
  return arm;
}

}  // namespace

ParseResult<Block> parse_block(ParseStream& input) {
  auto brace = input.parse_group(Delimiter::Brace);
  if (!brace) return std::move(brace).error();
  // Only a missing or malformed brace group is reported from here; the contents are taken over by
  // parse_rest with no error check of their own.
  return Block{brace->span, brace->content.parse_rest()};
}

// Success with an empty optional means no label. Once a lifetime is seen the `:` is mandatory, so
// a lone `'a` is an error and not an absent label.
ParseResult<std::optional<Label>> parse_label_opt(ParseStream& input) {
  if (!input.peek_lifetime()) return std::optional<Label>();
  auto name = parse_lifetime(input);
  if (!name) return std::move(name).error();
  auto colon = input.parse_op<Colon>();
  if (!colon) return std::move(colon).error();
  return std::optional<Label>(Label{std::move(*name), *colon});
}

// Attributes come before the label in the source, so they are read first and attached last, when
// there is a node to hold them.
ParseResult<ExprPtr> expr_block(ParseStream& input) {
  auto attrs = parse_outer_attributes(input);
  if (!attrs) return std::move(attrs).error();
  auto label = parse_label_opt(input);
  if (!label) return std::move(label).error();
  auto block = block_rest(input, std::move(*label));
  if (!block) return block;
  return with_attrs(std::move(*block), std::move(*attrs));
}

// Reads the chain into a flat list, then nests it. `if a {} else if b {} else {}` gives two
// clauses and a tail block; without a final `else` the tail stays null.
ParseResult<ExprPtr> expr_if(ParseStream& input) {
  std::vector<IfClause> clauses;
  ExprPtr tail;
  for (;;) {
    auto clause = parse_if_clause(input);
    if (!clause) return std::move(clause).error();
    // Taken before the clause is moved into the list, because the loop still needs it afterwards.
    bool has_else = clause->else_kw.has_value();
    clauses.push_back(std::move(*clause));
    if (!has_else) break;
    Lookahead lookahead = input.lookahead();
    if (lookahead.peek_keyword("if")) continue;
    // After `else` only `if` or a brace is valid; the lookahead object that made both tests also
    // supplies the error.
    if (!lookahead.peek_group(Delimiter::Brace)) return lookahead.error();
    auto block = block_rest(input, std::nullopt);
    if (!block) return block;
    tail = std::move(*block);
    break;
  }
  // Built from the last clause outwards, so a long else-if chain costs no recursion.
  for (auto clause = clauses.rbegin(); clause != clauses.rend(); ++clause) {
    // With clauses a and b and a tail block c, the first pass builds `if b else c` and the second
    // `if a else (if b else c)`. Each node takes over the current tail, and the last one built is
    // the outermost `if`.
    ExprIf node{clause->if_kw, std::move(clause->cond), std::move(clause->then_branch), clause->else_kw,
                std::move(tail)};
    auto built = finish(std::move(node), clause->if_kw.span);
    // Checked at every level, because finish can refuse a node partway up the chain.
    if (!built) return built;
    tail = std::move(*built);
  }
  // At least one clause was parsed to get here, so this is an `if` node and never null.
  return tail;
}

// Called from block_like with `while` in front, this finds no label; labeled loops arrive there
// through expr_labeled instead.
ParseResult<ExprPtr> expr_while(ParseStream& input) {
  auto label = parse_label_opt(input);
  if (!label) return std::move(label).error();
  return while_rest(input, std::move(*label));
}

ParseResult<ExprPtr> expr_for_loop(ParseStream& input) {
  auto label = parse_label_opt(input);
  if (!label) return std::move(label).error();
  return for_rest(input, std::move(*label));
}

ParseResult<ExprPtr> expr_loop(ParseStream& input) {
  auto label = parse_label_opt(input);
  if (!label) return std::move(label).error();
  return loop_rest(input, std::move(*label));
}

// The label has to be read first, since the keyword or brace that picks the form comes after it.
// The label then moves into whichever form matches.
ParseResult<ExprPtr> expr_labeled(ParseStream& input) {
  auto label = parse_label_opt(input);
  if (!label) return std::move(label).error();
  if (input.peek_keyword("while")) return while_rest(input, std::move(*label));
  if (input.peek_keyword("for")) return for_rest(input, std::move(*label));
  if (input.peek_keyword("loop")) return loop_rest(input, std::move(*label));
  if (input.peek_group(Delimiter::Brace)) return block_rest(input, std::move(*label));
  return input.error("expected loop or block expression");
}

ParseResult<ExprPtr> expr_match(ParseStream& input) {
  auto match_kw = input.parse_keyword("match");
  if (!match_kw) return std::move(match_kw).error();
  auto scrutinee = parse_expr_no_struct(input);
  if (!scrutinee) return scrutinee;
  auto brace = input.parse_group(Delimiter::Brace);
  if (!brace) return std::move(brace).error();
  // Arms and inner attributes are read from the brace's own stream, so `input` already stands
  // after the closing brace and the arm loop can't run past it.
  ParseStream& content = brace->content;
  // Inner attributes must be taken before the first arm, since parse_arm reads only outer ones.
  auto inner_attrs = parse_inner_attributes(content);
  if (!inner_attrs) return std::move(inner_attrs).error();
  ExprMatch node{*match_kw, std::move(*scrutinee), brace->span, std::move(*inner_attrs), {}};
  // An empty `match x {}` skips the loop and is accepted with no arms.
  while (!content.is_empty()) {
    auto arm = parse_arm(content);
    if (!arm) return std::move(arm).error();
    node.arms.push_back(std::move(*arm));
  }
  return finish(std::move(node), match_kw->span);
}

ParseResult<ExprPtr> expr_unsafe(ParseStream& input) {
  auto unsafe_kw = input.parse_keyword("unsafe");
  if (!unsafe_kw) return std::move(unsafe_kw).error();
  auto block = parse_block(input);
  if (!block) return std::move(block).error();
  return make_node(ExprUnsafe{*unsafe_kw, std::move(*block)});
}

// A closure that starts with `const` must be told apart before this call, as block_like does with
// its brace test; here anything but a block after the keyword is an error.
ParseResult<ExprPtr> expr_const(ParseStream& input) {
  auto const_kw = input.parse_keyword("const");
  if (!const_kw) return std::move(const_kw).error();
  auto block = parse_block(input);
  if (!block) return std::move(block).error();
  return make_node(ExprConst{*const_kw, std::move(*block)});
}

ParseResult<ExprPtr> expr_try_block(ParseStream& input) {
  auto try_kw = input.parse_keyword("try");
  if (!try_kw) return std::move(try_kw).error();
  auto block = parse_block(input);
  if (!block) return std::move(block).error();
  return make_node(ExprTryBlock{*try_kw, std::move(*block)});
}

// Accepts `async {}` and `async move {}`. For `async move |x| x` parse_block would fail at the
// `|`, so the choice between block and closure belongs to the caller.
ParseResult<ExprPtr> expr_async(ParseStream& input) {
  auto async_kw = input.parse_keyword("async");
  if (!async_kw) return std::move(async_kw).error();
  std::optional<Keyword> move_kw;
  if (input.peek_keyword("move")) move_kw = *input.parse_keyword("move");
  auto block = parse_block(input);
  if (!block) return std::move(block).error();
  return make_node(ExprAsync{*async_kw, move_kw, std::move(*block)});
}

ParseResult<ExprPtr> expr_let(ParseStream& input, AllowStruct allow) {
  auto let_kw = input.parse_keyword("let");
  if (!let_kw) return std::move(let_kw).error();
  auto pat = parse_pat(input, PatContext::Let);
  if (!pat) return std::move(pat).error();
  auto eq = input.parse_op<Eq>();
  if (!eq) return std::move(eq).error();
  // `allow` is passed to both halves of the scrutinee, so that in `if let p = x { .. }` the brace
  // is left for the body of the `if`.
  auto lhs = unary_expr(input, allow);
  if (!lhs) return lhs;
  // `let p = a && b` binds `a` only: the scrutinee stops before `&&` and `||`.
  auto value = parse_binary(input, std::move(*lhs), allow, Precedence::Compare);
  if (!value) return value;
  return finish(ExprLet{*let_kw, std::move(*pat), *eq, std::move(*value)}, let_kw->span);
}

}  // namespace vornell::syntax::expr_parser
