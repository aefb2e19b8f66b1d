#pragma once

#include <string_view>

#include "codegen/variant.hpp"
#include "vornell/tokens/token_tree.hpp"

// The arms that one variant of a `FromMeta` enum contributes to the generated `from_string`
// and `from_list`.
namespace vornell::codegen {

// The variant's arm in `from_string`, which is also the `from_list` arm of a unit variant: the
// name alone decides.
class UnitMatchArm {
 public:
  explicit UnitMatchArm(const Variant& variant) : variant_(&variant) {}
  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  const Variant* variant_;
};

// The `from_list` arm of a variant with fields; it reads the meta item bound to `__nested`.
class DataMatchArm {
 public:
  explicit DataMatchArm(const Variant& variant) : variant_(&variant) {}
  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  void struct_arm(tokens::TokenStreamBuilder& out) const;

  const Variant* variant_;
};

// The name the variant is matched by; skipped variants have one too.
std::string_view as_name(const Variant& variant) noexcept;
UnitMatchArm as_unit_match_arm(const Variant& variant);
DataMatchArm as_data_match_arm(const Variant& variant);

// The variant's `from_list` arm: the string arm for a unit variant, the list arm otherwise.
void to_tokens(const Variant& variant, tokens::TokenStreamBuilder& out);

}  // namespace vornell::codegen
