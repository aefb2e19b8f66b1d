/*
 * Reads a flag by first letting the `Unit` reader accept or refuse the item.
 */
#include "util/flag.hpp"

namespace vornell {

Result<util::Flag> FromMeta<util::Flag>::from_meta(const syntax::Meta& item) {
  Result<Unit> word = FromMeta<Unit>::from_meta(item);
  if (!word) return std::move(word).error();
  return util::Flag::present(syntax::span_of(item.path()));
}

}  // namespace vornell
