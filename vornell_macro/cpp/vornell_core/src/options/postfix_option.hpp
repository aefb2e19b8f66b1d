#pragma once

#include <optional>

#include "codegen/postfix_transform.hpp"
#include "error/result.hpp"
#include "vornell/syntax/attr.hpp"

namespace vornell::options {

// Whether the item names `map` or `and_then`.
bool is_postfix_keyword(const syntax::Meta& item);

// Reads `map = P` or `and_then = P` into the one slot both share: a second transform by the
// same keyword is a duplicate, one by the other keyword a conflict; neither reads its value.
Result<Unit> parse_postfix_option(std::optional<codegen::PostfixTransform>& slot, const syntax::Meta& item);

}  // namespace vornell::options
