#include "rustfmt.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace vornell::expand {

namespace {

std::optional<std::string> find_on_path(std::string_view program) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string_view rest(path);
  while (!rest.empty()) {
    // Without a colon left, `substr` takes the whole rest and the loop ends after this entry.
    // Empty entries are skipped: `/a::/b` tries `/a`, then `/b`.
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    if (dir.empty()) continue;
    std::string candidate = std::string(dir) + "/" + std::string(program);
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

// A file that removes itself.
class TempFile {
 public:
  explicit TempFile(std::string_view contents) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vornell-expand-XXXXXX").string();
    // Creates the file and replaces the X's in `pattern` with its real name, so `pattern` is a
    // usable path only after this call.
    const int fd = ::mkstemp(pattern.data());
    // `path_` stays empty on failure, which callers test for and which keeps the destructor from
    // unlinking anything.
    if (fd < 0) return;
    ::close(fd);
    path_ = pattern;
    // The stream closes at the end of this statement, so the contents are written out before a
    // child opens the file.
    std::ofstream(path_, std::ios::binary) << contents;
  }
  ~TempFile() {
    if (!path_.empty()) ::unlink(path_.c_str());
  }
  // A copy would unlink the same file a second time, or while the other object still needs it.
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const noexcept { return path_; }

 private:
  std::string path_;
};

// A pipe whose ends lie above the standard streams, both closed on exec. A closed stdout would
// otherwise lend its number to the pipe, and the child's redirections would close the pipe's
// end: the formatter would print nothing and succeed, and nothing would be written at all.
bool open_pipe(int (&fds)[2]) {
  int raw[2];
  if (::pipe(raw) != 0) return false;
  for (int i = 0; i < 2; ++i) {
    fds[i] = ::fcntl(raw[i], F_DUPFD_CLOEXEC, 3);
    ::close(raw[i]);
  }
  if (fds[0] >= 0 && fds[1] >= 0) return true;
  for (const int fd : fds) {
    if (fd >= 0) ::close(fd);
  }
  return false;
}

// Runs `argv` with stdin from `input` and returns its stdout, or nothing when it fails.
std::optional<std::string> capture(const std::vector<std::string>& argv, const std::string& input) {
  int pipe_fds[2];
  if (!open_pipe(pipe_fds)) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  std::string output;
  char buffer[4096];
  for (ssize_t n; spawned == 0 && (n = ::read(pipe_fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe_fds[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

}  // namespace

std::optional<std::string> format_with_rustfmt(std::string_view text) {
  std::optional<std::string> rustfmt = find_on_path("rustfmt");
  if (!rustfmt) return std::nullopt;
  // Must live until `capture` returns, since its destructor removes the file the child reads.
  TempFile input(text);
  if (input.path().empty()) return std::nullopt;
  return capture({*rustfmt, "--edition", "2021"}, input.path());
}

}  // namespace vornell::expand
