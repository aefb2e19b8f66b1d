#include "options/keyword_table.hpp"

#include <string>

namespace vornell::options::keyword_detail {

Error duplicate(std::string_view keyword) { return Error::duplicate_field(keyword); }

Error cannot_stand_together(std::string_view lister, std::string_view listed) {
  return Error::custom("`" + std::string(lister) + "` and `" + std::string(listed) + "` cannot be used together");
}

Error mutually_exclusive(std::string_view keyword, std::string_view other) {
  return Error::custom("Options `" + std::string(keyword) + "` and `" + std::string(other) +
                       "` are mutually exclusive");
}

}  // namespace vornell::options::keyword_detail
