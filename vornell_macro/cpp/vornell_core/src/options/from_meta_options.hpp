#pragma once

#include "codegen/from_meta_impl.hpp"
#include "error/accumulator.hpp"
#include "error/result.hpp"
#include "options/core.hpp"
#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/data.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::options {

// The option record of the `FromMeta` derive: the container options alone, for a struct or an
// enum, with a rule of its own on the variants.
struct FromMetaOptions {
  Core base;

  explicit FromMetaOptions(Core core) : base(std::move(core)) {}

  // The record for `input`, or every problem of the first step that fails.
  static Result<FromMetaOptions> new_(const syntax::DeriveInput& input);

  Result<Unit> parse_nested(const syntax::Meta& item) { return base.parse_nested(item); }
  Result<Unit> parse_variant(const syntax::Variant& variant) { return base.parse_variant(variant); }
  Result<Unit> parse_field(const syntax::Field& field) { return base.parse_field(field); }
  // The container's rule, then: one `word` variant at most.
  void validate_body(Accumulator& errors) const;

  codegen::FromMetaImpl as_codegen() const;
  // The generated implementation.
  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  void validate_word_variants(Accumulator& errors) const;
  void validate_inherited_variant_defaults(Accumulator& errors) const;
};

}  // namespace vornell::options
