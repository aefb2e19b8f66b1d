#pragma once

#include "error/result.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::derive {

// Stands in the place of an option record that the option model has not delivered yet: it
// accepts every declaration and generates nothing, so a derive that reaches it adds nothing to
// the program rather than something it does not mean. Each derive names its own, so that
// replacing one with the real record touches one line of derive.cpp.
template <class Tag>
struct PendingOptions {
  static Result<PendingOptions> new_(const syntax::DeriveInput& /*input*/) { return PendingOptions{}; }
  void to_tokens(tokens::TokenStreamBuilder& /*out*/) const {}
};

struct FromMetaOptionsPending;
struct FromAttributesOptionsPending;
struct FromFieldOptionsPending;
struct FromTypeParamOptionsPending;
struct FromVariantOptionsPending;

}  // namespace vornell::derive
