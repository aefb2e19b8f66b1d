#include "golden_runner.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "golden_layout.hpp"
#include "vornell/testing/files.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::derive_test {
namespace {

// Lines of context shown around each change.
constexpr std::size_t kContext = 2;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Rust text laid out as a golden file, so that both sides of a mismatch line up; the text as
// it is when it does not lex.
std::string laid_out(const std::string& rust) {
  tokens::LexResult lexed = tokens::lex_at(rust);
  if (const auto* stream = std::get_if<tokens::TokenStream>(&lexed)) return pretty(*stream);
  return rust;
}

// Every line of both texts in order, marked "  " when both have it, "- " when only `was` has it
// and "+ " when only `now` has it (a longest common subsequence; expansions are short).
std::vector<std::string> marked_lines(const std::vector<std::string>& was, const std::vector<std::string>& now) {
  std::vector<std::vector<std::size_t>> common(was.size() + 1, std::vector<std::size_t>(now.size() + 1, 0));
  for (std::size_t i = was.size(); i-- > 0;) {
    for (std::size_t j = now.size(); j-- > 0;) {
      common[i][j] = was[i] == now[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  std::vector<std::string> out;
  std::size_t i = 0, j = 0;
  while (i < was.size() || j < now.size()) {
    if (i < was.size() && j < now.size() && was[i] == now[j]) {
      out.push_back("  " + was[i++]);
      ++j;
    } else if (i < was.size() && (j == now.size() || common[i + 1][j] >= common[i][j + 1])) {
      out.push_back("- " + was[i++]);
    } else {
      out.push_back("+ " + now[j++]);
    }
  }
  return out;
}

// The changed lines of `was` against `now`, each with a little context; "..." stands for the
// unchanged lines left out.
std::string line_diff(const std::string& was, const std::string& now) {
  std::vector<std::string> lines = marked_lines(lines_of(was), lines_of(now));
  std::vector<bool> shown(lines.size(), false);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k][0] == ' ') continue;
    std::size_t from = k < kContext ? 0 : k - kContext;
    for (std::size_t m = from; m < lines.size() && m <= k + kContext; ++m) shown[m] = true;
  }
  std::string out;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (shown[k]) out += lines[k] + "\n";
    else if (k == 0 || shown[k - 1]) out += "  ...\n";
  }
  return out;
}

void record(const testing::GoldenCase& files, const Outcome& outcome) {
  std::ofstream out(files.expected);
  out << pretty(outcome.tokens);
  if (!out) ADD_FAILURE() << "cannot write " << files.expected.string();
}

}  // namespace

std::vector<GoldenRun> golden_runs(std::string_view dir, Runner derive) {
  std::filesystem::path folder = std::filesystem::path(VORNELL_TEST_DIR) / "golden" / dir;
  std::vector<GoldenRun> runs;
  for (testing::GoldenCase& files : testing::find_golden_cases(folder)) runs.push_back({std::move(files), derive});
  return runs;
}

std::string golden_run_name(const ::testing::TestParamInfo<GoldenRun>& info) { return info.param.files.name; }

void PrintTo(const GoldenRun& run, std::ostream* out) { testing::PrintTo(run.files, out); }

void expect_golden(const GoldenRun& run) {
  const testing::GoldenCase& files = run.files;
  if (!files.problem.empty()) FAIL() << files.problem;
  Outcome outcome = run.derive(testing::read_file(files.input));
  ASSERT_FALSE(outcome.panic) << files.input.string() << " panics: " << *outcome.panic;
  ASSERT_TRUE(outcome.diagnostics.empty()) << files.input.string() << " is refused:\n" << outcome.diagnostics_text();
  if (std::getenv("VORNELL_UPDATE_GOLDEN")) return record(files, outcome);
  std::string recorded = testing::read_file(files.expected);
  if (outcome.text() == canonical(recorded)) return;
  std::string now = laid_out(tokens::to_string(outcome.tokens));
  ADD_FAILURE() << files.expected.string() << " does not match the expansion of " << files.input.filename().string()
                << " (- recorded, + now):\n"
                << line_diff(laid_out(recorded), now)
                << "To record the expansion, run again with VORNELL_UPDATE_GOLDEN=1 and review the diff.";
}

}  // namespace vornell::derive_test
