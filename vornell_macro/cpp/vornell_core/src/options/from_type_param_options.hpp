#pragma once

#include <optional>
#include <span>

#include "codegen/from_type_param_impl.hpp"
#include "error/accumulator.hpp"
#include "error/result.hpp"
#include "options/outer_from.hpp"
#include "options/outer_record.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::options {

// The option record of the `FromTypeParam` derive; its own receivers are `bounds` and `default`
// (the parameter's default type).
struct FromTypeParamOptions : OuterRecord<FromTypeParamOptions> {
  OuterFrom base;
  std::optional<syntax::Ident> bounds;
  std::optional<syntax::Ident> default_;

  explicit FromTypeParamOptions(OuterFrom outer) : base(std::move(outer)) {}

  // The record for `di`, or every problem of the first step that fails.
  static Result<FromTypeParamOptions> new_(const syntax::DeriveInput& di) { return construct(di); }

  static std::span<const Receiver<FromTypeParamOptions>> receivers();
  void validate_own_body(Accumulator& errors) const;

  codegen::FromTypeParamImpl as_codegen() const;
  // The generated implementation.
  void to_tokens(tokens::TokenStreamBuilder& out) const;
};

}  // namespace vornell::options
