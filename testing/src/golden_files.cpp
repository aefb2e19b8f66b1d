/*
 * Lists a folder's golden cases by pairing input and expected files on their common name. Anything
 * that goes wrong becomes a case carrying a problem text, so the result is never empty and a
 * broken folder cannot pass as one with nothing to test.
 */
#include "vornell/testing/golden_files.hpp"

#include <algorithm>
#include <map>
#include <string_view>
#include <system_error>

namespace vornell::testing {
namespace {

constexpr std::string_view kInputSuffix = ".rs";
constexpr std::string_view kExpectedSuffix = ".expanded.rs";

// Which of a case's two files the folder holds.
struct Found {
  bool input = false;
  bool expected = false;
};

bool is_word_char(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
}

// gtest takes only letters, digits and underscores in a case's name.
std::string test_name(std::string_view name) {
  std::string out(name);
  for (char& ch : out) {
    if (!is_word_char(ch)) ch = '_';
  }
  // A file called just `.rs` has an empty case name, which becomes `_`.
  return out.empty() ? "_" : out;
}

// Reports the first problem only, a missing file before a bad name. A name such as `a-b` is a
// problem because it would be listed as `a_b`.
std::string problem_of(const std::filesystem::path& dir, const std::string& name, Found found) {
  std::string input = name + std::string(kInputSuffix);
  std::string expected = name + std::string(kExpectedSuffix);
  if (!found.input) return (dir / expected).string() + " has no " + input + " beside it";
  if (!found.expected) return (dir / input).string() + " has no " + expected + " beside it";
  if (test_name(name) != name) return (dir / input).string() + ": a case's name is letters, digits and underscores";
  return {};
}

GoldenCase folder_problem(const char* name, std::string problem) { return {name, {}, {}, std::move(problem)}; }

}  // namespace

std::vector<GoldenCase> find_golden_cases(const std::filesystem::path& dir) {
  // With an error code, a folder that cannot be opened is reported as a case instead of throwing.
  std::error_code ec;
  std::filesystem::directory_iterator entries(dir, ec);
  if (ec) return {folder_problem("unreadable_folder", "cannot list " + dir.string() + ": " + ec.message())};
  std::map<std::string, Found> names;
  std::vector<GoldenCase> strays;
  for (const std::filesystem::directory_entry& entry : entries) {
    std::string file = entry.path().filename().string();
    // The longer suffix must be tested first, since it also ends in `.rs`: `a.expanded.rs` would
    // otherwise count as the input of a case `a.expanded`.
    if (file.ends_with(kExpectedSuffix)) {
      names[file.substr(0, file.size() - kExpectedSuffix.size())].expected = true;
    } else if (file.ends_with(kInputSuffix)) {
      names[file.substr(0, file.size() - kInputSuffix.size())].input = true;
    } else {
      strays.push_back({test_name(file), {}, {}, entry.path().string() + " is neither NAME.rs nor NAME.expanded.rs"});
    }
  }
  if (names.empty() && strays.empty()) return {folder_problem("no_cases", dir.string() + " holds no golden case")};
  std::vector<GoldenCase> cases;
  for (const auto& [name, found] : names) {
    // Both paths are filled in even when one file is missing; `problem` tells whether they can be
    // used.
    cases.push_back({test_name(name), dir / (name + std::string(kInputSuffix)),
                     dir / (name + std::string(kExpectedSuffix)), problem_of(dir, name, found)});
  }
  cases.insert(cases.end(), strays.begin(), strays.end());
  // Directory order is unspecified and the strays were appended last, so the sort covers the whole
  // list.
  std::sort(cases.begin(), cases.end(), [](const GoldenCase& a, const GoldenCase& b) { return a.name < b.name; });
  return cases;
}

void PrintTo(const GoldenCase& golden, std::ostream* out) { *out << golden.name; }

}  // namespace vornell::testing
