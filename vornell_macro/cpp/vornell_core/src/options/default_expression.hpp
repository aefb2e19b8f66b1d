#pragma once

#include <variant>

#include "error/result.hpp"
#include "from_meta.hpp"
#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/tokens/span.hpp"

namespace vornell::options {

// The value of a `default` option, as the helper attributes give it.
class DefaultExpression {
 public:
  // The field takes the same-named field of the container's default; made only by inheritance.
  struct Inherit {};
  // The result of calling the function at `path` with no arguments.
  struct Explicit {
    syntax::Path path;
  };
  // The type's own default, asked for at `span`.
  struct Trait {
    tokens::Span span;
  };

  DefaultExpression(Inherit inherit) : value_(inherit) {}
  DefaultExpression(Explicit explicit_path) : value_(std::move(explicit_path)) {}
  DefaultExpression(Trait trait) : value_(trait) {}

  bool is_inherit() const noexcept { return std::holds_alternative<Inherit>(value_); }
  const Explicit* as_explicit() const noexcept { return std::get_if<Explicit>(&value_); }
  const Trait* as_trait() const noexcept { return std::get_if<Trait>(&value_); }

 private:
  std::variant<Inherit, Explicit, Trait> value_;
};

}  // namespace vornell::options

namespace vornell {

// `default` is the type's own default at the word; `default = f` and `default = "f"` name a
// function.
template <>
struct FromMeta<options::DefaultExpression> : FromMetaProvided<options::DefaultExpression> {
  static Result<options::DefaultExpression> from_meta(const syntax::Meta& item);
  static Result<options::DefaultExpression> from_expr(const syntax::Expr& expr);
};

}  // namespace vornell
