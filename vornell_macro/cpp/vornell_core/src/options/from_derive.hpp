#pragma once

#include <optional>
#include <span>

#include "codegen/from_derive_impl.hpp"
#include "error/accumulator.hpp"
#include "error/result.hpp"
#include "options/outer_from.hpp"
#include "options/outer_record.hpp"
#include "options/shape.hpp"
#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::options {

// The option record of the `FromDeriveInput` derive.
struct FdiOptions : OuterRecord<FdiOptions> {
  OuterFrom base;
  std::optional<syntax::Ident> vis;
  std::optional<syntax::Ident> generics;
  std::optional<syntax::Ident> data;
  std::optional<DeriveInputShapeSet> supports;

  explicit FdiOptions(OuterFrom outer) : base(std::move(outer)) {}

  // The record for `di`, or every problem of the first step that fails.
  static Result<FdiOptions> new_(const syntax::DeriveInput& di) { return construct(di); }

  static std::span<const Receiver<FdiOptions>> receivers();
  std::optional<Result<Unit>> parse_own_nested(const syntax::Meta& item);
  void validate_own_body(Accumulator& errors) const;

  codegen::FromDeriveInputImpl as_codegen() const;
  // The generated implementation.
  void to_tokens(tokens::TokenStreamBuilder& out) const;
};

}  // namespace vornell::options
