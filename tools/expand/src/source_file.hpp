#pragma once

#include <string>
#include <variant>

namespace vornell::expand {

// Why a file could not be read, as the system words it ("No such file or directory").
struct ReadFailure {
  std::string reason;
};

// The whole contents of the file at `path`. A directory opens like a file and fails only when
// read, so the reads are checked as well as the open.
std::variant<std::string, ReadFailure> read_source_file(const std::string& path);

}  // namespace vornell::expand
