#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/default_expr.hpp"
#include "usage/ident_set.hpp"
#include "usage/options.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/syntax/ty.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::options {
struct InputField;
}  // namespace vornell::options

namespace vornell::codegen {

class MatchArm;
class CheckMissing;
class FlattenInitializer;
namespace field {
class Declaration;
class Initializer;
}  // namespace field

// One field of the receiving struct (or of a struct variant) as code generation sees it: the
// field's own record, read where it is, and the three values the options settle from it.
struct Field {
  // The field's identifier, type and options (`skip`, `multiple`, `flatten`, the transform).
  const options::InputField* input;
  // The name the field is matched by in attribute input.
  std::string attr_name;
  std::optional<DefaultExpression> default_value;
  // The function that reads the field's meta item.
  syntax::Path reader_path;

  // The name other fields and unknown-name suggestions see; none for skipped and flatten fields.
  std::optional<std::string_view> as_name() const noexcept;

  field::Declaration as_declaration() const;
  MatchArm as_match() const;
  field::Initializer as_initializer() const;
  CheckMissing as_presence_check() const;
  FlattenInitializer as_flatten_initializer(std::vector<std::string_view> sibling_names) const;

  // The declared type parameters that the field's type mentions.
  IdentRefHashSet uses_type_params(const usage::Options& options, const IdentHashSet& declared) const;
};

// The field's answer to the usage analysis, found by argument-dependent lookup.
inline IdentRefHashSet uses_type_params(const Field& field, const usage::Options& options,
                                        const IdentHashSet& declared) {
  return field.uses_type_params(options, declared);
}

namespace field {

// The field's slot, and `__flatten` for a flatten field.
class Declaration {
 public:
  explicit Declaration(const Field& field) : field_(&field) {}
  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  const Field* field_;
};

// The field's entry in the record literal; the caller separates the entries.
class Initializer {
 public:
  explicit Initializer(const Field& field) : field_(&field) {}
  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  const Field* field_;
};

}  // namespace field

// The field's arm in the item loop; nothing for skipped and flatten fields.
class MatchArm {
 public:
  explicit MatchArm(const Field& field) : field_(&field) {}
  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  // The function that reads the item; with a transform, a closure that applies it too.
  void reader_to_tokens(tokens::TokenStreamBuilder& out) const;

  const Field* field_;
};

// Reads the items no other field took into the flatten field.
class FlattenInitializer {
 public:
  FlattenInitializer(const Field& field, std::vector<std::string_view> sibling_names)
      : field_(&field), sibling_names_(std::move(sibling_names)) {}
  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  const Field* field_;
  std::vector<std::string_view> sibling_names_;
};

// After the loop: asks the type for a value when the field was never given, else reports it
// missing. Nothing for `multiple` fields and fields with a default.
class CheckMissing {
 public:
  explicit CheckMissing(const Field& field) : field_(&field) {}
  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  const Field* field_;
};

// The names as string literals separated by commas, for `&[...]` lists of alternatives.
void append_name_list(tokens::TokenStreamBuilder& out, const std::vector<std::string_view>& names);

}  // namespace vornell::codegen
