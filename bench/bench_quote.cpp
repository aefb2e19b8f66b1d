// Quote-building cost of the item loop of a struct with N fields: one match arm per field, each
// with its reader call in the spanned form, plus the unknown-field fallback listing every name.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>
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

// The prepared pieces of one field. The templates below interpolate them, so the timed code spends
// nothing on making names or reader paths.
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
    // Odd positions go to names and even ones to types: field 0 gets 1 and 2, field 1 gets 3 and
    // 4. Each identifier and each reader thus has a span of its own.
    const Span span{static_cast<std::uint32_t>(2 * i + 1), static_cast<std::uint32_t>(2 * i + 1)};
    const Span type_span{span.start + 1, span.start + 1};
    fields.push_back(Field{Literal::string(name), Ident(name, span),
                           vornell::quote::quote_spanned(type_span, reader), type_span});
  }
  return fields;
}

// The read of the current item, every written token at the reader's span.
struct Extractor {
  // Held by reference, so the extractor and the arm below must not outlive the field. In item_loop
  // the arms are locals and the fields belong to the caller.
  const Field& field;
  void to_tokens(TokenStreamBuilder& out) const {
    static const Template tpl{"#reader(__inner) .map_err(|e| e.with_span(&__inner).at(#loc))"};
    tpl.append_spanned(out, field.reader_span, {{"reader", field.reader}, {"loc", field.name}});
  }
};

struct MatchArm {
  const Field& field;
  void to_tokens(TokenStreamBuilder& out) const {
    // In the generated code the first element of the field's variable records that the name was
    // seen, so a second item of that name reports a duplicate instead of overwriting the first
    // value.
    static const Template tpl{
        "#name => { if !#ident.0 { #ident = (true, __errors.handle(#extractor)); } else { "
        "__errors.push(::vornell::Error::duplicate_field(#name).with_span(&__inner)); } }"};
    tpl.append(out, {{"name", field.name}, {"ident", field.ident}, {"extractor", Extractor{field}}});
  }
};

// Collects one arm and one name literal per field, then fills the outer template in a single
// append: the arms run together, and the names are joined by commas for the fallback's list.
TokenStream item_loop(const std::vector<Field>& fields, std::size_t reserve = 0) {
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
  TokenStreamBuilder out(reserve);
  tpl.append(out, {{"arms", vornell::quote::repeated(arms)}, {"names", vornell::quote::separated(names, ",")}});
  return std::move(out).build();
}

void BM_QuoteItemLoop(benchmark::State& state) {
  const std::vector<Field> fields = make_fields(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    // The reserve argument counts records per field: 100 with 10,000 fields asks for 1,000,000
    // records, while 0 leaves the builder to grow.
    TokenStream out = item_loop(fields, static_cast<std::size_t>(state.range(1)) * fields.size());
    benchmark::DoNotOptimize(out);
  }
  // This kind of rate multiplies by the iteration count itself, so only the fields of one
  // iteration are passed. Inverted, it reads as seconds per field.
  state.counters["per_field"] = benchmark::Counter(static_cast<double>(fields.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
// The second argument reserves that many records per field up front: a growing builder pays for
// fresh memory at every doubling, which is most of the cost of large outputs.
BENCHMARK(BM_QuoteItemLoop)
    ->ArgNames({"fields", "reserve"})
    ->ArgsProduct({{10, 100, 1000, 10000}, {0, 100}})
    ->Unit(benchmark::kMicrosecond);

// Each iteration writes this many statements into one builder, which spreads the cost of creating
// and finishing the builder over 1000 of them.
constexpr std::size_t kStatements = 1000;
constexpr char kStatement[] = "__errors.push(::vornell::Error::duplicate_field(#name).with_span(&__inner));";

void per_statement(benchmark::State& state) {
  state.counters["per_statement"] = benchmark::Counter(static_cast<double>(kStatements),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

// The fixed cost of one small snippet appended to a generator's builder.
void BM_AppendStatement(benchmark::State& state) {
  static const Template tpl{kStatement};
  const Literal name = Literal::string("field_0");
  for (auto _ : state) {
    // Room for 20 records per statement, 20,000 in all, is requested in every iteration. The two
    // benchmarks below ask for the same, so that cost is common to all three.
    TokenStreamBuilder out(kStatements * 20);
    for (std::size_t i = 0; i < kStatements; ++i) {
      tpl.append(out, {{"name", name}});
    }
    TokenStream stream = std::move(out).build();
    benchmark::DoNotOptimize(stream);
  }
  per_statement(state);
}
BENCHMARK(BM_AppendStatement);

// Same statement and binding as BM_AppendStatement, but through append_spanned with a fixed span;
// the gap between the two is the price of placing the tokens.
void BM_AppendStatementSpanned(benchmark::State& state) {
  static const Template tpl{kStatement};
  const Literal name = Literal::string("field_0");
  for (auto _ : state) {
    TokenStreamBuilder out(kStatements * 20);
    for (std::size_t i = 0; i < kStatements; ++i) {
      tpl.append_spanned(out, Span{3, 3}, {{"name", name}});
    }
    TokenStream stream = std::move(out).build();
    benchmark::DoNotOptimize(stream);
  }
  per_statement(state);
}
BENCHMARK(BM_AppendStatementSpanned);

// What the same statement would cost if its text were lexed on every call instead of once.
void BM_LexStatementPerCall(benchmark::State& state) {
  for (auto _ : state) {
    TokenStreamBuilder out(kStatements * 20);
    for (std::size_t i = 0; i < kStatements; ++i) {
      // The name is already spelled out in the text, so no interpolation is involved, and the
      // lexed tokens are then added to the builder with extend.
      auto lexed = vornell::tokens::lex_at(
          "__errors.push(::vornell::Error::duplicate_field(\"field_0\").with_span(&__inner));");
      out.extend(std::get<TokenStream>(lexed));
    }
    TokenStream stream = std::move(out).build();
    benchmark::DoNotOptimize(stream);
  }
  per_statement(state);
}
BENCHMARK(BM_LexStatementPerCall);

}  // namespace

BENCHMARK_MAIN();
