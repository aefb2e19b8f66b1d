// Finding golden cases by listing their folder: pairs, sorted, and every stray file reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "vornell/testing/golden_files.hpp"

namespace vornell::testing {
namespace {

// A fresh folder holding empty files of the given names, removed again at the end.
class GoldenFolder {
 public:
  // Must be built inside a running test, since current_test_info() is null outside one. The test's
  // name goes into the folder's name, so tests with different names get different folders.
  explicit GoldenFolder(std::initializer_list<const char*> files) {
    std::string unique = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir_ = std::filesystem::temp_directory_path() / ("vornell_golden_files_" + unique);
    // Files left by a run that ended before the destructor would be listed as extra cases.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Each temporary stream closes at the end of its statement, so the files exist before the
    // folder is listed.
    for (const char* file : files) std::ofstream(dir_ / file) << "";
  }
  ~GoldenFolder() { std::filesystem::remove_all(dir_); }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// "name" for a good case, "name: problem" for one with a problem.
std::vector<std::string> summary(const std::vector<GoldenCase>& cases, const std::filesystem::path& dir) {
  std::vector<std::string> out;
  for (const GoldenCase& c : cases) {
    std::string problem = c.problem;
    // The temp folder differs between machines, so a leading "DIR/" is cut: "DIR/lonely.rs has no
    // ..." is compared as "lonely.rs has no ...".
    std::string prefix = dir.string() + "/";
    if (problem.starts_with(prefix)) problem.erase(0, prefix.size());
    out.push_back(problem.empty() ? c.name : c.name + ": " + problem);
  }
  return out;
}

TEST(GoldenFiles, PairsEachInputWithItsExpansionInNameOrder) {
  // The names are given out of order, b before a_1, so the expected order must come from sorting.
  GoldenFolder folder({"b.rs", "b.expanded.rs", "a_1.expanded.rs", "a_1.rs"});
  std::vector<GoldenCase> cases = find_golden_cases(folder.dir());
  EXPECT_EQ(summary(cases, folder.dir()), (std::vector<std::string>{"a_1", "b"}));
  // Stops the test here on a wrong count, before cases[1] is indexed.
  ASSERT_EQ(cases.size(), 2u);
  EXPECT_EQ(cases[1].input, folder.dir() / "b.rs");
  EXPECT_EQ(cases[1].expected, folder.dir() / "b.expanded.rs");
}

TEST(GoldenFiles, ReportsEveryFileThatDoesNotPairUp) {
  // bad-name has both of its files, so its name is the one thing wrong, and the pair gives a
  // single report. Reported names have "_" for "-" and ".".
  GoldenFolder folder({"ok.rs", "ok.expanded.rs", "lonely.rs", "orphan.expanded.rs", "notes.txt", "bad-name.rs",
                       "bad-name.expanded.rs"});
  EXPECT_EQ(summary(find_golden_cases(folder.dir()), folder.dir()),
            (std::vector<std::string>{
                "bad_name: bad-name.rs: a case's name is letters, digits and underscores",
                "lonely: lonely.rs has no lonely.expanded.rs beside it",
                "notes_txt: notes.txt is neither NAME.rs nor NAME.expanded.rs",
                "ok",
                "orphan: orphan.expanded.rs has no orphan.rs beside it",
            }));
}

TEST(GoldenFiles, AnEmptyOrMissingFolderIsAProblemToo) {
  GoldenFolder folder({});
  std::vector<GoldenCase> empty = find_golden_cases(folder.dir());
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].name, "no_cases");
  EXPECT_NE(empty[0].problem, "");

  // The folder was created empty, so "absent" does not exist in it.
  std::vector<GoldenCase> missing = find_golden_cases(folder.dir() / "absent");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].name, "unreadable_folder");
  EXPECT_NE(missing[0].problem.find("cannot list"), std::string::npos);
}

}  // namespace
}  // namespace vornell::testing
