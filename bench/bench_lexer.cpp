// Lexer throughput on the source texts of the declaration corpus.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "vornell/testing/files.hpp"
#include "vornell/testing/json.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace {

const std::vector<std::string>& corpus_sources() {
  static const std::vector<std::string> sources = [] {
    std::vector<std::string> out;
    auto path = vornell::testing::env_path("VORNELL_DECL_CORPUS");
    if (!path) path = vornell::testing::shared_file("corpus/decls-dev.jsonl");
    if (!path) return out;
    for (const auto& record : vornell::testing::read_json_lines(*path)) out.push_back(record["source"].as_string());
    return out;
  }();
  return sources;
}

std::int64_t total_bytes(const std::vector<std::string>& sources) {
  std::int64_t n = 0;
  for (const auto& s : sources) n += static_cast<std::int64_t>(s.size());
  return n;
}

// Lexing with a source map: every token gets a span handle, as in the expander.
void BM_LexCorpus(benchmark::State& state) {
  const auto& sources = corpus_sources();
  if (sources.empty()) {
    state.SkipWithError("no declaration corpus (shared/ is absent)");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    vornell::tokens::SourceMap map;
    std::vector<vornell::tokens::SourceMap::FileId> files;
    for (const auto& s : sources) files.push_back(map.add_file("corpus.rs", s));
    // A host that lexes many files knows roughly how many tokens they make.
    map.reserve_handles(static_cast<std::size_t>(total_bytes(sources)) / 3);
    state.ResumeTiming();
    for (auto file : files) {
      auto result = vornell::tokens::lex(map, file);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetBytesProcessed(state.iterations() * total_bytes(sources));
}
BENCHMARK(BM_LexCorpus)->Unit(benchmark::kMillisecond);

// Lexing with one span for every token, as for a template or a string literal's value.
void BM_LexCorpusAtOneSpan(benchmark::State& state) {
  const auto& sources = corpus_sources();
  if (sources.empty()) {
    state.SkipWithError("no declaration corpus (shared/ is absent)");
    return;
  }
  for (auto _ : state) {
    for (const auto& s : sources) {
      auto result = vornell::tokens::lex_at(s);
      benchmark::DoNotOptimize(result);
    }
  }
  state.SetBytesProcessed(state.iterations() * total_bytes(sources));
}
BENCHMARK(BM_LexCorpusAtOneSpan)->Unit(benchmark::kMillisecond);

// All source texts as one file: the cost per token without the cost per call.
void BM_LexCorpusAsOneFile(benchmark::State& state) {
  const auto& sources = corpus_sources();
  if (sources.empty()) {
    state.SkipWithError("no declaration corpus (shared/ is absent)");
    return;
  }
  std::string text;
  for (const auto& s : sources) text.append(s).append("\n");
  for (auto _ : state) {
    state.PauseTiming();
    vornell::tokens::SourceMap map;
    const auto file = map.add_file("corpus.rs", text);
    state.ResumeTiming();
    auto result = vornell::tokens::lex(map, file);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LexCorpusAsOneFile)->Unit(benchmark::kMillisecond);

// Printing the lexed corpus back to canonical text.
void BM_PrintCorpus(benchmark::State& state) {
  const auto& sources = corpus_sources();
  if (sources.empty()) {
    state.SkipWithError("no declaration corpus (shared/ is absent)");
    return;
  }
  std::vector<vornell::tokens::TokenStream> streams;
  for (const auto& s : sources) streams.push_back(std::get<vornell::tokens::TokenStream>(vornell::tokens::lex_at(s)));
  for (auto _ : state) {
    for (const auto& stream : streams) benchmark::DoNotOptimize(vornell::tokens::to_string(stream));
  }
  state.SetBytesProcessed(state.iterations() * total_bytes(sources));
}
BENCHMARK(BM_PrintCorpus)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
