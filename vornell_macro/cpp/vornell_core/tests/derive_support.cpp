#include "derive_support.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "vornell/testing/files.hpp"

namespace vornell::derive_test {

std::vector<fdi_test::Diagnostic> diagnostics(const tokens::SourceMap& map, Error error) {
  std::vector<fdi_test::Diagnostic> found;
  for (Error& leaf : std::move(error).into_vec()) {
    tokens::Span span = leaf.span();
    found.push_back({leaf.to_string(), fdi_test::position(map, span), fdi_test::end_position(map, span)});
  }
  return found;
}

void expect_golden(Runner runner, std::string_view dir, std::string_view name) {
  std::filesystem::path base = std::filesystem::path(VORNELL_TEST_DIR) / "golden" / dir;
  std::string source = testing::read_file(base / (std::string(name) + ".rs"));
  Outcome outcome = runner(source);
  ASSERT_FALSE(outcome.panic) << *outcome.panic;
  ASSERT_TRUE(outcome.diagnostics.empty()) << outcome.diagnostics_text();
  std::filesystem::path expected_path = base / (std::string(name) + ".expanded.rs");
  if (std::getenv("VORNELL_UPDATE_GOLDEN")) {
    std::ofstream(expected_path) << fdi_test::pretty(outcome.tokens);
    return;
  }
  EXPECT_EQ(outcome.text(), canonical(testing::read_file(expected_path)));
}

std::string impl_text(std::string_view trait, std::string_view type, std::string_view body) {
  return canonical("#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl " + std::string(trait) +
                   " for " + std::string(type) + " { " + std::string(body) + " }");
}

std::string summary(const Outcome& outcome) {
  if (outcome.panic) return "panic: " + *outcome.panic;
  return outcome.diagnostics_text();
}

void expect_diagnostics(Runner runner, const DiagnosticCase& c) {
  EXPECT_EQ(summary(runner(c.source)), c.expected) << c.name << "\n" << c.source;
}

}  // namespace vornell::derive_test
