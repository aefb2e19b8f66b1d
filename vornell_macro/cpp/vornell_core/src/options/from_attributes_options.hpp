#pragma once

#include <span>

#include "codegen/from_attributes_impl.hpp"
#include "error/accumulator.hpp"
#include "error/result.hpp"
#include "options/outer_from.hpp"
#include "options/outer_record.hpp"
#include "vornell/syntax/data.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::options {

// The option record of the `FromAttributes` derive. It reads no item, so it has no receivers of
// its own, and a field named `ident` is an ordinary field here.
struct FromAttributesOptions : OuterRecord<FromAttributesOptions> {
  OuterFrom base;

  explicit FromAttributesOptions(OuterFrom outer) : base(std::move(outer)) {}

  // The record for `di`, or every problem of the first step that fails; a record that names no
  // attributes and is no newtype would collect nothing and is refused.
  static Result<FromAttributesOptions> new_(const syntax::DeriveInput& di);

  static std::span<const Receiver<FromAttributesOptions>> receivers() { return {}; }
  Result<Unit> parse_field(const syntax::Field& field);
  void validate_own_body(Accumulator& errors) const;

  // A struct of one unnamed field, which reads the attributes through its inner type.
  bool is_newtype() const noexcept;

  codegen::FromAttributesImpl as_codegen() const;
  // The generated implementation.
  void to_tokens(tokens::TokenStreamBuilder& out) const;
};

}  // namespace vornell::options
