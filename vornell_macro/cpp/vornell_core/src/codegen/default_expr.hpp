#pragma once

#include <variant>

#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/tokens/span.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

class DefaultDeclaration;

// The value a field or a container takes when the input leaves it out.
class DefaultExpression {
 public:
  // The field's value comes from the container default: `__default.F`.
  struct Inherit {
    const syntax::Ident* field;
  };
  // The user's function of no arguments: `P()`.
  struct Explicit {
    const syntax::Path* path;
  };
  // The type's own `Default`, at the span of the word that asked for it.
  struct Trait {
    tokens::Span span;
  };

  DefaultExpression(Inherit inherit) : value_(inherit) {}
  DefaultExpression(Explicit explicit_path) : value_(explicit_path) {}
  DefaultExpression(Trait trait) : value_(trait) {}

  const Inherit* as_inherit() const noexcept { return std::get_if<Inherit>(&value_); }
  const Explicit* as_explicit() const noexcept { return std::get_if<Explicit>(&value_); }
  const Trait* as_trait() const noexcept { return std::get_if<Trait>(&value_); }

  DefaultDeclaration as_declaration() const;

  void to_tokens(tokens::TokenStreamBuilder& out) const;
  // From the first of its tokens to the last.
  tokens::Span span() const noexcept;

 private:
  std::variant<Inherit, Explicit, Trait> value_;
};

// `let __default: Self = D;`
class DefaultDeclaration {
 public:
  explicit DefaultDeclaration(const DefaultExpression& expr) : expr_(&expr) {}

  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  const DefaultExpression* expr_;
};

}  // namespace vornell::codegen
