// Where the tokens of a FromDeriveInput expansion point: what comes from the input keeps its
// span, what the derive writes stands at the call site unless it is placed at a user's span (a
// field's type, a default, a `with` path), so that rustc reports problems in generated code at
// the user's source.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "fdi_support.hpp"

namespace vornell::fdi_test {
namespace {

// "line:col" of the `occurrence`-th `marker` in a one-line source.
std::string at(std::string_view source, std::string_view marker, int occurrence = 1) {
  std::size_t index = std::string_view::npos;
  for (int i = 0; i < occurrence; ++i) index = source.find(marker, index + 1);
  return "1:" + std::to_string(index + 1);
}

// `text` with `@P` replaced by `@` and the position.
std::string placed(std::string text, const std::string& position) {
  for (std::size_t i = text.find("@P"); i != std::string::npos; i = text.find("@P", i)) {
    text.replace(i, 2, "@" + position);
  }
  return text;
}

class FdiSpansTest : public ::testing::Test {
 protected:
  void expand(const char* source) {
    source_ = source;
    outcome_ = derive(source);
    ASSERT_FALSE(outcome_.panic) << *outcome_.panic;
    ASSERT_TRUE(outcome_.diagnostics.empty()) << outcome_.diagnostics_text();
    text_ = outcome_.text_with_positions();
  }
  void expect_fragment(const std::string& fragment) const {
    EXPECT_NE(text_.find(fragment), std::string::npos) << "missing: " << fragment << "\nin: " << text_;
  }

  std::string source_;
  Outcome outcome_;
  std::string text_;
};

TEST_F(FdiSpansTest, DefaultReaderAndTypeFallbackStandAtTheFieldType) {
  expand("#[vornell(attributes(a))] struct S { name: Vec<u8> }");
  std::string ty = at(source_, "Vec");
  expect_fragment(placed(":@P :@P vornell@P :@P :@P FromMeta@P :@P :@P from_meta@P (@P __inner@P ) .@P map_err@P "
                         "(@P |@P e@P |@P e@P .@P with_span@P (@P &@P __inner@P ) .@P at@P (@P \"name\" ) )",
                         ty));
  expect_fragment("<@" + ty + " Vec@" + ty + " <@" + at(source_, "<u8") + " u8@" + at(source_, "u8") + " >@" +
                  at(source_, ">") + placed(" as@P :@P :@P vornell@P :@P :@P FromMeta@P >@P :@P :@P from_none@P (@P )", ty));
  // The slot, the duplicate check and the record literal stand at the field's own identifier.
  expect_fragment("if ! __slot_name@" + at(source_, "name") + " . 0");
}

TEST_F(FdiSpansTest, WithPathKeepsItsSpansAndPlacesTheReadAroundIt) {
  expand("#[vornell(attributes(a))] struct S { #[vornell(with = my::parse, multiple)] t: Vec<T> }");
  std::string with = at(source_, "my");
  expect_fragment("my@" + with + " :@" + at(source_, "::") + " :@" + at(source_, ":parse") + " parse@" +
                  at(source_, "parse") +
                  placed(" (@P __inner@P ) .@P map_err@P (@P |@P e@P |@P e@P .@P with_span@P (@P &@P __inner@P ) .@P "
                         "at@P (@P &@P :@P :@P vornell@P :@P :@P export@P :@P :@P format@P !@P (@P \"{}[{}]\" ,@P \"t\" ,@P __len@P ) ) )",
                         with));
}

TEST_F(FdiSpansTest, DefaultsStandWhereTheyWereAskedFor) {
  expand("#[vornell(attributes(a))] struct S { #[vornell(default)] a: u8, #[vornell(default = make)] b: u8 }");
  std::string word = at(source_, "default");
  expect_fragment("a@" + at(source_, "a:") +
                  placed(" :@P if@P let@P :@P :@P vornell@P :@P :@P export@P :@P :@P Some@P (@P __val@P ) =@P __slot_a@",
                         word) +
                  at(source_, "a:") +
                  placed(" .@P 1@P {@P __val@P } else@P {@P :@P :@P vornell@P :@P :@P export@P :@P :@P Default@P :@P :@P "
                         "default@P (@P ) } ,",
                         word));
  std::string path = at(source_, "make");
  expect_fragment(placed("else@P {@P make@P (@P ) }", path));
}

TEST_F(FdiSpansTest, ContainerDefaultStandsAtItsWord) {
  expand("#[vornell(attributes(a), default)] struct S { a: u8 }");
  std::string word = at(source_, "default");
  expect_fragment(placed("let __default : Self = :@P :@P vornell@P :@P :@P export@P :@P :@P Default@P :@P :@P default@P "
                         "(@P ) ;",
                         word));
  // An inherited default reads the container's value, named by the field's identifier.
  expect_fragment("else { __default . a@" + at(source_, "a:") + " }");
}

TEST_F(FdiSpansTest, ForwardedAttributesGoThroughTheWithPathAtItsSpan) {
  expand("#[vornell(forward_attrs)] struct S { #[vornell(with = conv)] attrs: A }");
  std::string attrs = at(source_, "attrs:");
  std::string with = at(source_, "conv");
  expect_fragment("__slot_attrs@" + attrs + placed(" = __errors@P .@P handle@P (@P conv@P (@P __fwd_attrs@P ) ) ;", with));
  expect_fragment("attrs@" + attrs + " : __slot_attrs@" + attrs + " . expect (");
}

TEST_F(FdiSpansTest, ReceiversAndTheTypeKeepTheirSpans) {
  expand("#[vornell(map = check)] struct S { vis: V, ident: I, generics: G, data: D }");
  std::string s = at(source_, "S {");
  expect_fragment("impl : : vornell : : FromDeriveInput for S@" + s + " {");
  expect_fragment("Ok ( S@" + s + " { ident@" + at(source_, "ident") +
                  " : : : core : : clone : : Clone : : clone ( & __di . ident ) , generics@" + at(source_, "generics") +
                  " :");
  expect_fragment("vis@" + at(source_, "vis") + " : : : core : : clone : : Clone : : clone ( & __di . vis )");
  expect_fragment("data@" + at(source_, "data") + " : : : vornell");
  // The transform's method is the user's keyword, with its span.
  expect_fragment(") . map@" + at(source_, "map") + " ( check@" + at(source_, "check") + " )");
}

TEST_F(FdiSpansTest, GenericsKeepTheirSpansAndTheAddedBoundIsAtTheCallSite) {
  expand("#[vornell(attributes(a))] struct S<T: Clone> where T: Copy { t: T }");
  expect_fragment("impl <@" + at(source_, "<") + " T@" + at(source_, "T:") + " :@" + at(source_, ": Clone") +
                  " Clone@" + at(source_, "Clone") + " + : : vornell : : FromMeta >@" + at(source_, ">"));
  expect_fragment("where@" + at(source_, "where") + " T@" + at(source_, "T: Copy") + " :@" + at(source_, ": Copy") +
                  " Copy@" + at(source_, "Copy"));
}

// The derive's locals and the fields' slots resolve at the mixed site, out of reach of the
// user's names and of a macro's hygiene, and so does all it writes at the call site; what it
// places at a user's token keeps that token's span as it is, so rustc reports there as before.
TEST_F(FdiSpansTest, LocalsAndCallSiteTokensResolveAtTheMixedSite) {
  expand("#[vornell(attributes(a), forward_attrs)] struct S { #[vornell(default)] a: Vec<u8>, "
         "#[vornell(with = conv)] attrs: A, #[vornell(multiple)] m: M }");
  const tokens::TokenStream& out = outcome_.tokens;
  const tokens::detail::Buffer& buffer = *out.buffer();
  std::vector<std::string> mixed_at_input;
  for (std::uint32_t i = out.begin_index(); i != out.end_index(); ++i) {
    const tokens::detail::Record& r = buffer.records[i];
    EXPECT_FALSE(r.span == tokens::Span::call_site()) << "record " << i;
    if (r.kind != tokens::detail::RecordKind::Ident) continue;
    const std::string text(buffer.text_of(r));
    const bool local = text.starts_with("__") || text == "e";
    EXPECT_EQ(r.span.is_mixed_site(), local || r.span.is_call_site()) << text;
    if (r.span.is_mixed_site() && !r.span.is_call_site()) mixed_at_input.push_back(text);
  }
  EXPECT_EQ(mixed_at_input,
            (std::vector<std::string>{"__slot_a", "__slot_m", "__slot_attrs", "__slot_a", "__slot_a", "__inner", "e",
                                      "e", "__inner", "__slot_m", "__inner", "e", "e", "__inner", "__len", "__slot_m",
                                      "__slot_attrs", "__errors", "__fwd_attrs", "__slot_attrs", "__val", "__slot_a",
                                      "__val", "__slot_m"}));
}

}  // namespace
}  // namespace vornell::fdi_test
