#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vornell/tokens/span.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::expand {

// One of our derives named in a `#[derive(...)]`: its name without `vornell::`, and the span of
// the path as written, which is where the compiler puts a derive's call site.
struct DeriveUse {
  std::string name;
  tokens::Span call_site;
};

// An item that derives one or more of our derives, and the tokens each of them is given: the
// whole struct, enum or union declaration, or, for anything else, everything from the derive
// attribute to the end of the file; either way without its `#[derive(...)]` attributes, as the
// compiler hands it over.
struct DeriveSite {
  std::vector<DeriveUse> derives;
  tokens::TokenStream item;
};

// The seven derive names, in the order of the declaration table.
const std::vector<std::string>& derive_names();

// The items of `file`, in order, that derive one of ours. An item that is no declaration takes
// the rest of the file, so it is the last one found.
std::vector<DeriveSite> find_derive_sites(const tokens::TokenStream& file);

}  // namespace vornell::expand
