// Line and column of many positions on one long line, as vornell-expand prints them for a
// declaration with one error per field written on a single line: the cost of one position must
// not grow with the line, so the whole stays linear.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "vornell/tokens/source_map.hpp"

namespace {

using vornell::tokens::SourceMap;
using vornell::tokens::Span;

void BM_LocateManyPositionsOnOneLine(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const std::string field = "#[vornell(bogus)] f\xC3\xA9: u8, ";
  std::string line;
  line.reserve(n * field.size());
  for (std::size_t i = 0; i < n; ++i) line += field;
  SourceMap map;
  const SourceMap::FileId file = map.add_file("one_line.rs", line);
  std::vector<Span> spans;
  spans.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto at = static_cast<std::uint32_t>(i * field.size() + 10);
    spans.push_back(map.add_span(file, at, at + 5));
  }
  for (auto _ : state) {
    for (const Span span : spans) benchmark::DoNotOptimize(map.start_of(span));
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LocateManyPositionsOnOneLine)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
