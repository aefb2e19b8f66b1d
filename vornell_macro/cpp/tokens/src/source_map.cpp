#include "vornell/tokens/source_map.hpp"

#include <algorithm>
#include <cstring>

namespace vornell::tokens {

SourceMap::SourceMap() {
  // Handle 0 is the call site; it names no bytes.
  handles_.push_back(Handle{0, 0, 0});
}

SourceMap::FileId SourceMap::add_file(std::string name, std::string text) {
  File file{std::move(name), std::move(text), {0}};
  const char* data = file.text.data();
  const char* end = data + file.text.size();
  for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p) {
    file.line_starts.push_back(static_cast<std::uint32_t>(p - data + 1));
  }
  files_.push_back(std::move(file));
  return static_cast<FileId>(files_.size() - 1);
}

std::string_view SourceMap::file_name(FileId file) const { return files_.at(file).name; }

std::string_view SourceMap::file_text(FileId file) const { return files_.at(file).text; }

SourceMap::Location SourceMap::locate(FileId file, std::uint32_t offset) const {
  const File& f = files_[file];
  offset = std::min<std::uint32_t>(offset, static_cast<std::uint32_t>(f.text.size()));
  auto it = std::upper_bound(f.line_starts.begin(), f.line_starts.end(), offset);
  const std::uint32_t line_start = *(it - 1);
  std::uint32_t column = 1;
  // Columns count characters: every byte that does not continue a UTF-8 sequence.
  for (std::uint32_t i = line_start; i < offset; ++i) {
    if ((static_cast<unsigned char>(f.text[i]) & 0xC0) != 0x80) ++column;
  }
  return Location{f.name, static_cast<std::uint32_t>(it - f.line_starts.begin()), column};
}

SourceMap::Location SourceMap::start_of(Span span) const {
  const std::uint32_t handle = Span::location_of(span.start);
  if (handle == 0 || handle >= handles_.size()) return {};
  const Handle& h = handles_[handle];
  return locate(h.file, h.lo);
}

SourceMap::Location SourceMap::end_of(Span span) const {
  const std::uint32_t handle = Span::location_of(span.end);
  if (handle == 0 || handle >= handles_.size()) return {};
  const Handle& h = handles_[handle];
  return locate(h.file, h.hi);
}

}  // namespace vornell::tokens
