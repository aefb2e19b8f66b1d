// Derive-input parsing: throughput on the declaration corpus, and the cost per field of
// synthetic attributed structs from 10 to 10,000 fields (it must stay flat).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "vornell/syntax/derive.hpp"
#include "vornell/syntax/print.hpp"
#include "vornell/testing/files.hpp"
#include "vornell/testing/json.hpp"
#include "vornell/tokens/lexer.hpp"

namespace {

using vornell::tokens::TokenStream;

// Returns a copy of the lexed stream, or ends the program if the text does not lex.
TokenStream lex_or_die(const std::string& text) {
  auto lexed = vornell::tokens::lex_at(text);
  if (auto* stream = std::get_if<TokenStream>(&lexed)) return *stream;
  std::abort();
}

// The byte count is that of the source texts, so parsing and printing report throughput in source
// bytes although they work on tokens.
struct Corpus {
  std::vector<TokenStream> streams;
  std::int64_t bytes = 0;
};

// Loaded and lexed once, on the first call, and shared by the corpus benchmarks. The path in the
// environment variable wins over the shared file; with neither, the streams stay empty and the
// callers skip themselves.
const Corpus& corpus() {
  static const Corpus loaded = [] {
    Corpus c;
    auto path = vornell::testing::env_path("VORNELL_DECL_CORPUS");
    if (!path) path = vornell::testing::shared_file("corpus/decls-dev.jsonl");
    if (!path) return c;
    for (const auto& record : vornell::testing::read_json_lines(*path)) {
      const std::string& source = record["source"].as_string();
      c.streams.push_back(lex_or_die(source));
      c.bytes += static_cast<std::int64_t>(source.size());
    }
    return c;
  }();
  return loaded;
}

void BM_ParseCorpus(benchmark::State& state) {
  const Corpus& c = corpus();
  if (c.streams.empty()) {
    state.SkipWithError("no declaration corpus (shared/ is absent)");
    return;
  }
  for (auto _ : state) {
    for (const TokenStream& stream : c.streams) {
      auto parsed = vornell::syntax::parse_derive_input(stream);
      if (!parsed) state.SkipWithError("a corpus declaration did not parse");
      benchmark::DoNotOptimize(parsed);
    }
  }
  state.SetBytesProcessed(state.iterations() * c.bytes);
  // Iterations times streams, divided by time, gives declarations parsed per second.
  state.counters["decls/s"] = benchmark::Counter(static_cast<double>(state.iterations() * c.streams.size()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParseCorpus)->Unit(benchmark::kMillisecond);

// Printing the parsed corpus back to tokens.
void BM_PrintCorpus(benchmark::State& state) {
  const Corpus& c = corpus();
  if (c.streams.empty()) {
    state.SkipWithError("no declaration corpus (shared/ is absent)");
    return;
  }
  // Parsing is done up front, so the loop times only the printing.
  std::vector<vornell::syntax::DeriveInput> inputs;
  for (const TokenStream& stream : c.streams) inputs.push_back(*vornell::syntax::parse_derive_input(stream));
  for (auto _ : state) {
    for (const auto& input : inputs) benchmark::DoNotOptimize(vornell::syntax::to_token_stream(input));
  }
  state.SetBytesProcessed(state.iterations() * c.bytes);
}
BENCHMARK(BM_PrintCorpus)->Unit(benchmark::kMillisecond);

// An options struct as a macro author writes one: doc comments and helper attributes on the
// container and on every field, a mix of field types.
std::string synthetic_struct(int fields) {
  std::string text =
      "/// Options of the macro.\n#[derive(Debug, Clone, FromDeriveInput)]\n"
      "#[vornell(attributes(my_attr), forward_attrs(allow, doc, cfg))]\npub struct Options<'a, T: Clone> {\n";
  // The five types repeat by i % 5, so field 3 is &'a T, which uses both generics of the
  // container, and field 6 is a bool again.
  static const char* const kTypes[] = {"Option<String>", "bool", "Vec<syn::Path>", "&'a T", "HashMap<String, u32>"};
  for (int i = 0; i < fields; ++i) {
    std::string name = "field_" + std::to_string(i);
    // Each field takes three lines: a doc comment, a helper attribute and the declaration. The
    // rename repeats the field's own name, so names stay distinct at every size.
    text += "    /// The " + name + " option.\n";
    text += "    #[vornell(default, rename = \"" + name + "\")]\n";
    text += "    pub " + name + ": " + kTypes[i % 5] + ",\n";
  }
  return text + "}\n";
}

// Text and tokens are prepared outside the loop, so only the parser is timed, and every iteration
// reads the same stream.
void BM_ParseSyntheticStruct(benchmark::State& state) {
  const int fields = static_cast<int>(state.range(0));
  std::string text = synthetic_struct(fields);
  TokenStream stream = lex_or_die(text);
  for (auto _ : state) {
    auto parsed = vornell::syntax::parse_derive_input(stream);
    if (!parsed) state.SkipWithError("the synthetic struct did not parse");
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
  // Elapsed time over iterations times fields. A value that climbs from 10 to 10,000 fields points
  // to work that grows faster than the input.
  state.counters["per_field"] = benchmark::Counter(static_cast<double>(state.iterations() * fields),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParseSyntheticStruct)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Lexing and parsing together, as a derive entry point does with a host's text.
void BM_LexAndParseSyntheticStruct(benchmark::State& state) {
  const int fields = static_cast<int>(state.range(0));
  std::string text = synthetic_struct(fields);
  for (auto _ : state) {
    // Lexing is inside the timed call here, so the difference from BM_ParseSyntheticStruct at 10
    // and 1000 fields is what lexing costs, including the stream copy that lex_or_die makes.
    auto parsed = vornell::syntax::parse_derive_input(lex_or_die(text));
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LexAndParseSyntheticStruct)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
