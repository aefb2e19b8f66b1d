/*
 * Reads a file in binary chunks into one string, or gives the system's message for the error that
 * stopped it.
 */
#include "source_file.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace vornell::expand {

namespace {

ReadFailure failure_of(int error) { return ReadFailure{std::error_code(error, std::generic_category()).message()}; }

// Closes the file however the read ends.
struct FileCloser {
  void operator()(std::FILE* file) const noexcept { std::fclose(file); }
};

}  // namespace

std::variant<std::string, ReadFailure> read_source_file(const std::string& path) {
  // Cleared so that an error left by earlier calls is not reported here.
  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return failure_of(errno);
  std::string text;
  char buffer[1 << 16];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) text.append(buffer, n);
  // fread returns 0 both at the end and on failure; ferror tells them apart.
  if (std::ferror(file.get())) return failure_of(errno);
  return text;
}

}  // namespace vornell::expand
