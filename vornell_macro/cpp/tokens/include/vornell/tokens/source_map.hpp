#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vornell/tokens/span.hpp"

namespace vornell::tokens {

// Gives span handles their meaning for source text: each handle names a byte range of one file.
// Lines and columns are computed on demand, 1-based, columns counted in characters as rustc
// prints them.
class SourceMap {
 public:
  using FileId = std::uint32_t;

  struct Location {
    std::string_view file;
    std::uint32_t line = 0;
    std::uint32_t column = 0;
  };

  SourceMap();

  FileId add_file(std::string name, std::string text);
  std::string_view file_name(FileId file) const;
  std::string_view file_text(FileId file) const;

  // A new handle for bytes [lo, hi) of `file`.
  std::uint32_t add_handle(FileId file, std::uint32_t lo, std::uint32_t hi) {
    handles_.push_back(Handle{file, lo, hi});
    return static_cast<std::uint32_t>(handles_.size() - 1);
  }
  // A span covering bytes [lo, hi) with one handle for both ends.
  Span add_span(FileId file, std::uint32_t lo, std::uint32_t hi) {
    const std::uint32_t h = add_handle(file, lo, hi);
    return Span{h, h};
  }

  // Adds `n` handles of `file` at once, for a host that registers all tokens of a file: handle
  // handle_count() + i names the byte range [lo, hi) that range_at(i) returns as a pair. The calls
  // come in order, i = 0 to n - 1.
  template <typename RangeAt>
  void add_handles(FileId file, std::size_t n, RangeAt range_at) {
    reserve_handles(n);
    for (std::size_t i = 0; i < n; ++i) {
      const auto [lo, hi] = range_at(i);
      handles_.push_back(Handle{file, lo, hi});
    }
  }

  std::size_t handle_count() const { return handles_.size(); }

  // Where a span starts (the start of its start handle) and ends (the end of its end handle).
  // The call site has no location: its file is empty and line and column are 0.
  Location start_of(Span span) const;
  Location end_of(Span span) const;

  // Reserve room for `n` more handles (the lexer knows roughly how many tokens it makes).
  // Grows geometrically, so that reserving before each of many files stays linear.
  void reserve_handles(std::size_t n) {
    if (handles_.capacity() - handles_.size() < n) handles_.reserve(std::max(handles_.size() + n, 2 * handles_.capacity()));
  }

 private:
  struct File {
    std::string name;
    std::string text;
    std::vector<std::uint32_t> line_starts;
    // The characters before every kColumnBlock-th byte, so that a column is counted from the
    // nearest block rather than from the line's start: a long line with many positions on it
    // stays linear.
    std::vector<std::uint32_t> characters_before_block;
  };
  static constexpr std::uint32_t kColumnBlock = 64;
  struct Handle {
    FileId file;
    std::uint32_t lo;
    std::uint32_t hi;
  };

  Location locate(FileId file, std::uint32_t offset) const;
  static std::uint32_t characters_before(const File& file, std::uint32_t offset);

  std::vector<File> files_;
  std::vector<Handle> handles_;
};

}  // namespace vornell::tokens
