#pragma once

#include <concepts>
#include <functional>

#include "codegen/attrs_field.hpp"
#include "codegen/trait_impl.hpp"
#include "util/path_list.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

// What the five outer generators share for their attribute loop: each holds its `TraitImpl` as
// `base` (whose slots and item loop the loop fills), its `forward_attrs` and its `attr_names`,
// and names its function's parameter. One whose parameter is the attribute list itself says so
// with an `attrs_accessor` of its own; the others' loop runs over `&P.attrs`.
template <class Generator>
concept ExtractAttribute = requires(const Generator& generator) {
  { generator.base } -> std::convertible_to<const TraitImpl&>;
  { generator.forward_attrs } -> std::convertible_to<const ForwardAttrs&>;
  { *generator.attr_names } -> std::convertible_to<const util::PathList&>;
  { generator.param_name() } -> std::same_as<tokens::TokenStream>;
};

using Writer = std::function<void(tokens::TokenStreamBuilder&)>;

// The parts of the attribute loop that differ between the outer derives, each written into the
// stream being built.
struct ExtractorParts {
  Writer local_declarations;
  const ForwardAttrs* forward_attrs;
  const util::PathList* attr_names;
  // Asked for only when the loop is emitted: an enum body has no item loop to give.
  Writer attrs_accessor;
  Writer core_loop;
};

// The slot declarations, the loop over the input's attributes that reads the named ones into
// the slots and collects the forwarded ones, and the filling of the `attrs` slot.
void extract_attributes(const ExtractorParts& parts, tokens::TokenStreamBuilder& out);

// `&P.attrs`.
tokens::TokenStream field_attrs_accessor(const tokens::TokenStream& param_name);

template <ExtractAttribute Generator>
tokens::TokenStream attrs_accessor(const Generator& generator) {
  if constexpr (requires { generator.attrs_accessor(); }) {
    return generator.attrs_accessor();
  } else {
    return field_attrs_accessor(generator.param_name());
  }
}

template <ExtractAttribute Generator>
void append_extractor(const Generator& generator, tokens::TokenStreamBuilder& out) {
  const TraitImpl& base = generator.base;
  extract_attributes(
      ExtractorParts{
          .local_declarations = [&base](tokens::TokenStreamBuilder& into) { base.append_local_declarations(into); },
          .forward_attrs = &generator.forward_attrs,
          .attr_names = generator.attr_names,
          .attrs_accessor = [&generator](tokens::TokenStreamBuilder& into) { into.extend(attrs_accessor(generator)); },
          .core_loop = [&base](tokens::TokenStreamBuilder& into) { base.append_core_loop(into); },
      },
      out);
}

template <ExtractAttribute Generator>
tokens::TokenStream extractor(const Generator& generator) {
  tokens::TokenStreamBuilder out;
  append_extractor(generator, out);
  return std::move(out).build();
}

}  // namespace vornell::codegen
