/*
 * Recognises helper attributes by their path and splits one into items for the templates in the
 * header. A list that does not split comes back as an `Error`, while an attribute or item of the
 * wrong form ends in a `Panic` through `unparsable`.
 */
#include "options/parse_attribute.hpp"

#include <string>

#include "panic.hpp"

namespace vornell::options {

namespace {

[[noreturn]] void unparsable(const std::string& debug) { throw Panic("Wasn't able to parse: `" + debug + "`"); }

}  // namespace

bool is_keyword(const syntax::Path& path, std::string_view keyword) noexcept {
  const syntax::Ident* ident = path.get_ident();
  return ident != nullptr && ident->text() == keyword;
}

bool is_helper_attribute(const syntax::Attribute& attr) { return is_keyword(attr.path(), "vornell"); }

namespace detail {

Result<std::vector<ast::NestedMeta>> helper_items(const syntax::Attribute& attr) {
  const syntax::MetaList* list = attr.meta.as_list();
  if (!list) unparsable(syntax::debug_text(attr.meta));
  auto items = ast::NestedMeta::parse_meta_list(*list);
  if (!items) return Error::from_parse_error(items.error());
  return std::move(items).value();
}

// The result refers into `item`, so the item list has to outlive it; `parse_attr` holds the list
// in a local for its whole loop.
const syntax::Meta& helper_meta(const ast::NestedMeta& item) {
  const syntax::Meta* meta = item.as_meta();
  if (!meta) unparsable(ast::debug_text(item));
  return *meta;
}

}  // namespace detail

}  // namespace vornell::options
