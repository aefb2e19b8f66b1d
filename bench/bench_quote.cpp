// Quote-building cost of the item loop of a struct with N fields: one match arm per field, each
// with its reader call in the spanned form, plus the unknown-field fallback listing every name.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "vornell/quote/quote.hpp"
#include "vornell/tokens/lexer.hpp"

namespace {

using vornell::quote::Template;
using vornell::quote::TokenStreamBuilder;
using vornell::tokens::Ident;
using vornell::tokens::Literal;
using vornell::tokens::Span;
using vornell::tokens::TokenStream;

struct Field {
  Literal name;
  Ident ident;
  TokenStream reader;
  Span reader_span;
};

std::vector<Field> make_fields(std::size_t count) {
  static const Template reader{"::vornell::FromMeta::from_meta"};
  std::vector<Field> fields;
  fields.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = "field_" + std::to_string(i);
    const Span span{static_cast<std::uint32_t>(2 * i + 1), static_cast<std::uint32_t>(2 * i + 1)};
    const Span type_span{span.start + 1, span.start + 1};
    fields.push_back(Field{Literal::string(name), Ident(name, span),
                           vornell::quote::quote_spanned(type_span, reader), type_span});
  }
  return fields;
}

// The read of the current item, every written token at the reader's span.
struct Extractor {
  const Field& field;
  void to_tokens(TokenStreamBuilder& out) const {
    static const Template tpl{"#reader(__inner) .map_err(|e| e.with_span(&__inner).at(#loc))"};
    tpl.append_spanned(out, field.reader_span, {{"reader", field.reader}, {"loc", field.name}});
  }
};

struct MatchArm {
  const Field& field;
  void to_tokens(TokenStreamBuilder& out) const {
    static const Template tpl{
        "#name => { if !#ident.0 { #ident = (true, __errors.handle(#extractor)); } else { "
        "__errors.push(::vornell::Error::duplicate_field(#name).with_span(&__inner)); } }"};
    tpl.append(out, {{"name", field.name}, {"ident", field.ident}, {"extractor", Extractor{field}}});
  }
};

TokenStream item_loop(const std::vector<Field>& fields) {
  static const Template tpl{
      "for __item in __items { match *__item { ::vornell::export::NestedMeta::Meta(ref __inner) => { "
      "let __name = ::vornell::util::path_to_string(__inner.path()); match __name.as_str() { #arms __other => { "
      "__errors.push(::vornell::Error::unknown_field_with_alts(__other, &[#names]).with_span(__inner)); } } } "
      "::vornell::export::NestedMeta::Lit(ref __inner) => { "
      "__errors.push(::vornell::Error::unsupported_format(\"literal\").with_span(__inner)); } } }"};
  std::vector<MatchArm> arms;
  std::vector<Literal> names;
  arms.reserve(fields.size());
  names.reserve(fields.size());
  for (const Field& field : fields) {
    arms.push_back(MatchArm{field});
    names.push_back(field.name);
  }
  return vornell::quote::quote(
      tpl, {{"arms", vornell::quote::repeated(arms)}, {"names", vornell::quote::separated(names, ",")}});
}

void BM_QuoteItemLoop(benchmark::State& state) {
  const std::vector<Field> fields = make_fields(static_cast<std::size_t>(state.range(0)));
  std::size_t trees = 0;
  for (auto _ : state) {
    TokenStream out = item_loop(fields);
    benchmark::DoNotOptimize(out);
    trees = out.size();
  }
  state.counters["fields"] = static_cast<double>(fields.size());
  state.counters["per_field"] = benchmark::Counter(static_cast<double>(fields.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
  benchmark::DoNotOptimize(trees);
}
BENCHMARK(BM_QuoteItemLoop)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One small snippet into a caller's builder: the fixed cost of a call.
void BM_QuoteOneStatement(benchmark::State& state) {
  static const Template tpl{"__errors.push(::vornell::Error::duplicate_field(#name).with_span(&__inner));"};
  const Literal name = Literal::string("field_0");
  for (auto _ : state) {
    TokenStreamBuilder out;
    tpl.append(out, {{"name", name}});
    TokenStream stream = std::move(out).build();
    benchmark::DoNotOptimize(stream);
  }
}
BENCHMARK(BM_QuoteOneStatement);

// What a template would cost if it were lexed on every call instead of once.
void BM_LexStatementPerCall(benchmark::State& state) {
  for (auto _ : state) {
    auto lexed = vornell::tokens::lex_at(
        "__errors.push(::vornell::Error::duplicate_field(\"field_0\").with_span(&__inner));");
    benchmark::DoNotOptimize(lexed);
  }
}
BENCHMARK(BM_LexStatementPerCall);

}  // namespace

BENCHMARK_MAIN();
