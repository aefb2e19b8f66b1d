/*
 * Builds a path's text by putting the separator before every segment but the first; no segments
 * give empty text.
 */
#include "util/path_to_string.hpp"

namespace vornell::util {

std::string path_to_string(const syntax::Path& path) {
  std::string text;
  bool first = true;
  for (const syntax::PathSegment& segment : path.segments) {
    if (!first) text += "::";
    text += segment.ident.text();
    first = false;
  }
  return text;
}

}  // namespace vornell::util
