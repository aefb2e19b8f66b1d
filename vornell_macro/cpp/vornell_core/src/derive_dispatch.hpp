#pragma once

#include <utility>

#include "error/result.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::derive {

// The one behaviour of the six dispatch functions. `Options` is a derive's option record: its
// constructor `Options::new_(input)` (`new` is a C++ keyword) gives a `Result` of the record,
// and the record appends its generated implementation with `to_tokens(out)`.
//
// What the derive writes at the call site resolves at the mixed site, as the locals it places at
// the user's tokens already do: its local variables are then its own, whatever the user names
// their fields or whatever macro wrote the declaration.
template <class Options>
tokens::TokenStream dispatch(const syntax::DeriveInput& input) {
  Result<Options> options = Options::new_(input);
  if (!options) return std::move(options).error().write_errors();
  tokens::TokenStreamBuilder out;
  options->to_tokens(out);
  return tokens::call_site_at_mixed_site(std::move(out).build());
}

}  // namespace vornell::derive
