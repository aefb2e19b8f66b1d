// The whole output of every derive against recorded expansions: one case per pair of files in
// golden/DERIVE/ (see golden_runner.hpp).
#include <gtest/gtest.h>

#include "golden_runner.hpp"
#include "options/from_attributes_options.hpp"
#include "options/from_field_options.hpp"
#include "options/from_meta_options.hpp"
#include "options/from_type_param_options.hpp"
#include "options/from_variant_options.hpp"

namespace vornell::derive_test {
namespace {

class GoldenTest : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(GoldenTest, ExpandsAsRecorded) { expect_golden(GetParam()); }

// FromDeriveInput runs through the whole dispatch, the others from their option records.
INSTANTIATE_TEST_SUITE_P(FromDeriveInput, GoldenTest, ::testing::ValuesIn(golden_runs("fdi", &fdi_test::derive)),
                         golden_run_name);
INSTANTIATE_TEST_SUITE_P(FromMeta, GoldenTest,
                         ::testing::ValuesIn(golden_runs("frommeta", &run<options::FromMetaOptions>)), golden_run_name);
INSTANTIATE_TEST_SUITE_P(FromField, GoldenTest,
                         ::testing::ValuesIn(golden_runs("fromfield", &run<options::FromFieldOptions>)),
                         golden_run_name);
INSTANTIATE_TEST_SUITE_P(FromTypeParam, GoldenTest,
                         ::testing::ValuesIn(golden_runs("fromtypeparam", &run<options::FromTypeParamOptions>)),
                         golden_run_name);
INSTANTIATE_TEST_SUITE_P(FromVariant, GoldenTest,
                         ::testing::ValuesIn(golden_runs("fromvariant", &run<options::FromVariantOptions>)),
                         golden_run_name);
INSTANTIATE_TEST_SUITE_P(FromAttributes, GoldenTest,
                         ::testing::ValuesIn(golden_runs("fromattributes", &run<options::FromAttributesOptions>)),
                         golden_run_name);

}  // namespace
}  // namespace vornell::derive_test
