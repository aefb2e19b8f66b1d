#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace vornell::testing {

// One golden case: the input NAME.rs and, beside it, its expected output NAME.expanded.rs.
struct GoldenCase {
  std::string name;
  std::filesystem::path input;
  std::filesystem::path expected;
  // What is wrong with the case's files, when something is (an input without its expected
  // output, or the reverse); empty when both are there.
  std::string problem;
};

// Every case in `dir`, sorted by name so that runs list them in a stable order. Nothing is
// skipped: a file that does not pair up, a name a test cannot carry, or a folder that cannot be
// read or holds no case at all comes back as a case with its problem, for its test to fail on.
std::vector<GoldenCase> find_golden_cases(const std::filesystem::path& dir);

// The case's name, for gtest's failure messages.
void PrintTo(const GoldenCase& golden, std::ostream* out);

}  // namespace vornell::testing
