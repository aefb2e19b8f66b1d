#pragma once

#include <optional>
#include <span>

#include "codegen/attrs_field.hpp"
#include "error/accumulator.hpp"
#include "error/result.hpp"
#include "options/core.hpp"
#include "options/forward_attrs.hpp"
#include "options/keyword_table.hpp"
#include "util/path_list.hpp"
#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/data.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/syntax/ident.hpp"

namespace vornell::options {

// The base of the five outer derives: the container options, the options only they know
// (`attributes`, `forward_attrs`, `from_ident`) and the receivers `ident` and `attrs`.
struct OuterFrom {
  std::optional<syntax::Ident> ident;
  std::optional<AttrsField> attrs;
  Core container;
  util::PathList attr_names;
  std::optional<ForwardAttrsFilter> forward_attrs;
  bool from_ident = false;

  static Result<OuterFrom> start(const syntax::DeriveInput& di);

  // The keywords only the outer derives know, tested before the container's.
  static std::span<const Keyword<OuterFrom>> keywords();
  Result<Unit> parse_nested(const syntax::Meta& item);
  Result<Unit> parse_field(const syntax::Field& field);
  void validate_body(Accumulator& errors) const { container.validate_body(errors); }

  codegen::ForwardAttrs as_forward_attrs() const;

 private:
  explicit OuterFrom(Core core) : container(std::move(core)) {}
};

// Whether `ident` is exactly the word `name` (a raw identifier is not).
bool ident_is(const syntax::Ident& ident, std::string_view name) noexcept;

}  // namespace vornell::options
