/*
 * Gathers the paths of a list's items and turns them into text.
 */
#include "util/path_list.hpp"

#include "util/path_to_string.hpp"

namespace vornell::util {

std::vector<std::string> PathList::to_strings() const {
  std::vector<std::string> texts;
  texts.reserve(paths_.size());
  for (const syntax::Path& path : paths_) texts.push_back(path_to_string(path));
  return texts;
}

}  // namespace vornell::util

namespace vornell {

Result<util::PathList> FromMeta<util::PathList>::from_list(const std::vector<ast::NestedMeta>& items) {
  std::vector<syntax::Path> paths;
  paths.reserve(items.size());
  for (const ast::NestedMeta& item : items) {
    const syntax::Meta* meta = item.as_meta();
    const syntax::Path* word = meta ? meta->as_path() : nullptr;
    // An item that is no meta and a meta that is no bare path both leave `word` null; the paths
    // gathered so far are dropped by the early return.
    if (!word) return Error::unexpected_type("non-word").with_span(item);
    paths.push_back(*word);
  }
  return util::PathList(std::move(paths));
}

}  // namespace vornell
