/*
 * Translates the syntax layer's field style into `Style`, giving `Unit` for a value outside the
 * three cases.
 */
#include "ast/style.hpp"

namespace vornell::ast {

Style Style::from(const syntax::Fields& fields) noexcept {
  switch (fields.style()) {
    case syntax::FieldsStyle::Named:
      return Struct;
    case syntax::FieldsStyle::Unnamed:
      return Tuple;
    case syntax::FieldsStyle::Unit:
      return Unit;
  }
  return Unit;
}

}  // namespace vornell::ast
