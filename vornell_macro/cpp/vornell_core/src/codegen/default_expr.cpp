#include "codegen/default_expr.hpp"

#include "vornell/quote/quote.hpp"
#include "vornell/syntax/path.hpp"

namespace vornell::codegen {

DefaultDeclaration DefaultExpression::as_declaration() const { return DefaultDeclaration(*this); }

void DefaultExpression::to_tokens(tokens::TokenStreamBuilder& out) const {
  if (const auto* inherit = as_inherit()) {
    static const quote::Template tpl{"__default.#field"};
    tpl.append(out, {{"field", *inherit->field}});
  } else if (const auto* explicit_path = as_explicit()) {
    // The call's parentheses point at the user's function, so a wrong signature is reported there.
    static const quote::Template tpl{"()"};
    quote::append(out, *explicit_path->path);
    tpl.append_spanned(out, syntax::span_of(*explicit_path->path));
  } else {
    static const quote::Template tpl{"::vornell::export::Default::default()"};
    tpl.append_spanned(out, as_trait()->span);
  }
}

tokens::Span DefaultExpression::span() const noexcept {
  // `__default.F` begins at the call site, and a token can carry only its span's start.
  if (as_inherit()) return tokens::Span::call_site();
  if (const auto* explicit_path = as_explicit()) {
    return syntax::span_of(*explicit_path->path);
  }
  return as_trait()->span;
}

void DefaultDeclaration::to_tokens(tokens::TokenStreamBuilder& out) const {
  static const quote::Template tpl{"let __default: Self = #expr;"};
  tpl.append(out, {{"expr", *expr_}});
}

}  // namespace vornell::codegen
