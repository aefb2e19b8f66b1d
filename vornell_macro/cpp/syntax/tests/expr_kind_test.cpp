// Every expression kind: what parses as it, its word in messages, and printing back to the very
// tokens of the input.
#include <gtest/gtest.h>

#include "expr_support.hpp"

namespace vornell::syntax {
namespace {

using expr_test::Fixture;

// Parses short Rust expressions and checks the kind word of the outermost node and the text it
// prints back to. The main table goes through a Fixture as source text, while invisible groups are
// assembled as token streams and handed to the parser directly. The remaining tests look at the
// accessors, at expressions built without parsing and at the debug text.
struct KindCase {
  const char* input;
  const char* kind;
};

const KindCase kKindCases[] = {
    {"[1, 2, 3]", "array"},
    {"[]", "array"},
    {"[a,]", "array"},
    {"a = b", "assign"},
    {"async { x }", "async"},
    {"async move { x }", "async"},
    {"fut.await", "await"},
    {"a + b", "binary"},
    {"a += 1", "binary"},
    {"a <<= 1", "binary"},
    {"{ let x = 1; x }", "block"},
    {"'a: { 1 }", "block"},
    {"break", "break"},
    {"break 'a", "break"},
    {"break 'a 1", "break"},
    {"break 5", "break"},
    {"f(a, b)", "call"},
    {"f()", "call"},
    {"x as u8", "cast"},
    {"|a, b| a + b", "closure"},
    {"|| 1", "closure"},
    {"move || x", "closure"},
    {"async move |x: u8| -> u8 { x }", "closure"},
    {"for<'a> |x: &'a u8| *x", "closure"},
    {"|(a, b): (u8, u8), c| a", "closure"},
    {"|x: HashMap<K, V>, Foo { a, .. }: Foo| x", "closure"},
    {"static || 1", "closure"},
    {"const { 1 }", "const"},
    {"continue", "continue"},
    {"continue 'a", "continue"},
    {"x.y", "field"},
    {"x.0", "field"},
    {"x.0.1", "field"},
    {"x.0.1.2", "field"},
    {"x.0. y", "field"},
    {"x.0. await", "await"},
    {"x.0. f()", "method_call"},
    {"for x in 0..10 {}", "for_loop"},
    {"'a: for (a, b) in v { }", "for_loop"},
    {"if a { 1 } else if b { 2 } else { 3 }", "if"},
    {"if let Some(x) = y { x }", "if"},
    {"if let A | B = c && d {}", "if"},
    {"a[0]", "index"},
    {"_", "infer"},
    {"let Some(x) = y", "let"},
    {"let 0..=9 = y", "let"},
    {"1", "lit"},
    {"\"s\"", "lit"},
    {"true", "lit"},
    {"b'a'", "lit"},
    {"loop {}", "loop"},
    {"'outer: loop { break 'outer; }", "loop"},
    {"vec![1, 2]", "macro"},
    {"m! {}", "macro"},
    {"a::b!(x)", "macro"},
    {"match x { 1 | 2 => a, _ if c => { b } 3 => c }", "match"},
    {"match x { #![allow(x)] Foo::<A, B> { .. } => 0, }", "match"},
    {"match x {}", "match"},
    {"x.f()", "method_call"},
    {"x.f::<T>(1)", "method_call"},
    {"x.0.f()", "method_call"},
    {"(a)", "paren"},
    {"a::b", "path"},
    {"<T as Trait>::f", "path"},
    {"Vec::<u8>::new", "path"},
    {"self", "path"},
    {"crate::x", "path"},
    {"a..b", "range"},
    {"..", "range"},
    {"a..", "range"},
    {"..b", "range"},
    {"a..=b", "range"},
    {"..=b", "range"},
    {"&raw const x", "unknown"},
    {"&raw mut x", "unknown"},
    {"&raw", "reference"},
    {"&x", "reference"},
    {"&mut x", "reference"},
    {"&&x", "reference"},
    {"[0; 4]", "repeat"},
    {"return", "return"},
    {"return x", "return"},
    {"S { a: 1, b }", "struct"},
    {"S { ..Default::default() }", "struct"},
    {"S { a, ..s }", "struct"},
    {"S { 0: x, }", "struct"},
    {"S { .. }", "struct"},
    {"x?", "try"},
    {"try { x }", "try_block"},
    {"()", "tuple"},
    {"(a,)", "tuple"},
    {"(a, b)", "tuple"},
    {"-x", "unary"},
    {"!x", "unary"},
    {"*x", "unary"},
    {"-1", "unary"},
    {"unsafe { f() }", "unsafe"},
    {"become f()", "verbatim"},
    {"builtin # offset_of(S, f)", "verbatim"},
    {"while x < 10 {}", "while"},
    {"'a: while let Some(x) = it.next() {}", "while"},
    {"yield", "yield"},
    {"yield x", "yield"},
    {"#[cfg(x)] f()", "call"},
};

// ASSERT_TRUE leaves the whole test at the first input that does not parse, so later rows are not
// tried; it also keeps the dereference below from touching a null expression.
TEST(ExprKind, EveryKindParsesAndPrintsBackItsTokens) {
  for (const auto& c : kKindCases) {
    Fixture fixture;
    auto outcome = fixture.parse(c.input);
    ASSERT_TRUE(outcome.expr) << c.input << ": " << outcome.error << " at " << outcome.error_at;
    // Only the outermost node is named: `x.0.f()` is a method_call although its receiver is a
    // field, and `#[cfg(x)] f()` is a call with the attribute left out of the word.
    EXPECT_EQ(expr_kind_name(*outcome.expr), c.kind) << c.input;
    // The comparison is with the outcome's own input text and not with c.input, because printed
    // tokens are spaced differently from the source: a negated `1`, for one, prints as `- 1`.
    EXPECT_EQ(outcome.printed, outcome.input) << c.input;
    EXPECT_TRUE(outcome.same_tokens) << c.input;
  }
}

// RawAddr is the case where the two names part: its word in messages is `unknown`, while its
// variant name stays specific. Code that needs to tell this kind apart cannot go by the word.
TEST(ExprKind, KindWordsAndVariantNames) {
  EXPECT_EQ(expr_kind_name(ExprKind::Paren), "paren");
  EXPECT_EQ(expr_kind_name(ExprKind::MethodCall), "method_call");
  EXPECT_EQ(expr_kind_name(ExprKind::TryBlock), "try_block");
  EXPECT_EQ(expr_kind_name(ExprKind::ForLoop), "for_loop");
  EXPECT_EQ(expr_kind_name(ExprKind::RawAddr), "unknown");
  EXPECT_EQ(expr_kind_variant(ExprKind::RawAddr), "RawAddr");
  EXPECT_EQ(expr_kind_variant(ExprKind::MethodCall), "MethodCall");
}

// Macro substitution hands over expressions in invisible delimiters.
tokens::TokenStream grouped(std::string_view inner, std::string_view after) {
  // std::get throws if lex_at gave back anything but a token stream, so each half has to lex on
  // its own, as `!()` and an empty string do here.
  auto lex = [](std::string_view text) { return std::get<tokens::TokenStream>(tokens::lex_at(text)); };
  tokens::TokenStreamBuilder out;
  out.open_group(Delimiter::None);
  out.extend(lex(inner));
  out.close_group();
  // These tokens become siblings after the closed group, so the parser has to decide whether the
  // expression goes on past it. An empty text leaves the group standing alone.
  out.extend(lex(after));
  return std::move(out).build();
}

struct GroupCase {
  const char* inner;
  const char* after;
  const char* kind;
  const char* printed;
};

// A group has to hold its contents together: `1 + 2` followed by `* 3` is a product with the group
// on its left, worth 9, where the same tokens without the group would mean 1 + (2 * 3) = 7.
TEST(ExprKind, InvisibleGroups) {
  const GroupCase cases[] = {
      {"1 + 2", "", "group", "/*«*/ 1 + 2 /*»*/"},
      {"1 + 2", "* 3", "binary", "/*«*/ 1 + 2 /*»*/ * 3"},
      {"x", ".f()", "method_call", "/*«*/ x /*»*/ . f ()"},
      {"a::b", "", "group", "/*«*/ a :: b /*»*/"},
      // A path in the group goes on after it, leaving the group behind as syntax libraries do.
      {"a::b", "::c", "path", "a :: b :: c"},
      {"m", "!()", "macro", "m ! ()"},
  };
  for (const auto& c : cases) {
    // The token stream is parsed directly because invisible delimiters have no spelling in Rust
    // source, and the Fixture is given text.
    auto result = parse_all(grouped(c.inner, c.after), &parse_expr);
    ASSERT_TRUE(result) << c.inner << " " << c.after << ": " << result.error().message();
    EXPECT_EQ(expr_kind_name(**result), c.kind) << c.inner << " " << c.after;
    EXPECT_EQ(to_text(**result), c.printed) << c.inner << " " << c.after;
  }
}

TEST(ExprKind, GroupInnerLitAndPathAccessors) {
  auto result = parse_all(grouped("\"x\"", ""), &parse_expr);
  ASSERT_TRUE(result);
  // The literal sits one level down, so the group has to be opened before expr_as_lit is asked.
  const Expr* inner = expr_as_group_inner(**result);
  ASSERT_NE(inner, nullptr);
  ASSERT_NE(expr_as_lit(*inner), nullptr);
  EXPECT_EQ(expr_as_lit(*inner)->str_value(), "x");

  Fixture fixture;
  auto qualified = fixture.parse("<T as Trait>::f");
  ASSERT_TRUE(qualified.expr);
  ASSERT_NE(expr_as_path(*qualified.expr), nullptr);
  // The accessor's path is the part that follows `as`, joined to the rest; the self type `T` does
  // not appear in its text.
  EXPECT_EQ(to_text(*expr_as_path(*qualified.expr)), "Trait :: f");
  // An accessor asked about another kind of expression answers with null, so callers can use it as
  // a test.
  EXPECT_EQ(expr_as_lit(*qualified.expr), nullptr);
}

TEST(ExprKind, BuiltLiteralAndPathExpressions) {
  // A minus stored inside the literal keeps the kind `lit`. Parsing the source `-1` gives `unary`
  // instead, as the table above expects, so the two trees differ although both stand for the same
  // number.
  auto lit = make_lit_expr(Lit::negated(Span::call_site(), Lit::from_token(tokens::Literal("1"))));
  EXPECT_EQ(expr_kind_name(*lit), "lit");
  EXPECT_EQ(to_text(*lit), "- 1");
  auto path = make_path_expr(Path::from_ident(Ident("a")));
  EXPECT_EQ(expr_kind_name(*path), "path");
  EXPECT_EQ(to_text(*path), "a");
}

TEST(ExprKind, DebugTextStartsWithTheKind) {
  Fixture fixture;
  auto binary = fixture.parse("a + 1");
  ASSERT_TRUE(binary.expr);
  EXPECT_EQ(debug_text(*binary.expr), "Expr::Binary(a + 1)");
  auto lit = fixture.parse("\"s\"");
  ASSERT_TRUE(lit.expr);
  // With a start position of 0, rfind can match only at the beginning, so this is a prefix test.
  // What follows the opening parenthesis is left open for literals, unlike the exact text checked
  // for the binary.
  EXPECT_EQ(debug_text(*lit.expr).rfind("Expr::Lit(", 0), 0u) << debug_text(*lit.expr);
}

}  // namespace
}  // namespace vornell::syntax
