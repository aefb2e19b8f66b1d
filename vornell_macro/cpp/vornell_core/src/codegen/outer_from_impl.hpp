#pragma once

#include <concepts>
#include <functional>

#include "codegen/trait_impl.hpp"
#include "usage/ident_set.hpp"
#include "vornell/quote/to_tokens.hpp"
#include "vornell/syntax/generics.hpp"
#include "vornell/syntax/path.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::codegen {

// What the six generators share for their impl block: each names the trait it implements and
// holds its `TraitImpl` as `base`; it may name the bound added to used type parameters by a
// `trait_bound` of its own, which is the trait itself otherwise.
template <class Generator>
concept OuterFromImpl = requires(const Generator& generator) {
  { generator.trait_path() } -> std::same_as<syntax::Path>;
  { generator.base } -> std::convertible_to<const TraitImpl&>;
};

// `generics` with `bound` appended to the bounds of every type parameter named in `bounded`.
// The where clause is left as it is.
syntax::Generics compute_impl_bounds(syntax::Path bound, syntax::Generics generics, const IdentHashSet& bounded);

// The impl block around a generated body:
// `#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl IMPL TRAIT for I TYG WHERE { BODY }`,
// with `bound` added to the type parameters that the parsed fields of `base` use.
void wrap_impl(const TraitImpl& base, const syntax::Path& trait, syntax::Path bound,
               const std::function<void(tokens::TokenStreamBuilder&)>& body, tokens::TokenStreamBuilder& out);

template <OuterFromImpl Generator>
syntax::Path trait_bound(const Generator& generator) {
  if constexpr (requires { generator.trait_bound(); }) {
    return generator.trait_bound();
  } else {
    return generator.trait_path();
  }
}

// `body` is anything that writes itself into a stream: a token stream, or a piece that writes
// the function straight into the impl block.
template <OuterFromImpl Generator, quote::ToTokens Body>
void wrap(const Generator& generator, const Body& body, tokens::TokenStreamBuilder& out) {
  const TraitImpl& base = generator.base;
  wrap_impl(base, generator.trait_path(), trait_bound(generator),
            [&body](tokens::TokenStreamBuilder& into) { quote::append(into, body); }, out);
}

}  // namespace vornell::codegen
