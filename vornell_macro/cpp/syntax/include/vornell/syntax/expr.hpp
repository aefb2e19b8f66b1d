#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/expr_fwd.hpp"
#include "vornell/syntax/generics.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/lit.hpp"
#include "vornell/syntax/mac.hpp"
#include "vornell/syntax/parse.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/syntax/punctuated.hpp"
#include "vornell/syntax/token.hpp"
#include "vornell/syntax/ty.hpp"

// Expression nodes. Every token an expression was parsed from is kept in its node, so printing
// gives back the input with its spans. The statements of a block, the tokens of a macro and the
// patterns of `let`, `for`, closures and match arms are kept as tokens.
namespace vornell::syntax {

using Dot = Op<'.'>;
using DotDot = Op<'.', '.'>;
using FatArrow = Op<'=', '>'>;
using Or = Op<'|'>;

// The kinds in the order Rust macro authors know them; `Expr::node` holds the alternative with
// the same index.
enum class ExprKind : std::uint8_t {
  Array, Assign, Async, Await, Binary, Block, Break, Call, Cast, Closure, Const, Continue, Field,
  ForLoop, Group, If, Index, Infer, Let, Lit, Loop, Macro, Match, MethodCall, Paren, Path, Range,
  RawAddr, Reference, Repeat, Return, Struct, Try, TryBlock, Tuple, Unary, Unsafe, Verbatim, While,
  Yield,
};

enum class BinOpKind : std::uint8_t {
  Add, Sub, Mul, Div, Rem, LogicalAnd, LogicalOr, BitXor, BitAnd, BitOr, Shl, Shr, Equal, Less, LessEq,
  NotEqual, GreaterEq, Greater,
  AddAssign, SubAssign, MulAssign, DivAssign, RemAssign, BitXorAssign, BitAndAssign, BitOrAssign,
  ShlAssign, ShrAssign,
};

// A binary operator as written: one to three characters, each with its span.
struct BinOp {
  BinOpKind kind = BinOpKind::Add;
  std::array<Span, 3> spans{};
  Spacing spacing = Spacing::Alone;

  // "+", "&&", "<<=", ...
  std::string_view text() const noexcept;
  // Compound assignments (`+=`, `<<=`, ...).
  bool is_assign() const noexcept { return kind >= BinOpKind::AddAssign; }
  Span span() const noexcept;
};

enum class UnOpKind : std::uint8_t { Deref, LogicalNot, Neg };

// `*`, `!` or `-`.
struct UnOp {
  UnOpKind kind = UnOpKind::Neg;
  Span span;
  Spacing spacing = Spacing::Alone;

  char as_char() const noexcept;
};

// `..` (half open) or `..=` (closed).
struct RangeLimits {
  bool closed = false;
  std::array<Span, 3> spans{};
  Spacing spacing = Spacing::Alone;

  Span span() const noexcept { return spans[0].join(spans[closed ? 2 : 1]); }
};

// A tuple index as in `x.0`: its value and the literal it was read from (the literal's span; for
// `x.0.1`, where the lexer gives one float, each index carries the float's span).
struct Index {
  std::uint32_t index = 0;
  tokens::Literal token{"0"};
};

// The member of a field access or a struct literal field: a name or a tuple index.
struct Member {
  std::variant<Ident, Index> kind;

  bool is_named() const noexcept { return kind.index() == 0; }
  const Ident* ident() const noexcept { return std::get_if<Ident>(&kind); }
  const Index* index() const noexcept { return std::get_if<Index>(&kind); }
};

// The lexer reads `x.0.1` as `x`, `.`, `0.1` and `x.0. f` as `x`, `.`, `0.`, `f`: one float token
// holds a tuple index and the dot after it (and, for `0.1`, the next index too). The access whose
// dot lies in such a token keeps the token here and prints it in place of its base's index, its
// own dot and (for `0.1`) its own index, so that printing gives back the input tokens.
using JoinedFloat = std::optional<tokens::Literal>;
// Whether the float holds the access's own index too (`0.1`, not `0.`).
bool joined_float_holds_index(const JoinedFloat& joined) noexcept;

// `'outer:` before a loop or block.
struct Label {
  Lifetime name;
  Colon colon;
};

// `{ ... }`: the statements stay tokens.
struct Block {
  DelimSpan brace;
  tokens::TokenStream stmts;
};

// A pattern (`let` and `for` heads, closure parameters, match arms), kept as its tokens.
struct Pat {
  tokens::TokenStream tokens;
};

// `[a, b, c]`
struct ExprArray {
  DelimSpan bracket;
  Punctuated<ExprPtr, Comma> elems;
};

// `a = b`
struct ExprAssign {
  ExprPtr left;
  Eq eq;
  ExprPtr right;
};

// `async { ... }`, `async move { ... }`
struct ExprAsync {
  Keyword async_kw;
  std::optional<Keyword> move_kw;
  Block block;
};

// `fut.await`
struct ExprAwait {
  ExprPtr base;
  Dot dot;
  Keyword await_kw;
  JoinedFloat joined_float;
};

// `a + b`, and the compound assignments `a += b`.
struct ExprBinary {
  ExprPtr left;
  BinOp op;
  ExprPtr right;
};

// `{ ... }`, `'label: { ... }`
struct ExprBlock {
  std::optional<Label> label;
  Block block;
};

// `break`, `break 'label`, `break value`
struct ExprBreak {
  Keyword break_kw;
  std::optional<Lifetime> label;
  ExprPtr expr;  // null when there is none
};

// `f(a, b)`
struct ExprCall {
  ExprPtr func;
  DelimSpan paren;
  Punctuated<ExprPtr, Comma> args;
};

// `x as T`
struct ExprCast {
  ExprPtr expr;
  Keyword as_kw;
  TypePtr ty;
};

// `x` or `x: T` between the bars of a closure.
struct ClosureParam {
  std::vector<Attribute> attrs;
  Pat pat;
  std::optional<Colon> colon;
  TypePtr ty;  // null without `: T`
};

// `|a, b| a + b`, `move || x`, `async move |x| -> T { ... }`, `for<'a> |x: &'a u8| x`
struct ExprClosure {
  std::optional<BoundLifetimes> lifetimes;
  std::optional<Keyword> const_kw;
  std::optional<Keyword> static_kw;
  std::optional<Keyword> async_kw;
  std::optional<Keyword> move_kw;
  Or or1;
  Punctuated<ClosureParam, Comma> inputs;
  Or or2;
  ReturnType output;
  ExprPtr body;
};

// `const { ... }`
struct ExprConst {
  Keyword const_kw;
  Block block;
};

// `continue`, `continue 'label`
struct ExprContinue {
  Keyword continue_kw;
  std::optional<Lifetime> label;
};

// `x.field`, `x.0`, `x.0.1`.
struct ExprField {
  ExprPtr base;
  Dot dot;
  Member member;
  JoinedFloat joined_float;
};

// `for pat in expr { ... }`
struct ExprForLoop {
  std::optional<Label> label;
  Keyword for_kw;
  Pat pat;
  Keyword in_kw;
  ExprPtr expr;
  Block body;
};

// An expression in invisible delimiters, as macro substitution makes them.
struct ExprGroup {
  DelimSpan group;
  ExprPtr expr;
};

// `if cond { ... } else if ... else { ... }`; `else_branch` is an If or a Block.
struct ExprIf {
  Keyword if_kw;
  ExprPtr cond;
  Block then_branch;
  std::optional<Keyword> else_kw;
  ExprPtr else_branch;  // null without `else`
};

// `a[i]`
struct ExprIndex {
  ExprPtr expr;
  DelimSpan bracket;
  ExprPtr index;
};

// `_`
struct ExprInfer {
  Keyword underscore;
};

// `let pat = expr` in a condition.
struct ExprLet {
  Keyword let_kw;
  Pat pat;
  Eq eq;
  ExprPtr expr;
};

// `1`, `"a"`, `true`, and a negative number where an attribute value is one literal.
struct ExprLit {
  Lit lit;
};

// `loop { ... }`
struct ExprLoop {
  std::optional<Label> label;
  Keyword loop_kw;
  Block body;
};

// `m!(...)`
struct ExprMacro {
  Macro mac;
};

// `pat if guard => body,`
struct Arm {
  std::vector<Attribute> attrs;
  Pat pat;
  std::optional<Keyword> if_kw;
  ExprPtr guard;  // null without `if`
  FatArrow fat_arrow;
  ExprPtr body;
  std::optional<Comma> comma;
};

// `match expr { arms }`
struct ExprMatch {
  Keyword match_kw;
  ExprPtr expr;
  DelimSpan brace;
  std::vector<Attribute> inner_attrs;
  std::vector<Arm> arms;
};

// `x.f(a)`, `x.f::<T>(a)`
struct ExprMethodCall {
  ExprPtr receiver;
  Dot dot;
  Ident method;
  std::optional<AngleBracketedGenericArguments> turbofish;
  DelimSpan paren;
  Punctuated<ExprPtr, Comma> args;
  JoinedFloat joined_float;
};

// `(a)`
struct ExprParen {
  DelimSpan paren;
  ExprPtr expr;
};

// `a::b`, `<T as Trait>::f`
struct ExprPath {
  std::optional<QSelf> qself;
  Path path;
};

// `a..b`, `a..`, `..b`, `..`, `a..=b`, `..=b`
struct ExprRange {
  ExprPtr start;  // null when absent
  RangeLimits limits;
  ExprPtr end;    // null when absent
};

// `&raw const x`, `&raw mut x`
struct ExprRawAddr {
  And and_token;
  Keyword raw_kw;
  bool is_mut = false;
  Keyword mutability;  // the `const`, or the `mut` when is_mut
  ExprPtr expr;
};

// `&x`, `&mut x`
struct ExprReference {
  And and_token;
  std::optional<Keyword> mut_kw;
  ExprPtr expr;
};

// `[x; n]`
struct ExprRepeat {
  DelimSpan bracket;
  ExprPtr expr;
  Semi semi;
  ExprPtr len;
};

// `return`, `return x`
struct ExprReturn {
  Keyword return_kw;
  ExprPtr expr;  // null when there is none
};

// `a: x` or the shorthand `a` of a struct literal.
struct FieldValue {
  std::vector<Attribute> attrs;
  Member member;
  std::optional<Colon> colon;  // absent in the shorthand, whose expr is the path `a`
  ExprPtr expr;
};

// `S { a: 1, b, ..base }`
struct ExprStruct {
  std::optional<QSelf> qself;
  Path path;
  DelimSpan brace;
  Punctuated<FieldValue, Comma> fields;
  std::optional<DotDot> dot2;
  ExprPtr rest;  // null when absent
};

// `x?`
struct ExprTry {
  ExprPtr expr;
  Question question;
};

// `try { ... }`
struct ExprTryBlock {
  Keyword try_kw;
  Block block;
};

// `()`, `(a,)`, `(a, b)`
struct ExprTuple {
  DelimSpan paren;
  Punctuated<ExprPtr, Comma> elems;
};

// `-x`, `!x`, `*x`
struct ExprUnary {
  UnOp op;
  ExprPtr expr;
};

// `unsafe { ... }`
struct ExprUnsafe {
  Keyword unsafe_kw;
  Block block;
};

// `while cond { ... }`
struct ExprWhile {
  std::optional<Label> label;
  Keyword while_kw;
  ExprPtr cond;
  Block body;
};

// `yield`, `yield x`
struct ExprYield {
  Keyword yield_kw;
  ExprPtr expr;  // null when there is none
};

using ExprNode =
    std::variant<ExprArray, ExprAssign, ExprAsync, ExprAwait, ExprBinary, ExprBlock, ExprBreak, ExprCall,
                 ExprCast, ExprClosure, ExprConst, ExprContinue, ExprField, ExprForLoop, ExprGroup, ExprIf,
                 ExprIndex, ExprInfer, ExprLet, ExprLit, ExprLoop, ExprMacro, ExprMatch, ExprMethodCall,
                 ExprParen, ExprPath, ExprRange, ExprRawAddr, ExprReference, ExprRepeat, ExprReturn, ExprStruct,
                 ExprTry, ExprTryBlock, ExprTuple, ExprUnary, ExprUnsafe, Verbatim, ExprWhile, ExprYield>;

// One expression: its outer attributes and its node. `height` counts the expressions on the
// longest path down from this one (1 for a leaf); the parser keeps it within the nesting limit,
// so walking a tree never recurses deeper than that.
struct Expr {
  std::vector<Attribute> attrs;
  ExprNode node;
  std::uint32_t height = 1;

  ExprKind kind() const noexcept { return static_cast<ExprKind>(node.index()); }
  template <class K>
  const K* get() const noexcept {
    return std::get_if<K>(&node);
  }
};

// A node as an expression without attributes; its height is computed from its children.
ExprPtr make_expr(ExprNode node, std::vector<Attribute> attrs = {});

// Whether the next tokens may begin an expression (the test `return`, `break` and `yield` use to
// decide whether a value follows).
bool peek_expr(const ParseStream& input) noexcept;
// An expression whose boundary is placed early, as at the head of a statement or a match arm's
// body: `if c { a } else { b } (x)` stops after the `if`.
ParseResult<ExprPtr> parse_expr_earlier_boundary(ParseStream& input);

// The kind's name in messages ("paren", "method_call", "unknown" for `&raw const x`).
std::string_view expr_kind_name(ExprKind kind) noexcept;
// The kind as Rust macro authors write it ("Paren", "MethodCall", "RawAddr").
std::string_view expr_kind_variant(ExprKind kind) noexcept;

void to_tokens(const ExprPtr& expr, tokens::TokenStreamBuilder& out);
void to_tokens(const Arm& arm, tokens::TokenStreamBuilder& out);
void to_tokens(const FieldValue& field, tokens::TokenStreamBuilder& out);
void to_tokens(const ClosureParam& param, tokens::TokenStreamBuilder& out);
void to_tokens(const Label& label, tokens::TokenStreamBuilder& out);
void to_tokens(const Block& block, tokens::TokenStreamBuilder& out);
void to_tokens(const Pat& pat, tokens::TokenStreamBuilder& out);
void to_tokens(const Member& member, tokens::TokenStreamBuilder& out);

// The call site for a null expression.
Span span_of(const ExprPtr& expr) noexcept;
Span span_of(const Arm& arm) noexcept;
Span span_of(const FieldValue& field) noexcept;
Span span_of(const ClosureParam& param) noexcept;
Span span_of(const Label& label) noexcept;
Span span_of(const Block& block) noexcept;
Span span_of(const Pat& pat) noexcept;
Span span_of(const Member& member) noexcept;

}  // namespace vornell::syntax
