/*
 * Loads whole files and locates the shared data folder, turning a failed folder lookup into an
 * empty optional rather than an exception.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "vornell/testing/files.hpp"

namespace vornell::testing {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::optional<std::filesystem::path> env_path(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::filesystem::path(value);
}

std::optional<std::filesystem::path> find_shared_dir(const char* built_in) {
  std::optional<std::filesystem::path> dir = env_path("VORNELL_SHARED_DIR");
  // A path set in the environment wins even when it names no folder: the built-in one is then not
  // tried.
  if (!dir && built_in != nullptr && *built_in != '\0') dir = std::filesystem::path(built_in);
  std::error_code ec;
  if (!dir || !std::filesystem::is_directory(*dir, ec)) return std::nullopt;
  return dir;
}

}  // namespace vornell::testing
