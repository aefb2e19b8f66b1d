#include "options/from_attributes_options.hpp"

#include "options/tuple_receiver.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::options {

Result<FromAttributesOptions> FromAttributesOptions::new_(const syntax::DeriveInput& di) {
  Result<FromAttributesOptions> record = construct(di);
  if (!record) return record;
  if (!record->is_newtype() && record->base.attr_names.empty()) {
    return Error::custom("FromAttributes without attributes collects nothing");
  }
  return record;
}

// The generated function has no item whose identifier a field `ident` could receive, so such a
// field is read from the attributes like any other.
Result<Unit> FromAttributesOptions::parse_field(const syntax::Field& field) {
  if (field.ident && ident_is(*field.ident, "ident")) return base.container.parse_field(field);
  return OuterRecord::parse_field(field);
}

void FromAttributesOptions::validate_own_body(Accumulator& errors) const {
  refuse_tuple_fields(base.container, 1,
                      "FromAttributes cannot read a tuple struct with more than one field; "
                      "give its fields names, or wrap a single type",
                      errors);
}

bool FromAttributesOptions::is_newtype() const noexcept {
  const auto* fields = base.container.data.as_struct();
  return fields && fields->is_newtype();
}

codegen::FromAttributesImpl FromAttributesOptions::as_codegen() const {
  return codegen::FromAttributesImpl{
      .base = base.container.as_trait_impl(),
      .attr_names = &base.attr_names,
      .forward_attrs = base.as_forward_attrs(),
  };
}

void FromAttributesOptions::to_tokens(tokens::TokenStreamBuilder& out) const { quote::append(out, as_codegen()); }

}  // namespace vornell::options
