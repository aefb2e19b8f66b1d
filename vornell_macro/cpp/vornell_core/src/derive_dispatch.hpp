#pragma once

#include <utility>

#include "error/result.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::derive {

// The one behaviour of the six dispatch functions. `Options` is a derive's option record: its
// constructor `Options::new_(input)` (`new` is a C++ keyword) gives a `Result` of the record,
// and the record appends its generated implementation with `to_tokens(out)`.
template <class Options>
tokens::TokenStream dispatch(const syntax::DeriveInput& input) {
  Result<Options> options = Options::new_(input);
  if (!options) return std::move(options).error().write_errors();
  tokens::TokenStreamBuilder out;
  options->to_tokens(out);
  return std::move(out).build();
}

}  // namespace vornell::derive
