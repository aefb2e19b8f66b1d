/*
 * Turns what a derive run produced into plain text that tests can compare. A panic takes
 * precedence over diagnostics, because a run that panicked has none to show.
 */
#include "derive_support.hpp"

#include <gtest/gtest.h>

namespace vornell::derive_test {

std::vector<fdi_test::Diagnostic> diagnostics(const tokens::SourceMap& map, Error error) {
  std::vector<fdi_test::Diagnostic> found;
  // Taking the error apart consumes it, which is why it is passed by value.
  for (Error& leaf : std::move(error).into_vec()) {
    tokens::Span span = leaf.span();
    found.push_back({leaf.to_string(), fdi_test::position(map, span), fdi_test::end_position(map, span)});
  }
  return found;
}

std::string impl_text(std::string_view trait, std::string_view type, std::string_view body) {
  // Canonical text frees the caller from matching the printer's spacing in `body`.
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
