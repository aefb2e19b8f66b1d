#include "options/from_type_param_options.hpp"

#include <array>

#include "options/tuple_receiver.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::options {

std::span<const Receiver<FromTypeParamOptions>> FromTypeParamOptions::receivers() {
  static constexpr std::array<Receiver<FromTypeParamOptions>, 2> table{{
      {"bounds", &FromTypeParamOptions::bounds},
      {"default", &FromTypeParamOptions::default_},
  }};
  return table;
}

void FromTypeParamOptions::validate_own_body(Accumulator& errors) const {
  refuse_tuple_fields(base.container, 0, "FromTypeParam cannot read a tuple struct; give its fields names", errors);
}

codegen::FromTypeParamImpl FromTypeParamOptions::as_codegen() const {
  return codegen::FromTypeParamImpl{
      .base = base.container.as_trait_impl(),
      .ident = base.ident ? &*base.ident : nullptr,
      .bounds = bounds ? &*bounds : nullptr,
      .default_ = default_ ? &*default_ : nullptr,
      .attr_names = &base.attr_names,
      .forward_attrs = base.as_forward_attrs(),
      .from_ident = base.from_ident,
  };
}

void FromTypeParamOptions::to_tokens(tokens::TokenStreamBuilder& out) const { quote::append(out, as_codegen()); }

}  // namespace vornell::options
