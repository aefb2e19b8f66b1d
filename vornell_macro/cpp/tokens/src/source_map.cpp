/*
 * Keeps source files and turns byte offsets and span handles into lines and columns. add_file()
 * builds two tables per file, the line starts and the running character counts at block
 * boundaries, and locate() combines them, so a lookup needs a binary search and a scan of less
 * than one block. start_of() and end_of() first resolve a span to a handle, which names a file and
 * a byte range.
 */
#include "vornell/tokens/source_map.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace vornell::tokens {

namespace {

// Columns count characters: every byte that does not continue a UTF-8 sequence.
std::uint32_t count_characters(std::string_view bytes) {
  std::uint32_t n = 0;
  // Continuation bytes have the form 10xxxxxx and add 0, so a two-byte character counts once.
  for (const char byte : bytes) n += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return n;
}

std::vector<std::uint32_t> line_starts_of(std::string_view text) {
  std::vector<std::uint32_t> starts{0};
  const char* data = text.data();
  const char* end = data + text.size();
  // The entry is the offset just past each newline: "ab\ncd" gives 0 and 3. A text that ends in a
  // newline gets a last, empty line starting at its size.
  for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))) != nullptr; ++p) {
    starts.push_back(static_cast<std::uint32_t>(p - data + 1));
  }
  return starts;
}

std::vector<std::uint32_t> characters_before_blocks(std::string_view text, std::uint32_t block) {
  std::vector<std::uint32_t> before{0};
  before.reserve(text.size() / block + 1);
  // Entry k holds the characters before byte k * block, and a partial block at the end adds no
  // entry. A block may cut a character in two, as the character counts where its first byte lies.
  for (std::size_t at = 0; at + block <= text.size(); at += block) {
    before.push_back(before.back() + count_characters(text.substr(at, block)));
  }
  return before;
}

}  // namespace

SourceMap::SourceMap() {
  // Handle 0 is the call site; it names no bytes.
  handles_.push_back(Handle{0, 0, 0});
}

SourceMap::FileId SourceMap::add_file(std::string name, std::string text) {
  File file{std::move(name), std::move(text), {}, {}};
  // The tables are built from file.text because the text parameter has been moved from.
  file.line_starts = line_starts_of(file.text);
  file.characters_before_block = characters_before_blocks(file.text, kColumnBlock);
  files_.push_back(std::move(file));
  return static_cast<FileId>(files_.size() - 1);
}

std::string_view SourceMap::file_name(FileId file) const { return files_.at(file).name; }

// An unknown file id makes at() throw std::out_of_range.
std::string_view SourceMap::file_text(FileId file) const { return files_.at(file).text; }

SourceMap::Location SourceMap::locate(FileId file, std::uint32_t offset) const {
  const File& f = files_[file];
  offset = std::min<std::uint32_t>(offset, static_cast<std::uint32_t>(f.text.size()));
  auto it = std::upper_bound(f.line_starts.begin(), f.line_starts.end(), offset);
  const std::uint32_t line_start = *(it - 1);
  const std::uint32_t column = characters_before(f, offset) - characters_before(f, line_start) + 1;
  return Location{f.name, static_cast<std::uint32_t>(it - f.line_starts.begin()), column};
}

std::uint32_t SourceMap::characters_before(const File& file, std::uint32_t offset) {
  const std::uint32_t block = offset / kColumnBlock;
  const std::uint32_t block_start = block * kColumnBlock;
  // The table covers the whole blocks, so only the bytes from block_start on are counted, however
  // long the line is.
  return file.characters_before_block[block] +
         count_characters(std::string_view(file.text).substr(block_start, offset - block_start));
}

SourceMap::Location SourceMap::start_of(Span span) const {
  const std::uint32_t handle = Span::location_of(span.start);
  // The call site and handles outside the table have no place in a file and give an empty
  // Location.
  if (handle == 0 || handle >= handles_.size()) return {};
  const Handle& h = handles_[handle];
  return locate(h.file, h.lo);
}

SourceMap::Location SourceMap::end_of(Span span) const {
  // This reads the handle in span.end, so a span whose two ends differ finishes where its last
  // token does. h.hi is the offset just past that token.
  const std::uint32_t handle = Span::location_of(span.end);
  if (handle == 0 || handle >= handles_.size()) return {};
  const Handle& h = handles_[handle];
  return locate(h.file, h.hi);
}

}  // namespace vornell::tokens
