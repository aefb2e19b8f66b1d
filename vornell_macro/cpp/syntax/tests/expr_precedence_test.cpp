// Precedence and associativity: each input against its fully parenthesised shape.
#include <gtest/gtest.h>

#include <string>

#include "expr_support.hpp"

namespace vornell::syntax {
namespace {

using expr_test::Fixture;

// Turns a parsed tree into text whose parentheses show how the operators were grouped, and
// compares that with an expected string. This function and shape_list call each other, one for a
// node and one for an argument list, so it is declared ahead of its body. Later tests turn to
// where an expression ends: before a brace that opens a body, or after a block-like match arm.
// Those look at kinds and single parts of the tree instead of the full shape.
std::string shape(const ExprPtr& e);

// The separator is written before every element but the first, so an empty list gives an empty
// string. A trailing comma in the source leaves no trace in the result.
std::string shape_list(const Punctuated<ExprPtr, Comma>& list) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) text += (i ? ", " : "") + shape(list[i]);
  return text;
}

// A member is either a name or a tuple index; when ident() is null the index is printed in
// decimal, so `x.0` ends in `.0`.
std::string member_text(const Member& member) {
  if (member.ident()) return std::string(member.ident()->text());
  return std::to_string(member.index()->index);
}

// The tree as text with every operator application in parentheses; leaves in canonical text.
std::string shape(const ExprPtr& e) {
  // get gives null for any other kind, so the chain falls through until one matches. Compound
  // assignments such as `a += b` arrive here as binaries, and only the plain `=` has a node of its
  // own.
  if (const auto* b = e->get<ExprBinary>()) return "(" + shape(b->left) + " " + std::string(b->op.text()) + " " + shape(b->right) + ")";
  if (const auto* a = e->get<ExprAssign>()) return "(" + shape(a->left) + " = " + shape(a->right) + ")";
  if (const auto* u = e->get<ExprUnary>()) return std::string("(") + u->op.as_char() + shape(u->expr) + ")";
  if (const auto* r = e->get<ExprReference>()) return std::string("(&") + (r->mut_kw ? "mut " : "") + shape(r->expr) + ")";
  if (const auto* c = e->get<ExprCast>()) return "(" + shape(c->expr) + " as " + to_text(*c->ty) + ")";
  if (const auto* r = e->get<ExprRange>()) {
    // Either end may be null and then adds nothing: `a..` would come out as `(a..)` and a bare
    // `..` as `(..)`.
    return "(" + (r->start ? shape(r->start) : "") + (r->limits.closed ? "..=" : "..") + (r->end ? shape(r->end) : "") + ")";
  }
  if (const auto* f = e->get<ExprField>()) return "(" + shape(f->base) + "." + member_text(f->member) + ")";
  if (const auto* m = e->get<ExprMethodCall>()) {
    return "(" + shape(m->receiver) + "." + std::string(m->method.text()) + "(" + shape_list(m->args) + "))";
  }
  if (const auto* c = e->get<ExprCall>()) return "(" + shape(c->func) + "(" + shape_list(c->args) + "))";
  if (const auto* i = e->get<ExprIndex>()) return "(" + shape(i->expr) + "[" + shape(i->index) + "])";
  if (const auto* t = e->get<ExprTry>()) return "(" + shape(t->expr) + "?)";
  if (const auto* a = e->get<ExprAwait>()) return "(" + shape(a->base) + ".await)";
  if (const auto* l = e->get<ExprLet>()) return "(let " + tokens::to_string(l->pat.tokens) + " = " + shape(l->expr) + ")";
  // The parameters are replaced by a fixed `|..|`, since what matters here is how far the body
  // reaches: `|x| x + 1` gives `(|..| (x + 1))`.
  if (const auto* c = e->get<ExprClosure>()) return "(|..| " + shape(c->body) + ")";
  if (const auto* r = e->get<ExprReturn>()) return "(return " + (r->expr ? shape(r->expr) : "") + ")";
  if (const auto* b = e->get<ExprBreak>()) return "(break " + (b->expr ? shape(b->expr) : "") + ")";
  // Every kind not handled above is a leaf, arrays included, so grouping inside it is not shown.
  // That is why `[a.., ..]` is expected as `[a .., ..]`, with no parentheses around its ranges.
  return to_text(*e);
}

struct PrecedenceCase {
  const char* input;
  const char* shape;
};

const PrecedenceCase kPrecedenceCases[] = {
    {"a + b * c", "(a + (b * c))"},
    {"a * b + c", "((a * b) + c)"},
    {"a - b - c", "((a - b) - c)"},
    {"a % b / c", "((a % b) / c)"},
    {"1 + 2 * 3 - 4 / 5 % 6", "((1 + (2 * 3)) - ((4 / 5) % 6))"},
    {"a = b = c", "(a = (b = c))"},
    {"a += b -= c", "(a += (b -= c))"},
    {"a = b += c", "(a = (b += c))"},
    {"x = y == z", "(x = (y == z))"},
    {"a || b && c", "(a || (b && c))"},
    {"a && b || c", "((a && b) || c)"},
    {"a == b && c != d", "((a == b) && (c != d))"},
    {"a | b ^ c & d", "(a | (b ^ (c & d)))"},
    {"a & b == c", "((a & b) == c)"},
    {"a << b + c", "(a << (b + c))"},
    {"a >> b >= c", "((a >> b) >= c)"},
    {"a >>= b", "(a >>= b)"},
    {"-a * b", "((-a) * b)"},
    {"-a.b", "(-(a.b))"},
    {"!a?", "(!(a?))"},
    {"*a.b()", "(*(a.b()))"},
    {"- -x", "(-(-x))"},
    {"a - -b", "(a - (-b))"},
    {"a < -b", "(a < (-b))"},
    {"&a + b", "((&a) + b)"},
    {"&mut a.b", "(&mut (a.b))"},
    {"&&x", "(&(&x))"},
    {"a & &b", "(a & (&b))"},
    {"a && &b", "(a && (&b))"},
    {"a as u8 + b", "((a as u8) + b)"},
    {"-a as u8", "((-a) as u8)"},
    {"a + b as u8", "(a + (b as u8))"},
    {"a as u8 as u16", "((a as u8) as u16)"},
    {"a * b as u8", "(a * (b as u8))"},
    {"a..b + c", "(a..(b + c))"},
    {"a + b..c", "((a + b)..c)"},
    {"..a + b", "(..(a + b))"},
    {"a || b..c", "((a || b)..c)"},
    {"a = b..c", "(a = (b..c))"},
    {"a..=b", "(a..=b)"},
    {"x..y.z", "(x..(y.z))"},
    {"..=a.b", "(..=(a.b))"},
    {"[a.., ..]", "[a .., ..]"},
    {"|x| x + 1", "(|..| (x + 1))"},
    {"a = |x| x", "(a = (|..| x))"},
    {"return a + b", "(return (a + b))"},
    {"break a = b", "(break (a = b))"},
    {"let x = a && b", "((let x = a) && b)"},
    {"let x = a == b", "(let x = (a == b))"},
    {"a.b.c()", "((a.b).c())"},
    {"a[0].b", "((a[0]).b)"},
    {"f(a)(b)", "((f(a))(b))"},
    {"x.0.1", "((x.0).1)"},
    {"x.0.1.2", "(((x.0).1).2)"},
    {"x.0. y.1", "(((x.0).y).1)"},
    {"a?.b?", "(((a?).b)?)"},
    {"a.await?", "((a.await)?)"},
    {"f()?.await", "(((f())?).await)"},
    {"f(a + b, c)", "(f((a + b), c))"},
    {"1 << 0 | 1 << 1", "((1 << 0) | (1 << 1))"},
};

TEST(ExprPrecedence, ShapesMatchRustPrecedenceAndAssociativity) {
  for (const auto& c : kPrecedenceCases) {
    Fixture fixture;
    auto outcome = fixture.parse(c.input);
    ASSERT_TRUE(outcome.expr) << c.input << ": " << outcome.error << " at " << outcome.error_at;
    // For `1 + 2 * 3 - 4 / 5 % 6` the root is the `-`: its left side gives `(1 + (2 * 3))` and its
    // right side `((4 / 5) % 6)`, because operators of equal rank group from the left.
    EXPECT_EQ(shape(outcome.expr), c.shape) << c.input;
    // The parentheses exist only in the shape text; the tree itself must still print the tokens it
    // was read from.
    EXPECT_TRUE(outcome.same_tokens) << c.input;
  }
}

// Where a brace begins a body, a path before it is not a struct literal.
struct RestrictionCase {
  const char* input;
  const char* kind;
};

// In `if x == S {} else {}` the brace has to open the body, leaving `S` a plain path. Parentheses,
// call arguments and brackets lift that limit, as in `if (S {}) {}`. In `for i in 0.. {}` the same
// brace shows that the range has no end.
TEST(ExprPrecedence, StructLiteralsWhereRustAllowsThem) {
  const RestrictionCase cases[] = {
      {"if x == S {} else {}", "if"},
      {"while x {}", "while"},
      {"match S { _ => 0 }", "match"},
      {"for x in v {}", "for_loop"},
      {"if (S {}) {}", "if"},
      {"if f(S { a: 1 }) {}", "if"},
      {"if let S { a } = s {}", "if"},
      {"if x == [S {}] {}", "if"},
      {"S {} == S {}", "binary"},
      {"match x { _ => S { a: 1 }, }", "match"},
      {"|| S {}", "closure"},
      {"for i in 0.. {}", "for_loop"},
      {"while x..y {}", "while"},
  };
  for (const auto& c : cases) {
    Fixture fixture;
    auto outcome = fixture.parse(c.input);
    ASSERT_TRUE(outcome.expr) << c.input << ": " << outcome.error << " at " << outcome.error_at;
    EXPECT_EQ(expr_kind_name(*outcome.expr), c.kind) << c.input;
    EXPECT_TRUE(outcome.same_tokens) << c.input;
  }
}

TEST(ExprPrecedence, WithoutStructLiteralsTheBraceIsLeftOver) {
  Fixture fixture;
  auto outcome = fixture.parse("S { a: 1 }", &parse_expr_no_struct);
  EXPECT_EQ(outcome.error, "unexpected token");
  // The expression ends after `S` in column 1, so the leftover token is the brace in column 3.
  EXPECT_EQ(outcome.error_at, "1:3");
  auto allowed = fixture.parse("S { a: 1 }");
  ASSERT_TRUE(allowed.expr);
  EXPECT_EQ(expr_kind_name(*allowed.expr), "struct");
}

// Match arms and statement heads end an expression at a block-like form.
TEST(ExprPrecedence, EarlierBoundaryInMatchArms) {
  Fixture fixture;
  // The first arm has no comma after its body. The `if … else { g }` must end there by itself, so
  // that `()` starts the next pattern and is not taken as a call on the result.
  auto outcome = fixture.parse("match r { () if g => if c { f } else { g } () => false, }");
  ASSERT_TRUE(outcome.expr) << outcome.error << " at " << outcome.error_at;
  const auto* m = outcome.expr->get<ExprMatch>();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->arms.size(), 2u);
  EXPECT_EQ(expr_kind_name(*m->arms[0].body), "if");
  EXPECT_FALSE(m->arms[0].comma.has_value());
  EXPECT_EQ(to_text(*m->arms[1].body), "false");

  // Inside brackets the same tokens form one call.
  auto array = fixture.parse("[if c { f } else { g } ()]");
  ASSERT_TRUE(array.expr);
  EXPECT_EQ(expr_kind_name(*array.expr->get<ExprArray>()->elems[0]), "call");

  // A dot after a block-like body does continue the expression, unlike the `()` above, so the
  // block becomes the receiver of the method.
  auto method = fixture.parse("match x { _ => { a }.len() }");
  ASSERT_TRUE(method.expr) << method.error;
  EXPECT_EQ(expr_kind_name(*method.expr->get<ExprMatch>()->arms[0].body), "method_call");
}

}  // namespace
}  // namespace vornell::syntax
