#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "from_meta.hpp"
#include "vornell/syntax/path.hpp"

namespace vornell::util {

// A list of bare paths, in source order: `attributes(foo, bar::baz)`.
class PathList {
 public:
  PathList() = default;
  explicit PathList(std::vector<syntax::Path> paths) : paths_(std::move(paths)) {}

  const std::vector<syntax::Path>& paths() const noexcept { return paths_; }
  bool empty() const noexcept { return paths_.empty(); }
  std::size_t size() const noexcept { return paths_.size(); }
  auto begin() const noexcept { return paths_.begin(); }
  auto end() const noexcept { return paths_.end(); }

  // Each path's text by `path_to_string`, in order.
  std::vector<std::string> to_strings() const;

 private:
  std::vector<syntax::Path> paths_;
};

}  // namespace vornell::util

namespace vornell {

// Every item must be a word; the first that is not ends the reading with "non-word".
template <>
struct FromMeta<util::PathList> : FromMetaProvided<util::PathList> {
  static Result<util::PathList> from_list(const std::vector<ast::NestedMeta>& items);
};

}  // namespace vornell
