#pragma once

#include <string_view>
#include <vector>

#include "ast/nested_meta.hpp"
#include "error/result.hpp"
#include "from_meta.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::options {

// The shapes of one field list that `supports(...)` accepts: `newtype`, `named`, `tuple`,
// `unit`, `any`, each word perhaps written after `prefix`.
struct DataShape {
  std::string_view prefix;
  bool newtype = false;
  bool named = false;
  bool tuple = false;
  bool unit = false;
  bool any = false;

  DataShape() = default;
  explicit DataShape(std::string_view word_prefix) : prefix(word_prefix) {}

  // Strips the prefix (as often as it stands there) and sets the flag the rest names.
  Result<Unit> set_word(std::string_view word);

  // Reads every item and reports every problem.
  static Result<DataShape> from_list(const std::vector<ast::NestedMeta>& items);

  // `::vornell::util::ShapeSet::new(vec![...])` of the accepted shapes.
  void to_tokens(tokens::TokenStreamBuilder& out) const;
};

// The shapes a `FromDeriveInput` body may have: a struct's, an enum's variants', or any.
struct DeriveInputShapeSet {
  DataShape enum_values{"enum_"};
  DataShape struct_values{"struct_"};
  bool any = false;

  // Stops at the first problem.
  static Result<DeriveInputShapeSet> from_list(const std::vector<ast::NestedMeta>& items);

  // The nested function `__validate_body`, which checks a derive input's body.
  void to_tokens(tokens::TokenStreamBuilder& out) const;
};

}  // namespace vornell::options

namespace vornell {

template <>
struct FromMeta<options::DataShape> : FromMetaProvided<options::DataShape> {
  static Result<options::DataShape> from_list(const std::vector<ast::NestedMeta>& items) {
    return options::DataShape::from_list(items);
  }
};

template <>
struct FromMeta<options::DeriveInputShapeSet> : FromMetaProvided<options::DeriveInputShapeSet> {
  static Result<options::DeriveInputShapeSet> from_list(const std::vector<ast::NestedMeta>& items) {
    return options::DeriveInputShapeSet::from_list(items);
  }
};

}  // namespace vornell
