#include "expand.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <variant>
#include <vector>

#include "panic.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::expand {
namespace {

struct Outcome {
  int exit_code;
  std::string out;
  std::string err;
};

// "--tokens" by default keeps rustfmt out, so results do not depend on what is on PATH.
Outcome expand(const std::string& source, std::vector<std::string> args = {"--tokens"},
               const EntryTable& entries = plugin_entries()) {
  std::istringstream in(source);
  std::ostringstream out;
  std::ostringstream err;
  const int code = run(args, in, out, err, entries);
  return {code, out.str(), err.str()};
}

std::string canonical(std::string_view text) {
  // If the text does not lex, std::get throws and the test fails.
  return tokens::to_string(std::get<tokens::TokenStream>(tokens::lex_at(text)));
}

// Every derive answers with the tokens it was given, to show what the expander hands over.
EntryTable echoing_entries() {
  EntryTable table;
  // Names come from the real table, so the echoing one covers the same derives.
  for (const auto& [name, entry] : plugin_entries()) {
    table[name] = [](const tokens::TokenStream& input) { return input; };
  }
  return table;
}

TEST(Expand, FromMetaItemGivesItsOneErrorAtTheDerivePath) {
  const Outcome outcome = expand("#[derive(FromMetaItem)] fn f() {}\n");
  EXPECT_EQ(outcome.exit_code, kCompileErrors);
  // `#[derive(` is nine characters, so the path starts at column 10.
  EXPECT_EQ(outcome.err, "error: vornell::FromMetaItem has been replaced by vornell::FromMeta\n --> <stdin>:1:10\n");
  EXPECT_EQ(outcome.out, "");
}

// The expander gives the core the stack the compiler's adapter gives it.
TEST(Expand, DeepFieldTypesExpandAndDeeperOnesAreAnError) {
  const auto declaration = [](std::size_t depth) {
    return "#[derive(FromMeta)]\nstruct S<T> { f: " + std::string(depth, '(') + "T" + std::string(depth, ')') + " }\n";
  };
  const Outcome deep = expand(declaration(10000));
  EXPECT_EQ(deep.exit_code, kExpanded) << deep.err;
  EXPECT_NE(deep.out.find(std::string(10000, '(') + "T" + std::string(10000, ')')), std::string::npos);
  const Outcome deeper = expand(declaration(1000000));
  EXPECT_EQ(deeper.exit_code, kCompileErrors);
  // `struct S<T> { f: ` takes 17 columns, so the first parenthesis is at 18 and column 16402 is
  // the one with 16384 before it. The whole text is compared, so this must be the only error.
  EXPECT_EQ(deeper.err, "error: nesting too deep\n --> <stdin>:2:16402\n");
}

TEST(Expand, ParseErrorsArePrintedWithTheirPositions) {
  const Outcome outcome = expand("struct A;\n\n#[derive(vornell::FromDeriveInput)]\nstruct S { a: u8 b: u8 }\n");
  EXPECT_EQ(outcome.exit_code, kCompileErrors);
  EXPECT_TRUE(outcome.err.starts_with("error: expected `,`\n --> <stdin>:4:18\n")) << outcome.err;
}

TEST(Expand, TheDeclarationIsHandedOverWithoutItsDeriveAttributes) {
  // Both derive attributes must go, even `Clone`, which is not ours, while the other attributes
  // stay. `use x;` and `fn after() {}` lie outside the declaration and are not handed over.
  const Outcome outcome = expand(
      "use x;\n/// Docs.\n#[derive(Debug, FromDeriveInput)]\n#[vornell(attributes(a))]\n#[derive(Clone)]\n"
      "pub struct S<T> where T: Copy { a: T }\nfn after() {}\n",
      {"--tokens"}, echoing_entries());
  EXPECT_EQ(outcome.exit_code, kExpanded) << outcome.err;
  const std::string handed_over = "#[doc = \" Docs.\"] #[vornell(attributes(a))] pub struct S<T> where T: Copy { a: T }";
  EXPECT_EQ(outcome.out, canonical(handed_over) + "\n");
}

TEST(Expand, AnythingElseTakesTheRestOfTheFileFromTheAttribute) {
  // `#[inline]` stands before the derive attribute and is left out; `struct After;` comes after it
  // and is included.
  const Outcome outcome =
      expand("#[inline] #[derive(FromField)] #[cold] fn f() {} struct After;", {"--tokens"}, echoing_entries());
  EXPECT_EQ(outcome.exit_code, kExpanded) << outcome.err;
  EXPECT_EQ(outcome.out, canonical("#[cold] fn f() {} struct After;") + "\n");
}

TEST(Expand, EachOfOurDerivesOnEachItemRunsInOrder) {
  EntryTable named;
  for (const auto& [name, entry] : plugin_entries()) {
    // The name is copied into the lambda, so each entry answers with its own derive's name.
    named[name] = [derive = name](const tokens::TokenStream&) {
      return std::get<tokens::TokenStream>(tokens::lex_at("const _: &str = \"" + derive + "\";"));
    };
  }
  // Covers three ways to write the path: bare, `vornell::` and `::vornell::`. Two derives on A and
  // one on B give three constants in that order.
  const Outcome outcome = expand(
      "#[derive(FromMeta, vornell::FromField)] struct A; #[derive(::vornell::FromVariant)] enum B {}", {"--tokens"}, named);
  EXPECT_EQ(outcome.exit_code, kExpanded);
  const std::string in_order = R"(const _: &str = "FromMeta"; const _: &str = "FromField"; const _: &str = "FromVariant";)";
  EXPECT_EQ(outcome.out, canonical(in_order) + "\n");
}

TEST(Expand, AnExpansionIsPrintedAndExitsZero) {
  const Outcome outcome = expand("#[derive(FromDeriveInput)] struct S { a: u8 }");
  EXPECT_EQ(outcome.exit_code, kExpanded) << outcome.err;
  // The canonical printer puts a space between `#` and the bracket.
  EXPECT_TRUE(outcome.out.starts_with("# [automatically_derived]")) << outcome.out;
  EXPECT_EQ(outcome.err, "");
}

// With rustfmt on PATH the text is formatted, without it canonical; the tokens are the same.
TEST(Expand, FormattedOutputHasTheSameTokens) {
  const std::string generated = "impl S { fn f(&self) -> Vec<u8> { vec![1, 2] } }";
  // A copy of the real table in which only FromMeta is replaced.
  EntryTable fixed = plugin_entries();
  fixed["FromMeta"] = [&](const tokens::TokenStream&) {
    return std::get<tokens::TokenStream>(tokens::lex_at(generated));
  };
  // Empty arguments mean no "--tokens", so the code is offered to rustfmt.
  const Outcome outcome = expand("#[derive(FromMeta)] struct S;", {}, fixed);
  EXPECT_EQ(outcome.exit_code, kExpanded);
  // Both sides are lexed and printed again, which cancels line breaks and indentation.
  EXPECT_EQ(canonical(outcome.out), canonical(generated));
}

TEST(Expand, APanicIsReportedWithItsText) {
  EntryTable panicking = plugin_entries();
  panicking["FromMeta"] = [](const tokens::TokenStream&) -> tokens::TokenStream {
    // Thrown inside the derive, so it must pass through the nesting stack before it is caught and
    // reported.
    throw Panic("Multi-field tuples are not supported");
  };
  const Outcome outcome = expand("#[derive(FromMeta)] struct S(u8, u8);", {"--tokens"}, panicking);
  EXPECT_EQ(outcome.exit_code, kPanicked);
  EXPECT_EQ(outcome.err, "panicked: Multi-field tuples are not supported\n");
}

TEST(Expand, UsageProblemsExitWithTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string source;
    std::string message_start;
  };
  // "." opens like a file and fails on reading, unlike the missing file, which fails on opening.
  // Its source on standard input would expand, so the message also shows that input is not used
  // when a file is named.
  const std::vector<Case> cases = {
      {{"--bogus"}, "", "vornell-expand: unknown option `--bogus`"},
      {{"a.rs", "b.rs"}, "", "vornell-expand: one file at most"},
      {{"no/such/file.rs"}, "", "vornell-expand: cannot read no/such/file.rs: No such file or directory\n"},
      {{"."}, "#[derive(FromMeta)] struct S;", "vornell-expand: cannot read .: Is a directory\n"},
      {{}, "#[derive(Debug)] struct S;", "vornell-expand: no item in <stdin> derives"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = expand(c.source, c.args);
    // kUsage and kCannotReadOrWrite are both 2, so one check covers both kinds of case.
    EXPECT_EQ(outcome.exit_code, kUsage);
    EXPECT_TRUE(outcome.err.starts_with(c.message_start)) << outcome.err;
  }
}

// Output that the sink refuses: at once, or only when flushed, as a file on a full disk or a
// closed pipe refuses what was buffered.
class RefusingBuffer : public std::streambuf {
 public:
  explicit RefusingBuffer(bool refuse_writes) : refuse_writes_(refuse_writes) {}

 protected:
  // The buffer sets up no put area, so single characters arrive here and strings in xsputn.
  // Returning `ch` reports it as written, eof as refused.
  int_type overflow(int_type ch) override { return refuse_writes_ ? traits_type::eof() : ch; }
  // A count below `n` makes the stream set its badbit.
  std::streamsize xsputn(const char*, std::streamsize n) override { return refuse_writes_ ? 0 : n; }
  // Fails in both modes, so with writes accepted the flush is the first sign of trouble.
  int sync() override { return -1; }

 private:
  bool refuse_writes_;
};

TEST(Expand, OutputThatCannotBeWrittenIsReportedAndExitsWithTwo) {
  const std::string source = "#[derive(FromDeriveInput)] struct S { a: u8 }";
  // With true the stream is already bad when `run` flushes it; with false it turns bad in that
  // flush. Both must give the same message and code.
  for (const bool refuse_writes : {true, false}) {
    // Without --tokens the text goes through rustfmt when it is on PATH: both ways end here.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--tokens"}, std::vector<std::string>{}}) {
      RefusingBuffer buffer(refuse_writes);
      std::ostream out(&buffer);
      std::istringstream in(source);
      std::ostringstream err;
      EXPECT_EQ(run(args, in, out, err), kCannotReadOrWrite) << refuse_writes << " " << args.size();
      EXPECT_EQ(err.str(), "vornell-expand: cannot write the output\n");
    }
  }
}

TEST(Expand, LexErrorsAreCompileErrors) {
  const Outcome outcome = expand("#[derive(FromMeta)] struct S { a: \"unterminated }");
  EXPECT_EQ(outcome.exit_code, kCompileErrors);
  EXPECT_TRUE(outcome.err.starts_with("error: ")) << outcome.err;
  EXPECT_NE(outcome.err.find(" --> <stdin>:1:"), std::string::npos) << outcome.err;
}

}  // namespace
}  // namespace vornell::expand
