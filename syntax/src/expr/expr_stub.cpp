// Placeholder until the expression parser lands: every expression is the tokens up to the next
// `,` or `;` at this level, kept verbatim, so declarations with discriminants and array lengths
// already parse and print back.
#include <memory>
#include <string>

#include "vornell/syntax/expr_fwd.hpp"
#include "vornell/syntax/lit.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/syntax/print.hpp"

namespace vornell::syntax {

// Keeps an expression as a flat run of tokens, with the Lit or Path beside it when make_lit_expr
// or make_path_expr built it. Parsed expressions get tokens alone, so expr_as_lit and expr_as_path
// return null for them even if the text is a plain literal. Printing and spans work from the
// tokens, and so does the text inside debug_text.
struct Expr {
  tokens::TokenStream tokens;
  std::optional<Lit> lit;
  std::optional<Path> path;
};

namespace {

ParseResult<ExprPtr> parse_verbatim(ParseStream& input) {
  if (input.is_empty()) return input.error("expected an expression");
  tokens::TokenStreamBuilder out;
  // A bracketed group is a single token tree, so its inner commas do not end the expression: `f(a,
  // b), c` stops after the closing parenthesis.
  while (!input.is_empty() && !input.peek_punct(',') && !input.peek_punct(';')) {
    out.push(*input.parse_token_tree());
  }
  auto expr = std::make_shared<Expr>();
  expr->tokens = std::move(out).build();
  return ExprPtr(std::move(expr));
}

}  // namespace

ParseResult<ExprPtr> parse_expr(ParseStream& input) { return parse_verbatim(input); }
ParseResult<ExprPtr> parse_expr_no_struct(ParseStream& input) { return parse_verbatim(input); }
ParseResult<ExprPtr> parse_block_expr(ParseStream& input) {
  if (!input.peek_group(Delimiter::Brace)) return input.error("expected curly braces");
  tokens::TokenStreamBuilder out;
  out.push(*input.parse_token_tree());
  auto expr = std::make_shared<Expr>();
  expr->tokens = std::move(out).build();
  return ExprPtr(std::move(expr));
}

ExprPtr make_lit_expr(Lit lit) {
  auto expr = std::make_shared<Expr>();
  // The tokens have to be made first, because the next line moves `lit` away.
  expr->tokens = to_token_stream(lit);
  expr->lit = std::move(lit);
  return expr;
}

ExprPtr make_path_expr(Path path) {
  auto expr = std::make_shared<Expr>();
  expr->tokens = to_token_stream(path);
  expr->path = std::move(path);
  return expr;
}

void to_tokens(const Expr& expr, tokens::TokenStreamBuilder& out) { out.extend(expr.tokens); }

Span span_of(const Expr& expr) noexcept {
  // An empty stream has no first tree to read, so the call-site span takes its place.
  if (expr.tokens.empty()) return Span::call_site();
  Span first = (*expr.tokens.begin()).span();
  Span last = first;
  // Walks forward to find the last tree; with a single tree the result joins that span with
  // itself.
  for (const auto& tree : expr.tokens) last = tree.span();
  return first.join(last);
}

std::string_view expr_kind_name(const Expr& expr) noexcept {
  if (expr.lit) return "lit";
  if (expr.path) return "path";
  return "verbatim";
}

std::string debug_text(const Expr& expr) {
  return "Expr::" + std::string(expr_kind_name(expr)) + "(" + tokens::to_string(expr.tokens) + ")";
}

// The pointer leads into `expr` and is valid only as long as that object lives.
const Lit* expr_as_lit(const Expr& expr) noexcept { return expr.lit ? &*expr.lit : nullptr; }
const Path* expr_as_path(const Expr& expr) noexcept { return expr.path ? &*expr.path : nullptr; }
const Expr* expr_as_group_inner(const Expr&) noexcept { return nullptr; }

}  // namespace vornell::syntax
