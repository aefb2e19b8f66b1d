#include "options/postfix_option.hpp"

#include <string>

#include "from_meta.hpp"
#include "options/parse_attribute.hpp"

namespace vornell::options {

bool is_postfix_keyword(const syntax::Meta& item) {
  return is_keyword(item.path(), "map") || is_keyword(item.path(), "and_then");
}

Result<Unit> parse_postfix_option(std::optional<codegen::PostfixTransform>& slot, const syntax::Meta& item) {
  const syntax::Ident& keyword = *item.path().get_ident();
  if (slot) {
    if (slot->method == keyword.text()) return Error::duplicate_field(keyword.text()).with_span(item);
    std::string text = "Options `" + std::string(keyword.text()) + "` and `" + std::string(slot->method.text()) +
                       "` are mutually exclusive";
    return Error::custom(text).with_span(item);
  }
  Result<syntax::Path> path = FromMeta<syntax::Path>::from_meta(item);
  if (!path) return std::move(path).error();
  slot.emplace(keyword, std::move(path).value());
  return Unit{};
}

}  // namespace vornell::options
