// Names of expression kinds and operators, and the debug text of an expression.
#include <array>
#include <string>

#include "vornell/syntax/expr.hpp"
#include "vornell/syntax/print.hpp"

namespace vornell::syntax {
namespace {

// Both spellings of a kind sit in one row so that they can't drift apart: `word` is what
// expr_kind_name returns, `variant` is what debug_text prints.
struct KindNames {
  std::string_view word;
  std::string_view variant;
};

// Indexed by ExprKind. The raw address-of expression has no word of its own in messages.
constexpr std::array<KindNames, 40> kKindNames{{
    {"array", "Array"},         {"assign", "Assign"},       {"async", "Async"},
    {"await", "Await"},         {"binary", "Binary"},       {"block", "Block"},
    {"break", "Break"},         {"call", "Call"},           {"cast", "Cast"},
    {"closure", "Closure"},     {"const", "Const"},         {"continue", "Continue"},
    {"field", "Field"},         {"for_loop", "ForLoop"},    {"group", "Group"},
    {"if", "If"},               {"index", "Index"},         {"infer", "Infer"},
    {"let", "Let"},             {"lit", "Lit"},             {"loop", "Loop"},
    {"macro", "Macro"},         {"match", "Match"},         {"method_call", "MethodCall"},
    {"paren", "Paren"},         {"path", "Path"},           {"range", "Range"},
    {"unknown", "RawAddr"},     {"reference", "Reference"}, {"repeat", "Repeat"},
    {"return", "Return"},       {"struct", "Struct"},       {"try", "Try"},
    {"try_block", "TryBlock"},  {"tuple", "Tuple"},         {"unary", "Unary"},
    {"unsafe", "Unsafe"},       {"verbatim", "Verbatim"},   {"while", "While"},
    {"yield", "Yield"},
}};

// The enum value is used directly as an index, so a kind added to the variant without a row here
// stops the build. The rows themselves must be put in enum order by hand.
static_assert(std::variant_size_v<ExprNode> == kKindNames.size(), "one name per expression kind");
// Pins two positions, index 27 in the middle and 39 at the end. A kind inserted before them in
// only one of the enum and the variant shifts the numbering and fails here.
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(ExprKind::RawAddr), ExprNode>,
                             ExprRawAddr>,
              "ExprKind follows the order of ExprNode");
static_assert(std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(ExprKind::Yield), ExprNode>,
                             ExprYield>,
              "ExprKind follows the order of ExprNode");

// Indexed by BinOpKind.
constexpr std::array<std::string_view, 28> kBinOpText{
    "+",  "-",  "*",  "/",  "%",  "&&", "||", "^",  "&",  "|",  "<<", ">>",  "==",  "<",
    "<=", "!=", ">=", ">",  "+=", "-=", "*=", "/=", "%=", "^=", "&=", "|=", "<<=", ">>=",
};

}  // namespace

// The table is indexed by the enum value, so new operators must be added at the same position in
// both.
std::string_view BinOp::text() const noexcept { return kBinOpText[static_cast<std::size_t>(kind)]; }

// There is one span per character, and the length of the text says which is last: `<<=` joins
// spans[0] with spans[2], while `+` joins spans[0] with itself.
Span BinOp::span() const noexcept { return spans[0].join(spans[text().size() - 1]); }

char UnOp::as_char() const noexcept {
  switch (kind) {
    case UnOpKind::Deref: return '*';
    case UnOpKind::LogicalNot: return '!';
    case UnOpKind::Neg: return '-';
  }
  // Reached only if `kind` holds a value without a case above; the function still needs something
  // to return then.
  return '-';
}

std::string_view expr_kind_name(ExprKind kind) noexcept { return kKindNames[static_cast<std::size_t>(kind)].word; }

std::string_view expr_kind_variant(ExprKind kind) noexcept {
  return kKindNames[static_cast<std::size_t>(kind)].variant;
}

std::string_view expr_kind_name(const Expr& expr) noexcept { return expr_kind_name(expr.kind()); }

// Gives the variant name around the source text, for example `Expr::Path(x)`.
std::string debug_text(const Expr& expr) {
  std::string text = "Expr::";
  text += expr_kind_variant(expr.kind());
  text += '(';
  if (const auto* lit = expr.get<ExprLit>()) {
    // A literal goes through its own debug_text overload, so it is shown in the literal's debug
    // form instead of as printed source.
    text += debug_text(lit->lit);
  } else {
    text += to_text(expr);
  }
  text += ')';
  return text;
}

}  // namespace vornell::syntax
