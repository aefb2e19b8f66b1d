#pragma once

#include <optional>

#include "options/forward_attrs.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

class MatchArms;
class ValuePopulator;
namespace attrs_field {
class Declaration;
class Initializer;
}  // namespace attrs_field

// What the container says about forwarding attributes to the receiver field `attrs`: the filter
// and the field, each when there is one.
struct ForwardAttrs {
  const options::ForwardAttrsFilter* filter = nullptr;
  const options::AttrsField* field = nullptr;

  // A non-empty filter and a field to put the attributes in.
  bool will_forward_any() const noexcept;

  std::optional<attrs_field::Declaration> as_declaration() const;
  MatchArms as_match_arms() const;
  std::optional<ValuePopulator> as_value_populator() const;
  std::optional<attrs_field::Initializer> as_initializer() const;
};

namespace attrs_field {

// `__fwd_attrs` and the `attrs` slot.
class Declaration {
 public:
  explicit Declaration(const options::AttrsField& field) : field_(&field) {}
  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  const options::AttrsField* field_;
};

// `attrs: attrs.expect(...)`, the receiver's entry in the record literal.
class Initializer {
 public:
  explicit Initializer(const options::AttrsField& field) : field_(&field) {}
  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  const options::AttrsField* field_;
};

}  // namespace attrs_field

// The forwarding arms of the attribute match.
class MatchArms {
 public:
  explicit MatchArms(const ForwardAttrs& forward) : forward_(&forward) {}
  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  const ForwardAttrs* forward_;
};

// After the attribute loop: the collected attributes into the `attrs` slot.
class ValuePopulator {
 public:
  explicit ValuePopulator(const options::AttrsField& field) : field_(&field) {}
  void to_tokens(tokens::TokenStreamBuilder& out) const;

 private:
  const options::AttrsField* field_;
};

// The paths' texts as string literals joined by `|`: the pattern of one match arm.
tokens::TokenStream name_pattern(const util::PathList& paths);

}  // namespace vornell::codegen
