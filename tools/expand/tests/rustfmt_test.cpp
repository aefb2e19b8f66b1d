#include "rustfmt.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vornell::expand {
namespace {

// A closed stdout leaves its number free, and the formatter's pipe may take it; the text must
// still come back formatted rather than as nothing.
TEST(Rustfmt, FormatsWhileStdoutIsClosed) {
  if (!format_with_rustfmt("fn f() {}\n")) GTEST_SKIP() << "no rustfmt on PATH";
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(1);
    const auto formatted = format_with_rustfmt("fn   f( ) {}\n");
    ::_exit(formatted == "fn f() {}\n" ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace vornell::expand
