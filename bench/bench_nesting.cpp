// Native stack per level of nesting, for each stage of the core that recurses on the depth of a
// syntax tree, and for a whole derive. The stages run on a thread whose stack is painted first;
// the deepest byte that changed is the stack they used. The counter is the growth from 1,000 to
// 2,000 levels, divided by 1,000, so the fixed frames above the recursion cancel out. It sizes
// the stack that the hosts give the core (`nesting_stack_size`).
#include <benchmark/benchmark.h>
#include <pthread.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "usage/type_params.hpp"
#include "vornell/entry/entry.hpp"
#include "vornell/syntax/expr.hpp"
#include "vornell/syntax/nesting.hpp"
#include "vornell/syntax/print.hpp"
#include "vornell/syntax/ty.hpp"
#include "vornell/tokens/lexer.hpp"

namespace {

using vornell::tokens::TokenStream;
namespace syntax = vornell::syntax;

constexpr std::size_t kPaintedStack = std::size_t{64} << 20;
constexpr unsigned char kPaint = 0xA5;

TokenStream lex_or_die(const std::string& text) {
  auto lexed = vornell::tokens::lex_at(text);
  if (auto* stream = std::get_if<TokenStream>(&lexed)) return *stream;
  std::abort();
}

std::string nested(std::size_t depth, const std::string& open, const std::string& inner, const std::string& close) {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += open;
  text += inner;
  for (std::size_t i = 0; i < depth; ++i) text += close;
  return text;
}

void* run_body(void* body) {
  (*static_cast<std::function<void()>*>(body))();
  return nullptr;
}

// The bytes of stack `body` used below the thread's entry.
std::size_t stack_used(std::function<void()> body) {
  std::vector<unsigned char> stack(kPaintedStack, kPaint);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstack(&attr, stack.data(), stack.size());
  pthread_t thread;
  if (pthread_create(&thread, &attr, run_body, &body) != 0) std::abort();
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  std::size_t untouched = 0;
  while (untouched < stack.size() && stack[untouched] == kPaint) ++untouched;
  return stack.size() - untouched;
}

// A stage, given the nesting depth of its input, prepares outside the measured thread and
// returns what runs inside it.
using Stage = std::function<std::function<void()>(std::size_t depth)>;

void report_per_level(benchmark::State& state, const Stage& stage) {
  double per_level = 0;
  for (auto _ : state) {
    const std::size_t shallow = stack_used(stage(1000));
    const std::size_t deep = stack_used(stage(2000));
    per_level = (static_cast<double>(deep) - static_cast<double>(shallow)) / 1000.0;
  }
  state.counters["stack_bytes_per_level"] = per_level;
}

// Parsed on a stack that holds it, since the benchmark's own thread may not.
syntax::TypePtr parsed_type(std::size_t depth) {
  return syntax::with_nesting_stack([depth] {
    auto parsed = syntax::parse_all(lex_or_die(nested(depth, "(", "u8", ")")), syntax::parse_type);
    if (!parsed) std::abort();
    return std::move(*parsed);
  });
}

// Parsing a type that nests through `open` ... `close`.
Stage type_parse(std::string open, std::string close) {
  return [open, close](std::size_t depth) {
    TokenStream tokens = lex_or_die(nested(depth, open, "u8", close));
    return std::function<void()>([tokens] {
      benchmark::DoNotOptimize(syntax::parse_all(tokens, syntax::parse_type));
    });
  };
}

void BM_ParseParenType(benchmark::State& state) { report_per_level(state, type_parse("(", ")")); }
void BM_ParseGenericType(benchmark::State& state) { report_per_level(state, type_parse("Vec<", ">")); }
void BM_ParseFnTraitObjectType(benchmark::State& state) { report_per_level(state, type_parse("dyn Fn(", ")")); }

void BM_ParseParenExpr(benchmark::State& state) {
  report_per_level(state, [](std::size_t depth) {
    TokenStream tokens = lex_or_die(nested(depth, "(", "x", ")"));
    return std::function<void()>([tokens] {
      benchmark::DoNotOptimize(syntax::parse_all(tokens, syntax::parse_expr));
    });
  });
}

void BM_ParsePrefixExpr(benchmark::State& state) {
  report_per_level(state, [](std::size_t depth) {
    TokenStream tokens = lex_or_die(nested(depth, "-", "x", ""));
    return std::function<void()>([tokens] {
      benchmark::DoNotOptimize(syntax::parse_all(tokens, syntax::parse_expr));
    });
  });
}

void BM_PrintParenType(benchmark::State& state) {
  report_per_level(state, [](std::size_t depth) {
    auto ty = std::make_shared<syntax::TypePtr>(parsed_type(depth));
    return std::function<void()>([ty] { benchmark::DoNotOptimize(syntax::to_token_stream(**ty)); });
  });
}

void BM_PrintSumChain(benchmark::State& state) {
  report_per_level(state, [](std::size_t depth) {
    auto expr = std::make_shared<syntax::ExprPtr>(syntax::with_nesting_stack([depth] {
      auto parsed = syntax::parse_all(lex_or_die(nested(depth, "", "x", " + x")), syntax::parse_expr);
      if (!parsed) std::abort();
      return std::move(*parsed);
    }));
    return std::function<void()>([expr] { benchmark::DoNotOptimize(syntax::to_token_stream(**expr)); });
  });
}

void BM_DestroyParenType(benchmark::State& state) {
  report_per_level(state, [](std::size_t depth) {
    auto ty = std::make_shared<syntax::TypePtr>(parsed_type(depth));
    return std::function<void()>([ty] { ty->reset(); });
  });
}

void BM_UsageParenType(benchmark::State& state) {
  report_per_level(state, [](std::size_t depth) {
    auto ty = std::make_shared<syntax::TypePtr>(parsed_type(depth));
    return std::function<void()>([ty] {
      vornell::usage::IdentHashSet declared;
      benchmark::DoNotOptimize(vornell::usage::uses_type_params(*ty, vornell::usage::Options(), declared));
    });
  });
}

void BM_DeriveParenFieldType(benchmark::State& state) {
  report_per_level(state, [](std::size_t depth) {
    TokenStream tokens = lex_or_die("struct S<T> { f: " + nested(depth, "(", "T", ")") + " }");
    return std::function<void()>([tokens] { benchmark::DoNotOptimize(vornell::entry::derive_from_meta(tokens)); });
  });
}

void BM_DeriveGenericFieldType(benchmark::State& state) {
  report_per_level(state, [](std::size_t depth) {
    TokenStream tokens = lex_or_die("struct S<T> { f: " + nested(depth, "Vec<", "T", ">") + " }");
    return std::function<void()>([tokens] { benchmark::DoNotOptimize(vornell::entry::derive_from_meta(tokens)); });
  });
}

void BM_DeriveParenAttributeValue(benchmark::State& state) {
  report_per_level(state, [](std::size_t depth) {
    TokenStream tokens =
        lex_or_die("#[vornell(default = " + nested(depth, "(", "x", ")") + ")] struct S { f: u8 }");
    return std::function<void()>([tokens] { benchmark::DoNotOptimize(vornell::entry::derive_from_meta(tokens)); });
  });
}

BENCHMARK(BM_ParseParenType)->Iterations(1);
BENCHMARK(BM_ParseGenericType)->Iterations(1);
BENCHMARK(BM_ParseFnTraitObjectType)->Iterations(1);
BENCHMARK(BM_ParseParenExpr)->Iterations(1);
BENCHMARK(BM_ParsePrefixExpr)->Iterations(1);
BENCHMARK(BM_PrintParenType)->Iterations(1);
BENCHMARK(BM_PrintSumChain)->Iterations(1);
BENCHMARK(BM_DestroyParenType)->Iterations(1);
BENCHMARK(BM_UsageParenType)->Iterations(1);
BENCHMARK(BM_DeriveParenFieldType)->Iterations(1);
BENCHMARK(BM_DeriveGenericFieldType)->Iterations(1);
BENCHMARK(BM_DeriveParenAttributeValue)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
