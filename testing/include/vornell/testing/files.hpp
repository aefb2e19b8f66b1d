#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vornell::testing {

// The whole file as bytes; throws std::runtime_error when it cannot be read.
std::string read_file(const std::filesystem::path& path);

// The path in the environment variable `name`, when it is set and not empty.
std::optional<std::filesystem::path> env_path(const char* name);

// The shared data folder: $VORNELL_SHARED_DIR when set, else `built_in`; nothing when that
// folder does not exist.
std::optional<std::filesystem::path> find_shared_dir(const char* built_in);

#ifdef VORNELL_SHARED_DIR
inline constexpr const char* kBuiltInSharedDir = VORNELL_SHARED_DIR;
#else
inline constexpr const char* kBuiltInSharedDir = "";
#endif

// The shared data folder as this test or benchmark was configured to find it.
[[maybe_unused]] static inline std::optional<std::filesystem::path> shared_dir() {
  return find_shared_dir(kBuiltInSharedDir);
}

// A file below the shared data folder, when both exist (e.g. "corpus/decls-dev.jsonl").
[[maybe_unused]] static inline std::optional<std::filesystem::path> shared_file(std::string_view relative) {
  auto dir = shared_dir();
  if (!dir) return std::nullopt;
  std::filesystem::path path = *dir / std::filesystem::path(relative);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  return path;
}

}  // namespace vornell::testing
