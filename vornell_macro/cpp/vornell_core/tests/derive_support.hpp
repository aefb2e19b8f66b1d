#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "error/error.hpp"
#include "error/result.hpp"
#include "fdi_support.hpp"
#include "panic.hpp"
#include "vornell/tokens/source_map.hpp"
#include "vornell/tokens/token_tree.hpp"

// Runs the option record of any derive on Rust source text, as its dispatch does, and shows
// what came out: the generated tokens, the problems with their positions, or the panic.
namespace vornell::derive_test {

using fdi_test::canonical;
using fdi_test::Outcome;

// One diagnostic per leaf of `error`, in order, at the leaf's span.
std::vector<fdi_test::Diagnostic> diagnostics(const tokens::SourceMap& map, Error error);

template <class Options>
Outcome run(std::string_view source) {
  fdi_test::Parsed parsed = fdi_test::parse(source);
  Outcome outcome{parsed.map, {}, {}, std::nullopt};
  if (!parsed.input) return outcome;
  try {
    Result<Options> options = Options::new_(*parsed.input);
    if (!options) {
      outcome.diagnostics = diagnostics(*parsed.map, std::move(options).error());
      return outcome;
    }
    tokens::TokenStreamBuilder out;
    options->to_tokens(out);
    outcome.tokens = std::move(out).build();
  } catch (const Panic& panic) {
    outcome.panic = panic.text();
  }
  return outcome;
}

using Runner = Outcome (*)(std::string_view);

// Each case's source gives the problems in `expected` ("message @ line:col" per line, empty
// when accepted) or, when `expected` begins with "panic: ", that panic.
struct DiagnosticCase {
  const char* name;
  const char* source;
  const char* expected;
};
void expect_diagnostics(Runner runner, const DiagnosticCase& c);

// `#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl TRAIT for TYPE { BODY }`
// in canonical token text.
std::string impl_text(std::string_view trait, std::string_view type, std::string_view body);

// "message @ line:col" per diagnostic, or "panic: TEXT", or "" for an accepted declaration.
std::string summary(const Outcome& outcome);

}  // namespace vornell::derive_test
