// Whole FromMeta derive calls (option records and generated implementation) on synthetic structs
// and enums of 10 to 10,000 fields or variants, and one FromField call per size for the outer
// derives' loop; the cost per field or variant must stay flat.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "derive_dispatch.hpp"
#include "options/from_field_options.hpp"
#include "options/from_meta_options.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/tokens/lexer.hpp"

namespace {

using vornell::syntax::DeriveInput;

// Text that does not lex or parse ends the whole program, so no benchmark runs on a broken input.
DeriveInput parse_or_die(const std::string& text) {
  auto lexed = vornell::tokens::lex_at(text);
  auto* stream = std::get_if<vornell::tokens::TokenStream>(&lexed);
  if (!stream) std::abort();
  auto parsed = vornell::syntax::parse_derive_input(*stream);
  if (!parsed) std::abort();
  return std::move(parsed).value();
}

// Option and type are both picked by i % 4, so the four kinds are spread evenly. Field 0 becomes
// #[vornell(default)] field_0: Option<String> and field 1 becomes #[vornell(multiple)] field_1:
// Vec<T>.
std::string synthetic_struct(const char* header, int fields) {
  std::string text = std::string(header) + " struct Options<T> {\n";
  static const char* const kTypes[] = {"Option<String>", "Vec<T>", "bool", "u32"};
  static const char* const kOptions[] = {"default", "multiple", "rename = \"other_", "skip"};
  for (int i = 0; i < fields; ++i) {
    std::string name = "field_" + std::to_string(i);
    std::string option = kOptions[i % 4];
    // The rename entry in kOptions stops inside its string literal. This adds the index and the
    // closing quote, so field 6 gets rename = "other_6" and no two renamed fields share a name.
    if (i % 4 == 2) option += std::to_string(i) + "\"";
    text += "    #[vornell(" + option + ")] " + name + ": " + kTypes[i % 4] + ",\n";
  }
  return text + "}\n";
}

// Unit, newtype and struct variants in turn.
std::string synthetic_enum(int variants) {
  std::string text = "#[vornell(rename_all = \"kebab-case\")] enum Choice {\n";
  for (int i = 0; i < variants; ++i) {
    std::string name = "Variant" + std::to_string(i);
    if (i % 3 == 0) text += "    " + name + ",\n";
    if (i % 3 == 1) text += "    " + name + "(u8),\n";
    if (i % 3 == 2) text += "    " + name + " { a: bool, #[vornell(default)] b: u8 },\n";
  }
  return text + "}\n";
}

template <class Options>
void run_derive(benchmark::State& state, const std::string& text) {
  // Lexing and parsing happen once before the loop, so only dispatch is timed.
  const DeriveInput input = parse_or_die(text);
  for (auto _ : state) benchmark::DoNotOptimize(vornell::derive::dispatch<Options>(input));
  // The item total over all iterations, as an inverted rate, comes out as seconds per field or
  // variant: 200 iterations of 1000 fields in 0.1 s give 0.1 / 200,000 = 500 ns.
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FromMetaStruct(benchmark::State& state) {
  run_derive<vornell::options::FromMetaOptions>(state, synthetic_struct("", static_cast<int>(state.range(0))));
}
BENCHMARK(BM_FromMetaStruct)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FromMetaEnum(benchmark::State& state) {
  run_derive<vornell::options::FromMetaOptions>(state, synthetic_enum(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_FromMetaEnum)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FromFieldStruct(benchmark::State& state) {
  // The header puts a struct-level attribute in front of the struct keyword; the FromMeta run
  // passes an empty one.
  run_derive<vornell::options::FromFieldOptions>(
      state, synthetic_struct("#[vornell(attributes(opt), forward_attrs)]", static_cast<int>(state.range(0))));
}
BENCHMARK(BM_FromFieldStruct)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
