#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "derive_support.hpp"
#include "vornell/testing/golden_files.hpp"

// Golden expansions: golden/DIR/NAME.rs is a declaration, golden/DIR/NAME.expanded.rs the impl
// block its derive gives for it. The cases are found by listing the folder, so adding a pair of
// files adds a case. Both sides are compared as canonical token text, so formatting never
// matters. With VORNELL_UPDATE_GOLDEN set, the current output is written instead, laid out for
// reading; review every change before keeping it. A new case starts as NAME.rs beside an empty
// NAME.expanded.rs.
namespace vornell::derive_test {

// One golden case and the derive that expands it.
struct GoldenRun {
  testing::GoldenCase files;
  Runner derive;
};

// The cases of golden/DIR, in name order, each to be expanded by `derive`.
std::vector<GoldenRun> golden_runs(std::string_view dir, Runner derive);

// The case's name, as gtest shows it after the suite's.
std::string golden_run_name(const ::testing::TestParamInfo<GoldenRun>& info);
void PrintTo(const GoldenRun& run, std::ostream* out);

// Expands the case's input and checks it against its recorded expansion (or records it).
void expect_golden(const GoldenRun& run);

}  // namespace vornell::derive_test
