// Attributes and meta items: the three forms, keyword segments, values that are one literal or
// an expression, and the errors of malformed attributes.
#include <gtest/gtest.h>

#include <string>

#include "support.hpp"

namespace vornell::syntax {
namespace {

using test::Source;

// For tests that read outer attributes only; a test that mixes both styles passes its own parser
// to parse_source.
ParseResult<std::vector<Attribute>> parse_attrs(const Source& source) {
  return test::parse_source(source, parse_outer_attributes);
}

// One row of the table below. For a Path row `value` is not compared, so it is left empty there.
struct MetaCase {
  const char* text;
  const char* form;   // Path, List or NameValue
  const char* path;   // printed
  const char* value;  // the value's kind for NameValue, the tokens for List
  // googletest finds this by argument lookup and shows the source text of a failing row.
  friend void PrintTo(const MetaCase& c, std::ostream* os) { *os << c.text; }
};

class MetaForms : public ::testing::TestWithParam<MetaCase> {};

TEST_P(MetaForms, ParsePrintAndSpan) {
  const MetaCase& c = GetParam();
  Source source(c.text);
  auto meta = test::parse_source(source, parse_meta);
  ASSERT_TRUE(meta) << c.text << ": " << source.describe(meta.error());
  // A meta that is neither a list nor a name-value pair must be a path, so the two lookups settle
  // the form.
  std::string form = meta->as_list() ? "List" : meta->as_name_value() ? "NameValue" : "Path";
  EXPECT_EQ(form, c.form) << c.text;
  // Both sides are in the spacing of the token printer, so `a::b` in the table matches a printed
  // `a :: b`.
  EXPECT_EQ(to_text(meta->path()), test::canonical(c.path)) << c.text;
  if (const auto* list = meta->as_list()) {
    EXPECT_EQ(tokens::to_string(list->tokens), test::canonical(c.value));
  }
  if (const auto* nv = meta->as_name_value()) {
    EXPECT_EQ(expr_kind_name(*nv->value), c.value) << c.text;
  }
  // The final `true` makes the comparison cover spans as well as token text.
  EXPECT_TRUE(tokens::tokens_equal(to_token_stream(*meta), source.tokens, true)) << to_text(*meta);
  // The end column is exclusive: `skip` has 4 characters and spans 1:1-1:5. This holds only for
  // rows on one line, in ASCII, without spaces at either end.
  std::size_t length = std::string_view(c.text).size();
  EXPECT_EQ(source.range(span_of(*meta)), "1:1-1:" + std::to_string(length + 1)) << c.text;
}

// The rows fix some less obvious choices: keywords and `true` can be path segments, brackets and
// braces make a list as parentheses do, and a list body need not be valid Rust. `-1` counts as one
// literal, while `-f` is a unary expression.
INSTANTIATE_TEST_SUITE_P(
    Attributes, MetaForms,
    ::testing::Values(MetaCase{"skip", "Path", "skip", ""}, MetaCase{"a::b", "Path", "a::b", ""},
                      MetaCase{"::a::b", "Path", "::a::b", ""}, MetaCase{"type", "Path", "type", ""},
                      MetaCase{"self::crate::true", "Path", "self::crate::true", ""},
                      MetaCase{"r#fn", "Path", "r#fn", ""},
                      MetaCase{"derive(Debug, Clone)", "List", "derive", "Debug, Clone"},
                      MetaCase{"a[x = 1]", "List", "a", "x = 1"}, MetaCase{"a{ anything ; here }", "List", "a", "anything ; here"},
                      MetaCase{"doc = \"text\"", "NameValue", "doc", "lit"},
                      MetaCase{"true = 1", "NameValue", "true", "lit"},
                      MetaCase{"a = -1", "NameValue", "a", "lit"},
                      MetaCase{"with = path::to::f", "NameValue", "with", "path"},
                      MetaCase{"a = 1 + 2", "NameValue", "a", "binary"},
                      MetaCase{"a = -f", "NameValue", "a", "unary"}));

TEST(Attributes, OuterAndInnerWithTheirTokens) {
  // Inner attributes come first; an outer parse stops at none of them.
  Source source("#![b(c)] #[a] #[doc = \"x\"]");
  // The two parsers run in source order over the same stream, and their results are joined so that
  // the whole input can be printed back at once.
  auto inner = test::parse_source(source, [](ParseStream& input) -> ParseResult<std::vector<Attribute>> {
    auto inners = parse_inner_attributes(input);
    if (!inners) return inners;
    auto outer = parse_outer_attributes(input);
    if (!outer) return outer;
    std::vector<Attribute> all = std::move(*inners);
    for (auto& a : *outer) all.push_back(std::move(a));
    return all;
  });
  ASSERT_TRUE(inner) << source.describe(inner.error());
  // One inner attribute from the first parser and two outer ones from the second.
  ASSERT_EQ(inner->size(), 3u);
  EXPECT_EQ((*inner)[0].style, AttrStyle::Inner);
  EXPECT_EQ((*inner)[1].style, AttrStyle::Outer);
  // `#![b(c)]` is 8 characters long, so its exclusive end is column 9. The `#` and the `!` belong
  // to the span.
  EXPECT_EQ(source.range(span_of((*inner)[0])), "1:1-1:9");
  tokens::TokenStreamBuilder out;
  to_tokens(*inner, out);
  EXPECT_TRUE(tokens::tokens_equal(std::move(out).build(), source.tokens, true));
}

TEST(Attributes, DocCommentsAreNameValueStrings) {
  // One line comment and one block comment, each of which becomes an attribute of its own.
  Source source("/// Some `docs`.\n/** block */");
  auto attrs = parse_attrs(source);
  ASSERT_TRUE(attrs);
  ASSERT_EQ(attrs->size(), 2u);
  const MetaNameValue& doc = *(*attrs)[0].meta.as_name_value();
  EXPECT_TRUE(doc.path.is_ident("doc"));
  ASSERT_NE(expr_as_lit(*doc.value), nullptr);
  EXPECT_EQ(expr_as_lit(*doc.value)->str_value(), " Some `docs`.");
  EXPECT_EQ(expr_as_lit(*(*attrs)[1].meta.as_name_value()->value)->str_value(), " block ");
}

TEST(Attributes, Failures) {
  struct Case {
    const char* text;
    const char* message;
  };
  // When input runs out inside brackets, the error points at the closing bracket: in `#[a::]` that
  // is column 6. A lone `#` already commits to an attribute, so `# x` is an error at `x` and not
  // an empty list.
  const Case cases[] = {
      {"#[a = #[b]]", "unexpected attribute inside of attribute at 1:7"},
      {"#[a b]", "unexpected token, expected `]` at 1:5"},
      {"#[]", "unexpected end of input, expected nested attribute at 1:3"},
      {"#[\"x\"]", "unexpected literal in nested attribute, expected ident at 1:3"},
      {"#[= x]", "unexpected token in nested attribute, expected ident at 1:3"},
      {"#[a::]", "unexpected end of input, expected identifier at 1:6"},
      {"#[a =]", "unexpected end of input, expected an expression at 1:6"},
      {"#!", "expected square brackets at 1:2"},
      {"# x", "expected square brackets at 1:3"},
  };
  for (const Case& c : cases) {
    Source source(c.text);
    auto attrs = parse_attrs(source);
    // Stops before the next line, which reads the error and needs the parse to have failed.
    ASSERT_FALSE(attrs) << c.text;
    EXPECT_EQ(source.describe(attrs.error()), c.message) << c.text;
  }
}

TEST(Attributes, MetaAfterAPathAlreadyRead) {
  Source source("a(b) = 2");
  auto meta = test::parse_source(source, [](ParseStream& input) -> ParseResult<Meta> {
    // The path is read on its own first, then handed over, so the second parser has to go on from
    // the delimiter.
    auto path = parse_meta_path(input);
    if (!path) return std::move(path).error();
    auto after = parse_meta_after_path(std::move(*path), input);
    // The list form ends at `)`. Taking the leftover `= 2` here leaves the stream fully consumed
    // when the lambda returns.
    input.parse_rest();
    return after;
  });
  ASSERT_TRUE(meta);
  // The token right after the path decides the form: `(` makes a list although a `=` follows
  // later.
  ASSERT_NE(meta->as_list(), nullptr);
  EXPECT_EQ(meta->as_list()->delimiter.delimiter, Delimiter::Parenthesis);
}

TEST(Attributes, DebugTextNamesTheForm) {
  struct Case {
    const char* text;
    const char* debug;
  };
  // The last row stops where the value begins, so the debug text of an expression is not fixed by
  // this test.
  const Case cases[] = {
      {"skip", "Meta::Path(Path(skip))"},
      {"a::b", "Meta::Path(Path(a :: b))"},
      {"derive(Debug)", "Meta::List(MetaList { path: derive, delimiter: Paren, tokens: Debug })"},
      {"rename = \"x\"", "Meta::NameValue(MetaNameValue { path: rename, value: "},
  };
  for (const Case& c : cases) {
    Source source(c.text);
    auto meta = test::parse_source(source, parse_meta);
    ASSERT_TRUE(meta);
    std::string debug = debug_text(*meta);
    // Compares only as many characters as the row gives, which lets a row be a prefix.
    EXPECT_EQ(debug.substr(0, std::string_view(c.debug).size()), c.debug);
    EXPECT_EQ(debug.rfind("Meta::", 0), 0u);
  }
  Source source("#[vornell]");
  auto attrs = parse_attrs(source);
  ASSERT_TRUE(attrs);
  EXPECT_EQ(debug_text(attrs->front()), "Attribute { style: Outer, meta: Meta::Path(Path(vornell)) }");
}

// `#[$meta]` from a macro: the meta item in invisible delimiters.
TEST(Attributes, AMetaItemInAnInvisibleGroup) {
  // std::get throws if the text did not lex, which fails the test before a stream is built.
  auto inner = std::get<tokens::TokenStream>(tokens::lex_at("rename = \"x\""));
  tokens::TokenStreamBuilder builder;
  builder.push(tokens::Punct('#'));
  // The groups close from the inside out: the invisible one first, then the bracket.
  builder.open_group(Delimiter::Bracket).open_group(Delimiter::None).extend(inner).close_group().close_group();
  tokens::TokenStream stream = std::move(builder).build();
  // The stream is built by hand and has no source text behind it, so it is parsed directly and a
  // failure shows the message without a position.
  auto attrs = parse_all(stream, parse_outer_attributes);
  ASSERT_TRUE(attrs) << attrs.error().message();
  ASSERT_NE(attrs->front().meta.as_name_value(), nullptr);
  EXPECT_TRUE(attrs->front().path().is_ident("rename"));
}

// `#[$path(...)]` from a macro: the path alone in invisible delimiters.
TEST(Attributes, AMetaPathInAnInvisibleGroup) {
  auto path = std::get<tokens::TokenStream>(tokens::lex_at("a::b"));
  auto args = std::get<tokens::TokenStream>(tokens::lex_at("(x)"));
  tokens::TokenStreamBuilder builder;
  builder.push(tokens::Punct('#'));
  // The invisible group closes before `(x)` is added, so the arguments are its sibling inside the
  // bracket and the parser has to step out of the group to find them.
  builder.open_group(Delimiter::Bracket).open_group(Delimiter::None).extend(path).close_group().extend(args);
  builder.close_group();
  tokens::TokenStream stream = std::move(builder).build();
  auto attrs = parse_all(stream, parse_outer_attributes);
  ASSERT_TRUE(attrs) << attrs.error().message();
  ASSERT_NE(attrs->front().meta.as_list(), nullptr);
  // The invisible delimiters leave no trace in the printed path.
  EXPECT_EQ(to_text(attrs->front().path()), "a :: b");
}

}  // namespace
}  // namespace vornell::syntax
