/*
 * Checks which span each token of an expansion ends up with. A template is expanded through quote,
 * quote_spanned or the append members, and with_spans renders the result as `text@number`, so one
 * string comparison covers both order and spans. Template tokens read @0 in the plain form and
 * take the given span in the spanned form, while bound values keep their own in both.
 */
#include <gtest/gtest.h>

#include <vector>

#include "quote_test_support.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::quote {
namespace {

using testing::with_spans;
using tokens::Ident;
using tokens::Literal;
using tokens::Span;
using tokens::TokenStream;

// with_spans shows just the first number of a span, so kUser reads @7 and kType @3. They must
// differ from each other and from 0, or a misplaced span would go unnoticed.
constexpr Span kUser{7, 9};
constexpr Span kType{3, 4};

TEST(QuoteSpans, TemplateTokensAtTheCallSiteValuesKeepTheirOwn) {
  static const Template tpl{"#f: (bool, ::vornell::export::Option<#t>)"};
  const TokenStream out = quote(tpl, {{"f", Ident("count", kUser)}, {"t", Ident("u8", kType)}});
  EXPECT_EQ(with_spans(out),
            "count@7 :@0 (@0 bool@0 ,@0 :@0 :@0 vornell@0 :@0 :@0 export@0 :@0 :@0 Option@0 <@0 u8@3 >@0 )@0");
}

TEST(QuoteSpans, SpannedFormPutsEveryTemplateTokenAtTheSpan) {
  // With and without a hole inside the group: both kinds of group take the span.
  static const Template tpl{"#r(__inner) .map_err(|e| e.with_span(&__inner).at(#loc))"};
  // Built with the plain form, so these tokens sit at 0 and must stay there when the outer
  // template is expanded at kType.
  const TokenStream reader{quote(Template("::vornell::FromMeta::from_meta"))};
  const TokenStream out = quote_spanned(kType, tpl, {{"r", reader}, {"loc", Literal::string("n", kUser)}});
  EXPECT_EQ(with_spans(out),
            ":@0 :@0 vornell@0 :@0 :@0 FromMeta@0 :@0 :@0 from_meta@0 (@3 __inner@3 )@3 .@3 map_err@3 (@3 |@3 "
            "e@3 |@3 e@3 .@3 with_span@3 (@3 &@3 __inner@3 )@3 .@3 at@3 (@3 \"n\"@7 )@3 )@3");
}

TEST(QuoteSpans, SpannedFormKeepsKindsAndInterpolatedGroupsKeepTheirSpans) {
  static const Template tpl{"r#type 1u8 \"s\" 'a #g"};
  // Different open and close spans let the output `[@5 x@0 ]@6` show each delimiter separately.
  const tokens::Group group(tokens::Delimiter::Bracket, TokenStream(quote(Template("x"))), Span{5, 5}, Span{6, 6});
  const TokenStream out = quote_spanned(kUser, tpl, {{"g", group}});
  EXPECT_EQ(with_spans(out), "r#type@7 1u8@7 \"s\"@7 '@7 a@7 [@5 x@0 ]@6");
  EXPECT_EQ(tokens::to_string(out), testing::canonical("r#type 1u8 \"s\" 'a [x]"));
}

TEST(QuoteSpans, SpannedGroupsCarryTheSpanOnAllThreeSpans) {
  static const Template tpl{"::vornell::export::Default::default()"};
  const TokenStream out = quote_spanned(kUser, tpl);
  for (const tokens::TokenTree& tree : out) {
    EXPECT_EQ(tree.span(), kUser);
    // The one group here is the trailing `()`.
    if (tree.is_group()) {
      EXPECT_EQ(tree.group().span_open(), kUser);
      EXPECT_EQ(tree.group().span_close(), kUser);
    }
  }
}

TEST(QuoteSpans, SpannedFormAppendsIntoTheCallersBuilder) {
  static const Template tpl{"{ #x }"};
  tokens::TokenStreamBuilder out;
  tpl.append_spanned(out, kUser, {{"x", Ident("a", kType)}});
  // The plain call after the spanned one gives `{@0`, so kUser does not linger in the template or
  // the builder.
  tpl.append(out, {{"x", Ident("b", kType)}});
  EXPECT_EQ(with_spans(std::move(out).build()), "{@7 a@3 }@7 {@0 b@3 }@0");
}

TEST(QuoteSpans, SeparatorsAtTheCallSiteOrAtAGivenSpan) {
  static const Template tpl{"#a #b"};
  const std::vector<Ident> names{Ident("x", kType), Ident("y", kType)};
  // Two names take one separator between them; `::` is two tokens, each at kUser.
  const TokenStream out = quote(tpl, {{"a", separated(names, ",")}, {"b", separated(names, "::", kUser)}});
  EXPECT_EQ(with_spans(out), "x@3 ,@0 y@3 x@3 :@7 :@7 y@3");
}

}  // namespace
}  // namespace vornell::quote
