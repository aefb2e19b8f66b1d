#include "options/postfix_option.hpp"

#include "from_meta.hpp"

namespace vornell::options::keyword_detail {

Result<Unit> store_transform(std::optional<codegen::PostfixTransform>& slot, const syntax::Meta& item) {
  Result<syntax::Path> path = FromMeta<syntax::Path>::from_meta(item);
  if (!path) return std::move(path).error();
  // The keyword is kept as written, with its span.
  slot.emplace(*item.path().get_ident(), std::move(path).value());
  return Unit{};
}

}  // namespace vornell::options::keyword_detail
