/*
 * Checks which tokens a template yields, leaving spans aside. Each test builds a Template from
 * Rust-like text, binds values to its `#name` holes and compares the result with the expected
 * source text. The cases cover what may fill a hole, when a `#` is not a hole, and how punctuation
 * next to a hole is spaced. The later ones build larger output, by appending to one builder or by
 * binding the stream of one quote call in the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "quote_test_support.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::quote {
namespace {

using testing::canonical;
using testing::lex_or_die;
using tokens::Delimiter;
using tokens::Group;
using tokens::Ident;
using tokens::Literal;
using tokens::Punct;
using tokens::Spacing;
using tokens::TokenStream;
using tokens::TokenTree;

TEST(QuoteTemplate, FixedTextComesOutAsLexed) {
  static const Template tpl{"let mut __errors = ::vornell::Error::accumulator();"};
  EXPECT_TOKENS(quote(tpl), "let mut __errors = ::vornell::Error::accumulator();");
  EXPECT_TRUE(tpl.placeholders().empty());
}

TEST(QuoteTemplate, EachKindOfTokenBindsToAPlaceholder) {
  // One parsed template serves all eight bindings below, so an expansion must leave nothing behind
  // in it for the next one.
  static const Template tpl{"__errors.push(::vornell::Error::duplicate_field(#name).with_span(&__inner));"};
  const TokenStream path = lex_or_die("a::b<T>");
  const Group group(Delimiter::Bracket, lex_or_die("1, 2"));
  struct Case {
    const char* what;
    TokenStream out;
    const char* expected;
  };
  // Each expected text is just the call that holds the hole. An empty stream removes the hole but
  // not the parentheses around it, which gives `duplicate_field()`.
  const Case cases[] = {
      {"literal", quote(tpl, {{"name", Literal::string("count")}}), R"(duplicate_field("count"))"},
      {"ident", quote(tpl, {{"name", Ident("count")}}), "duplicate_field(count)"},
      {"raw ident", quote(tpl, {{"name", Ident::new_raw("type")}}), "duplicate_field(r#type)"},
      {"punct", quote(tpl, {{"name", Punct('*')}}), "duplicate_field(*)"},
      {"group", quote(tpl, {{"name", group}}), "duplicate_field([1, 2])"},
      {"tree", quote(tpl, {{"name", TokenTree(Ident("x"))}}), "duplicate_field(x)"},
      {"stream", quote(tpl, {{"name", path}}), "duplicate_field(a::b<T>)"},
      {"empty stream", quote(tpl, {{"name", TokenStream()}}), "duplicate_field()"},
  };
  for (const Case& c : cases) {
    // Adds the head and tail shared by the cases: `duplicate_field(*)` becomes
    // `__errors.push(::vornell::Error::duplicate_field(*).with_span(&__inner));`.
    const std::string expected =
        std::string("__errors.push(::vornell::Error::") + c.expected + ".with_span(&__inner));";
    EXPECT_EQ(tokens::to_string(c.out), canonical(expected)) << c.what;
  }
}

TEST(QuoteTemplate, PlaceholdersWorkAtAnyDepthAndMayRepeat) {
  // A hole's name ends where its identifier does, so `#F.0` with F bound to `x` gives `x.0`.
  static const Template tpl{
      "#N => { if !#F.0 { #F = (true, __errors.handle(#R(__inner))); } "
      "else { __errors.push(::vornell::Error::duplicate_field(#N).with_span(&__inner)); } }"};
  const TokenStream out =
      quote(tpl, {{"N", Literal::string("x")}, {"F", Ident("x")}, {"R", lex_or_die("::vornell::FromMeta::from_meta")}});
  EXPECT_TOKENS(out,
                R"("x" => { if !x.0 { x = (true, __errors.handle(::vornell::FromMeta::from_meta(__inner))); } )"
                R"(else { __errors.push(::vornell::Error::duplicate_field("x").with_span(&__inner)); } })");
  // Names are listed once, in order of first appearance, with nested groups read in place: the
  // five holes N, F, F, R, N give N, F, R.
  EXPECT_EQ(tpl.placeholders(), (std::vector<std::string>{"N", "F", "R"}));
}

TEST(QuoteTemplate, GroupsWithoutPlaceholdersNextToGroupsWithThem) {
  // `()` and `[1, (2)]` have no holes and must come through unchanged beside the two braced or
  // top-level parts that do.
  static const Template tpl{"fn #name() -> ::vornell::Result<Self> { ::vornell::export::Ok(#body) } [1, (2)]"};
  EXPECT_TOKENS(quote(tpl, {{"name", Ident("from_word")}, {"body", Ident("S")}}),
                "fn from_word() -> ::vornell::Result<Self> { ::vornell::export::Ok(S) } [1, (2)]");
}

TEST(QuoteTemplate, HashSignsThatAreNotPlaceholders) {
  struct Case {
    const char* tpl;
    const char* expected;
  };
  // A `#` before a group, before `!` or at the end of the text stays as it is. A pair `##` gives
  // one `#`, so `##name` is a literal `#` and the word `name`, and `####` gives two. A raw
  // identifier after `#` does not make a hole either.
  const Case cases[] = {
      {"#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl",
       "#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] impl"},
      {"#![doc = \"x\"]", "#![doc = \"x\"]"},
      {"a # (b)", "a # (b)"},
      {"x #", "x #"},
      {"##name", "# name"},
      {"## [x]", "# [x]"},
      {"####", "##"},
      {"#r#type", "# r#type"},
  };
  for (const Case& c : cases) {
    const Template tpl(c.tpl);
    EXPECT_TRUE(tpl.placeholders().empty()) << c.tpl;
    EXPECT_EQ(tokens::to_string(quote(tpl)), canonical(c.expected)) << c.tpl;
  }
}

TEST(QuoteTemplate, EscapedHashThenPlaceholder) {
  // Hashes pair up from the left: the first two give a literal `#`, and the third starts the hole
  // `#name`.
  static const Template tpl{"###name"};
  EXPECT_TOKENS(quote(tpl, {{"name", Ident("x")}}), "# x");
}

TEST(QuoteTemplate, PunctGluedToAPlaceholderStandsAlone) {
  // `&#x` is lexed with a joint `&` (the `#` follows it); bound to `&y`, it must not become `&&`.
  static const Template tpl{"&#x, =#y"};
  const TokenStream out = quote(tpl, {{"x", lex_or_die("&y")}, {"y", lex_or_die("-1")}});
  EXPECT_TOKENS(out, "& &y, = -1");
  // The printed text must already be in canonical form; two `&` run together as `&&` would read as
  // a different operator.
  EXPECT_EQ(tokens::to_string(out), canonical(tokens::to_string(out)));
}

TEST(QuoteTemplate, JointPunctuationOfTheTemplateIsKept) {
  // The counterpart of the test above: where punctuation is followed by more of the template's own
  // text, as in `::`, `=>` or `'a`, it must stay joined, even in a template that also has a hole.
  static const Template tpl{"|e| e.at(#loc)?; ::a::b => <T as X>::f; 'a: loop {}"};
  EXPECT_TOKENS(quote(tpl, {{"loc", Literal::string("n")}}), R"(|e| e.at("n")?; ::a::b => <T as X>::f; 'a: loop {})");
}

TEST(QuoteTemplate, CommentsInATemplateAreIgnored) {
  // The `\n` ends the line comment; without it `b` would belong to the comment and be missing from
  // the output.
  static const Template tpl{"a /* #not_a_hole */ // #nor_this\n b"};
  EXPECT_TRUE(tpl.placeholders().empty());
  EXPECT_TOKENS(quote(tpl), "a b");
}

TEST(QuoteTemplate, AppendsIntoTheCallersBuilder) {
  static const Template stmt{"let #x = 1;"};
  tokens::TokenStreamBuilder out;
  out.push(Ident("fn_start"));
  stmt.append(out, {{"x", Ident("a")}});
  // append writes at the builder's current position, so the second statement lands inside the
  // brace opened here, until close_group ends it.
  out.open_group(Delimiter::Brace);
  stmt.append(out, {{"x", Ident("b")}});
  out.close_group();
  EXPECT_TOKENS(std::move(out).build(), "fn_start let a = 1; { let b = 1; }");
}

TEST(QuoteTemplate, ImplHeaderReadsLikeTheRustItMakes) {
  static const Template tpl{
      "#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] "
      "impl #impl_generics ::vornell::FromDeriveInput for #ident #ty_generics #where_clause { #body }"};
  // An empty optional binds as no tokens, so `#where_clause` vanishes and the braces follow `S<'a,
  // T>` directly.
  const std::optional<TokenStream> no_where;
  const TokenStream out = quote(tpl, {{"impl_generics", lex_or_die("<'a, T: Clone + ::vornell::FromMeta>")},
                                      {"ident", Ident("S")},
                                      {"ty_generics", lex_or_die("<'a, T>")},
                                      {"where_clause", no_where},
                                      {"body", TokenStream()}});
  EXPECT_TOKENS(out,
                "#[automatically_derived] #[allow(clippy::manual_unwrap_or_default)] "
                "impl<'a, T: Clone + ::vornell::FromMeta> ::vornell::FromDeriveInput for S<'a, T> {}");
}

TEST(QuoteTemplate, AStreamFromOneCallBindsInTheNext) {
  static const Template field{"#f: #f.1.expect(\"Uninitialized fields without defaults were already checked\")"};
  static const Template record{"::vornell::export::Ok(Self { #inits })"};
  // The finished stream `a: a.1.expect(...)` is bound like any other value below and lands inside
  // the braces of `Self { #inits }`.
  const TokenStream init = quote(field, {{"f", Ident("a")}});
  EXPECT_TOKENS(quote(record, {{"inits", init}}),
                R"(::vornell::export::Ok(Self { a: a.1.expect("Uninitialized fields without defaults were already checked") }))");
}

}  // namespace
}  // namespace vornell::quote
