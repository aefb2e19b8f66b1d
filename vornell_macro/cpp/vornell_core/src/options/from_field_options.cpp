#include "options/from_field_options.hpp"

#include <array>

#include "options/tuple_receiver.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::options {

std::span<const Receiver<FromFieldOptions>> FromFieldOptions::receivers() {
  static constexpr std::array<Receiver<FromFieldOptions>, 2> table{{
      {"vis", &FromFieldOptions::vis},
      {"ty", &FromFieldOptions::ty},
  }};
  return table;
}

void FromFieldOptions::validate_own_body(Accumulator& errors) const {
  refuse_tuple_fields(base.container, 0, "FromField cannot read a tuple struct; give its fields names", errors);
}

codegen::FromFieldImpl FromFieldOptions::as_codegen() const {
  return codegen::FromFieldImpl{
      .ident = base.ident ? &*base.ident : nullptr,
      .vis = vis ? &*vis : nullptr,
      .ty = ty ? &*ty : nullptr,
      .base = base.container.as_trait_impl(),
      .attr_names = &base.attr_names,
      .forward_attrs = base.as_forward_attrs(),
      .from_ident = base.from_ident,
  };
}

void FromFieldOptions::to_tokens(tokens::TokenStreamBuilder& out) const { quote::append(out, as_codegen()); }

}  // namespace vornell::options
