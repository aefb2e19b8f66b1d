// Types and paths: every kind parses, prints back with its spans and reports its span; malformed
// input gives the message Rust users know, at its token.
#include <gtest/gtest.h>

#include <string>

#include "support.hpp"

namespace vornell::syntax {
namespace {

using test::Source;

// Pairs a type's source text with the name expected of its kind. gtest finds PrintTo through
// argument-dependent lookup, so a failing case shows its source text instead of the bytes of two
// pointers.
struct TypeCase {
  const char* text;
  const char* kind;
  friend void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.text; }
};

class TypeKinds : public ::testing::TestWithParam<TypeCase> {};

// Each case makes a round trip: lex the text, parse it, print the node back to tokens and compare
// those with what the lexer produced. A token the parser drops, such as the trailing comma of `(A,
// B,)`, makes the streams differ.
TEST_P(TypeKinds, ParsePrintAndSpan) {
  Source source(GetParam().text);
  auto ty = test::parse_source(source, parse_type);
  // Has to be an ASSERT, because the lines below dereference the result. The streamed message is
  // evaluated only on failure, so error() is not called on a successful parse.
  ASSERT_TRUE(ty) << GetParam().text << ": " << source.describe(ty.error());
  EXPECT_EQ(type_kind_name(**ty), GetParam().kind) << GetParam().text;
  // The `true` compares spans as well as texts. The lexer gives tokens handles of their own, so a
  // printed token that fell back to the call site or took a neighbour's span fails here even
  // though its text matches.
  EXPECT_TRUE(tokens::tokens_equal(to_token_stream(**ty), source.tokens, true)) << to_text(**ty);
  // The span runs from the first token's start to the last token's end.
  std::size_t length = std::string_view(GetParam().text).size();
  // Columns start at 1 and the end is exclusive, hence the + 1: `u8` has length 2 and spans
  // 1:1-1:3. size() counts bytes while columns count characters, so a case must be one line of
  // ASCII with no space at either end.
  EXPECT_EQ(source.range(span_of(**ty)), "1:1-1:" + std::to_string(length + 1)) << GetParam().text;
}

// Several neighbours differ by little and pin where one kind turns into another: `(A)` is a paren
// but `(A,)` a tuple, and `(?Sized)` and `(Trait) + Send` are trait objects although they open
// with a parenthesis.
INSTANTIATE_TEST_SUITE_P(
    Types, TypeKinds,
    ::testing::Values(TypeCase{"u8", "path"}, TypeCase{"::std::vec::Vec<T>", "path"},
                      TypeCase{"Vec<Vec<u8>>", "path"}, TypeCase{"HashMap<K, V, S>", "path"},
                      TypeCase{"Foo<'a, T, 3, { N + 1 }, -1>", "path"},
                      TypeCase{"Iterator<Item = T, Item<'a> = &'a u8>", "path"},
                      TypeCase{"Tr<N = 3, Assoc: Clone + 'a, G<T>: Copy>", "path"},
                      TypeCase{"<T as Iterator>::Item", "path"}, TypeCase{"<T>::Assoc", "path"},
                      TypeCase{"<Vec<T> as IntoIterator>::IntoIter::Item", "path"},
                      TypeCase{"Self::Output", "path"}, TypeCase{"crate::a::B", "path"},
                      TypeCase{"super::B", "path"}, TypeCase{"self::B", "path"}, TypeCase{"r#type", "path"},
                      TypeCase{"[u8; 4]", "array"}, TypeCase{"[T; N * 2]", "array"}, TypeCase{"[u8]", "slice"},
                      TypeCase{"*const u8", "ptr"}, TypeCase{"*mut [T]", "ptr"}, TypeCase{"&T", "reference"},
                      TypeCase{"&'a mut T", "reference"}, TypeCase{"&&T", "reference"}, TypeCase{"()", "tuple"},
                      TypeCase{"(A,)", "tuple"}, TypeCase{"(A, B)", "tuple"}, TypeCase{"(A, B,)", "tuple"},
                      TypeCase{"(A)", "paren"}, TypeCase{"fn()", "bare_fn"}, TypeCase{"fn(u8) -> u8", "bare_fn"},
                      TypeCase{"for<'a> fn(&'a str) -> &'a str", "bare_fn"},
                      TypeCase{"unsafe extern \"C\" fn(x: i32, ...)", "bare_fn"},
                      TypeCase{"extern fn(_: u8, named: u8,)", "bare_fn"},
                      TypeCase{"unsafe extern \"C\" fn(fmt: *const u8, args: ...) -> i32", "bare_fn"},
                      TypeCase{"impl Iterator<Item = u8> + Send", "impl_trait"},
                      TypeCase{"impl Sized + use<'a, T>", "impl_trait"}, TypeCase{"dyn Trait", "trait_object"},
                      TypeCase{"dyn Fn(A, B) -> R + Send + 'static", "trait_object"},
                      TypeCase{"dyn for<'a> Fn(&'a u8)", "trait_object"},
                      TypeCase{"Trait + Send", "trait_object"}, TypeCase{"'a + Trait", "trait_object"},
                      TypeCase{"(?Sized)", "trait_object"}, TypeCase{"(Trait) + Send", "trait_object"},
                      TypeCase{"_", "infer"}, TypeCase{"!", "never"}, TypeCase{"m!(T)", "macro"},
                      TypeCase{"a::m![T; 2]", "macro"}, TypeCase{"dyn* Trait", "verbatim"},
                      TypeCase{"fn(self)", "bare_fn"}, TypeCase{"impl ~const Trait", "impl_trait"},
                      TypeCase{"impl [const] Trait + const Other", "impl_trait"}));

struct Failure {
  const char* text;
  const char* message;  // "MESSAGE at line:col"
  friend void PrintTo(const Failure& c, std::ostream* os) { *os << c.text; }
};

// Keeps rejected inputs in a suite of their own, since they are checked against an error text
// rather than a kind.
class TypeFailures : public ::testing::TestWithParam<Failure> {};

TEST_P(TypeFailures, ReportTheMessageAtItsToken) {
  Source source(GetParam().text);
  auto ty = test::parse_source(source, parse_type);
  ASSERT_FALSE(ty) << GetParam().text;
  // describe() joins the message and the start of the error's span, so one comparison checks both;
  // where the span ends is not checked.
  EXPECT_EQ(source.describe(ty.error()), GetParam().message) << GetParam().text;
}

// 0:0 is how the call site prints, and it marks input that ran out at the top level. Angle
// brackets form no token group, so `Vec<u8` ends there too. Inside a real group the error points
// at the closing delimiter instead: in `[u8; ]` that is the `]` at 1:6.
INSTANTIATE_TEST_SUITE_P(
    Types, TypeFailures,
    ::testing::Values(
        Failure{"3", "expected one of: `for`, parentheses, `fn`, `unsafe`, `extern`, identifier, `::`, `<`, `dyn`, "
                     "square brackets, `*`, `&`, `!`, `impl`, `_`, lifetime at 1:1"},
        Failure{"", "unexpected end of input, expected one of: `for`, parentheses, `fn`, `unsafe`, `extern`, "
                    "identifier, `::`, `<`, `dyn`, square brackets, `*`, `&`, `!`, `impl`, `_`, lifetime at 0:0"},
        Failure{"Vec<u8", "unexpected end of input, expected `,` at 0:0"},
        Failure{"Vec<u8 u8>", "expected `,` at 1:8"}, Failure{"*u8", "expected `const` or `mut` at 1:2"},
        Failure{"[u8; ]", "unexpected end of input, expected an expression at 1:6"},
        Failure{"<T as Tr>", "unexpected end of input, expected `::` at 0:0"},
        Failure{"dyn 'a", "at least one trait is required for an object type at 1:1"},
        Failure{"impl 'a", "at least one trait must be specified at 1:1"},
        Failure{"for<'a> [u8]", "expected one of: identifier, `fn`, `unsafe`, `extern` at 1:9"},
        Failure{"a::", "unexpected end of input, expected identifier at 0:0"},
        Failure{"a::struct", "expected identifier, found keyword `struct` at 1:4"},
        Failure{"dyn Sized + use<'a>", "`use<...>` precise capturing syntax is not allowed here at 1:13"},
        Failure{"(A B)", "unexpected token, expected `)` at 1:4"}, Failure{"(A, B C)", "expected `,` at 1:7"},
        Failure{"fn(a b)", "expected `,` at 1:6"},
        Failure{"dyn for<'a> ?Sized", "`for<...>` binder not allowed with `?` trait polarity modifier at 1:13"},
        Failure{"dyn const Tr", "`const` is not allowed here at 1:5"}));

// Default-built nodes hold no tokens to take a span from, so span_of has to fall back to the call
// site.
TEST(TypeSpans, AMissingPathReportsTheCallSite) {
  EXPECT_TRUE(span_of(Path()).is_call_site());
  EXPECT_TRUE(span_of(ReturnType()).is_call_site());
  EXPECT_TRUE(span_of(Generics()).is_call_site());
}

TEST(TypeSpans, InnerNodesSpanTheirOwnTokens) {
  Source source("Box<dyn Fn(A) -> R>");
  auto ty = test::parse_source(source, parse_type);
  ASSERT_TRUE(ty);
  // This reference and the ones below point into the tree that `ty` holds, so `ty` must stay alive
  // and unchanged while they are used.
  const auto& args = std::get<AngleBracketedGenericArguments>((*ty)->get<TypePath>()->path.segments[0].arguments);
  EXPECT_EQ(source.range(span_of(args)), "1:4-1:20");
  const TypePtr& inner = *args.args[0].get<TypePtr>();
  EXPECT_EQ(source.range(span_of(*inner)), "1:5-1:19");
  const auto& bound = *inner->get<TypeTraitObject>()->bounds[0].get<TraitBound>();
  EXPECT_EQ(source.range(span_of(bound)), "1:9-1:19");
  const auto& fn_args = std::get<ParenthesizedGenericArguments>(bound.path.segments[0].arguments);
  // The output's span begins at the arrow in column 15, not at `R` in column 18.
  EXPECT_EQ(source.range(span_of(fn_args.output)), "1:15-1:19");
}

TEST(Paths, ExpressionStyleNeedsTheTurbofish) {
  Source source("Vec::<u8>::new");
  auto path = test::parse_source(source, parse_path_expr_style);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->segments.size(), 2u);
  // colon2 holds the `::` written before `<`. It belongs to the arguments and adds no segment,
  // which is why the count above is 2.
  EXPECT_TRUE(std::get<AngleBracketedGenericArguments>(path->segments[0].arguments).colon2.has_value());
  Source plain("a < b");
  // In expression style a bare `<` is a comparison, so the path must end after `a`. parse_source
  // wants the whole input consumed, so the lambda keeps the path and then drains `< b` with
  // parse_rest; without that the leftover tokens would fail the parse.
  auto stops = test::parse_source(plain, [](ParseStream& input) -> ParseResult<Path> {
    auto p = parse_path_expr_style(input);
    input.parse_rest();
    return p;
  });
  ASSERT_TRUE(stops);
  EXPECT_TRUE(stops->is_ident("a"));
}

TEST(Paths, ModStyleTakesNoArguments) {
  Source source("crate::a::b");
  auto path = test::parse_source(source, parse_path_mod_style);
  ASSERT_TRUE(path);
  EXPECT_EQ(to_text(*path), "crate :: a :: b");
  Source trailing("a::");
  auto bad = test::parse_source(trailing, parse_path_mod_style);
  ASSERT_FALSE(bad);
  // parse_type rejects the same text with "expected identifier"; the mod-style parser has wording
  // of its own.
  EXPECT_EQ(trailing.describe(bad.error()), "unexpected end of input, expected path segment after `::` at 0:0");
}

// The trait's path and what follows the `>` are stored as one path, `a::Tr::Out`. Position 2 says
// that the first two segments stood inside the angle brackets, leaving `Out` as the associated
// item.
TEST(Paths, QualifiedSelfPositionCountsTheTraitSegments) {
  Source source("<T as a::Tr>::Out");
  auto ty = test::parse_source(source, parse_type);
  ASSERT_TRUE(ty);
  const TypePath& path = *(*ty)->get<TypePath>();
  ASSERT_TRUE(path.qself);
  EXPECT_EQ(path.qself->position, 2u);
  EXPECT_EQ(to_text(path.path), "a :: Tr :: Out");
}

TEST(Paths, IdentQueries) {
  Path word = Path::from_ident(Ident("skip"));
  EXPECT_TRUE(word.is_ident("skip"));
  EXPECT_FALSE(word.is_ident("other"));
  ASSERT_NE(word.get_ident(), nullptr);
  Source source("::skip");
  auto rooted = test::parse_source(source, parse_path);
  ASSERT_TRUE(rooted);
  // A leading `::` disqualifies a path from being a plain identifier even when it has a single
  // segment, so get_ident returns null here.
  EXPECT_FALSE(rooted->is_ident("skip"));
  EXPECT_EQ(rooted->get_ident(), nullptr);
}

// A type a macro substituted arrives in invisible delimiters; a path may go on after it.
TEST(TypeGroups, InvisibleGroupsAndPathsAfterThem) {
  // Wraps `inner` in a None-delimited group and puts `after` behind it, outside the group.
  // std::get throws if either text fails to lex, so the cases must be valid tokens.
  auto grouped = [](const char* inner, const char* after) {
    auto lexed_inner = std::get<tokens::TokenStream>(tokens::lex_at(inner));
    auto lexed_after = std::get<tokens::TokenStream>(tokens::lex_at(after));
    tokens::TokenStreamBuilder builder;
    builder.open_group(Delimiter::None).extend(lexed_inner).close_group().extend(lexed_after);
    return std::move(builder).build();
  };
  struct Case {
    const char* inner;
    const char* after;
    const char* kind;
    const char* text;
  };
  // The group survives only when nothing follows it. Otherwise its contents merge into the path:
  // `T` and `Vec<u8>` become leading segments, `<u8>` attaches to `Vec`, and `[u8]`, which is no
  // path, becomes a qualified self in angle brackets.
  const Case cases[] = {{"Vec<u8>", "", "group", "/*«*/ Vec < u8 > /*»*/"},
                        {"T", "::Assoc", "path", "T :: Assoc"},
                        {"Vec<u8>", "::Assoc", "path", "Vec < u8 > :: Assoc"},
                        {"[u8]", "::Assoc", "path", "< [u8] > :: Assoc"},
                        {"Vec", "<u8>", "path", "Vec < u8 >"}};
  for (const Case& c : cases) {
    tokens::TokenStream stream = grouped(c.inner, c.after);
    auto ty = parse_all(stream, parse_type);
    // The tokens come from lex_at and sit at the call site, so there is no line and column to
    // show, only the message. A failed ASSERT also leaves the test, skipping the remaining cases.
    ASSERT_TRUE(ty) << c.inner << c.after << ": " << ty.error().message();
    EXPECT_EQ(type_kind_name(**ty), c.kind) << c.inner << c.after;
    EXPECT_EQ(to_text(**ty), c.text);
  }
}

}  // namespace
}  // namespace vornell::syntax
