#pragma once

#include <optional>
#include <span>

#include "codegen/from_field_impl.hpp"
#include "error/accumulator.hpp"
#include "error/result.hpp"
#include "options/outer_from.hpp"
#include "options/outer_record.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/syntax/ident.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::options {

// The option record of the `FromField` derive; its own receivers are `vis` and `ty`.
struct FromFieldOptions : OuterRecord<FromFieldOptions> {
  OuterFrom base;
  std::optional<syntax::Ident> vis;
  std::optional<syntax::Ident> ty;

  explicit FromFieldOptions(OuterFrom outer) : base(std::move(outer)) {}

  // The record for `di`, or every problem of the first step that fails.
  static Result<FromFieldOptions> new_(const syntax::DeriveInput& di) { return construct(di); }

  static std::span<const Receiver<FromFieldOptions>> receivers();
  void validate_own_body(Accumulator& errors) const;

  codegen::FromFieldImpl as_codegen() const;
  // The generated implementation.
  void to_tokens(tokens::TokenStreamBuilder& out) const;
};

}  // namespace vornell::options
