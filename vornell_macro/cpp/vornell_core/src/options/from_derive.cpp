#include "options/from_derive.hpp"

#include <array>

#include "options/keyword_table.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::options {

std::span<const Receiver<FdiOptions>> FdiOptions::receivers() {
  static constexpr std::array<Receiver<FdiOptions>, 3> table{{
      {"vis", &FdiOptions::vis},
      {"data", &FdiOptions::data},
      {"generics", &FdiOptions::generics},
  }};
  return table;
}

// A later `supports(...)` replaces the earlier set.
std::optional<Result<Unit>> FdiOptions::parse_own_nested(const syntax::Meta& item) {
  static constexpr Keyword<FdiOptions> keywords[] = {latest<&FdiOptions::supports>("supports")};
  return parse_keyword<FdiOptions>(keywords, *this, item);
}

// A newtype is read through its inner type; fields of a wider tuple have no names that a record
// literal could give them, so such a struct is refused here instead of emitting code that does
// not compile.
void FdiOptions::validate_own_body(Accumulator& errors) const {
  const Core& container = base.container;
  const auto* fields = container.data.as_struct();
  if (!fields || !fields->style.is_tuple() || fields->len() < 2) return;
  errors.push(Error::custom("FromDeriveInput cannot read a tuple struct with more than one field; "
                            "give its fields names, or wrap a single type")
                  .with_span(container.ident));
}

codegen::FromDeriveInputImpl FdiOptions::as_codegen() const {
  return codegen::FromDeriveInputImpl{
      .ident = base.ident ? &*base.ident : nullptr,
      .generics = generics ? &*generics : nullptr,
      .vis = vis ? &*vis : nullptr,
      .data = data ? &*data : nullptr,
      .base = base.container.as_trait_impl(),
      .attr_names = &base.attr_names,
      .forward_attrs = base.as_forward_attrs(),
      .from_ident = base.from_ident,
      .supports = supports ? &*supports : nullptr,
  };
}

void FdiOptions::to_tokens(tokens::TokenStreamBuilder& out) const { quote::append(out, as_codegen()); }

}  // namespace vornell::options
