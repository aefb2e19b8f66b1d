#include "options/from_variant_options.hpp"

#include <array>

#include "options/keyword_table.hpp"
#include "options/tuple_receiver.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::options {

std::span<const Receiver<FromVariantOptions>> FromVariantOptions::receivers() {
  static constexpr std::array<Receiver<FromVariantOptions>, 2> table{{
      {"discriminant", &FromVariantOptions::discriminant},
      {"fields", &FromVariantOptions::fields},
  }};
  return table;
}

// A later `supports(...)` replaces the earlier set.
std::optional<Result<Unit>> FromVariantOptions::parse_own_nested(const syntax::Meta& item) {
  static constexpr Keyword<FromVariantOptions> keywords[] = {latest<&FromVariantOptions::supports>("supports")};
  return parse_keyword<FromVariantOptions>(keywords, *this, item);
}

void FromVariantOptions::validate_own_body(Accumulator& errors) const {
  refuse_tuple_fields(base.container, 0, "FromVariant cannot read a tuple struct; give its fields names", errors);
}

codegen::FromVariantImpl FromVariantOptions::as_codegen() const {
  return codegen::FromVariantImpl{
      .base = base.container.as_trait_impl(),
      .ident = base.ident ? &*base.ident : nullptr,
      .fields = fields ? &*fields : nullptr,
      .discriminant = discriminant ? &*discriminant : nullptr,
      .attr_names = &base.attr_names,
      .forward_attrs = base.as_forward_attrs(),
      .from_ident = base.from_ident,
      .supports = supports ? &*supports : nullptr,
  };
}

void FromVariantOptions::to_tokens(tokens::TokenStreamBuilder& out) const { quote::append(out, as_codegen()); }

}  // namespace vornell::options
