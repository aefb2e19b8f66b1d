/*
 * Runs a corpus of declarations through the lexer and printer and checks that printing is stable.
 * Each record is lexed, printed, lexed again and printed again; a problem comes back as text, is
 * reported with its record number, and is counted in a tally that the test finally asserts on.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "vornell/testing/files.hpp"
#include "vornell/testing/json.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::tokens {
namespace {

// `identical` counts sources whose print equals the input byte for byte. It is printed as
// information and not asserted, since the printer normalises spacing.
struct Tally {
  std::size_t read = 0;
  std::size_t failed = 0;
  std::size_t identical = 0;
};

// Lexes a source, prints it, lexes the print and prints again: both prints must agree.
// Returns the first problem, or nothing.
std::optional<std::string> check_source(const std::string& source, bool& identical) {
  SourceMap map;
  const auto file = map.add_file("source", source);
  LexResult first = lex(map, file);
  if (auto* e = std::get_if<LexError>(&first)) {
    const auto at = map.start_of(e->span);
    return std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + e->message;
  }
  const std::string printed = to_string(std::get<TokenStream>(first));
  LexResult second = lex_at(printed);
  if (auto* e = std::get_if<LexError>(&second)) return "the printed text does not lex: " + e->message;
  const TokenStream& again = std::get<TokenStream>(second);
  // Comparing tokens as well as prints catches a print that is stable but has lost something, such
  // as a changed spacing.
  if (!tokens_equal(std::get<TokenStream>(first), again)) return "the printed text lexes to other tokens";
  if (to_string(again) != printed) return "the second print differs: " + to_string(again);
  // Reached after the checks pass, so a failed record keeps the caller's `false`.
  identical = printed == source;
  return std::nullopt;
}

Tally run_corpus(const std::filesystem::path& path) {
  Tally tally;
  for (const testing::Json& record : testing::read_json_lines(path)) {
    ++tally.read;
    bool identical = false;
    std::optional<std::string> problem = check_source(record["source"].as_string(), identical);
    if (problem) {
      ++tally.failed;
      // Does not stop the loop, so one run lists the failing records together.
      ADD_FAILURE() << path.string() << ": record " << tally.read << " (" << record["ident"].as_string()
                    << "): " << *problem;
    }
    tally.identical += identical ? 1 : 0;
  }
  std::cout << path.string() << ": " << tally.read << " records read, " << tally.failed << " failed, "
            << tally.identical << " printed back exactly\n";
  return tally;
}

TEST(Lexer, corpus_round_trip) {
  std::vector<std::filesystem::path> files;
  if (auto dev = testing::shared_file("corpus/decls-dev.jsonl")) files.push_back(*dev);
  if (auto extra = testing::env_path("VORNELL_DECL_CORPUS")) files.push_back(*extra);
  if (files.empty()) GTEST_SKIP() << "no declaration corpus (shared/ is absent and VORNELL_DECL_CORPUS is unset)";
  for (const auto& path : files) {
    Tally tally = run_corpus(path);
    // Without this an empty corpus file would pass, having zero failures.
    EXPECT_GT(tally.read, 0u) << path.string();
    EXPECT_EQ(tally.failed, 0u) << path.string();
  }
}

}  // namespace
}  // namespace vornell::tokens
