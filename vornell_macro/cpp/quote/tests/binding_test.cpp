#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "quote_test_support.hpp"
#include "vornell/quote/quote.hpp"

namespace vornell::quote {
namespace {

using testing::canonical;
using testing::lex_or_die;
using tokens::Ident;
using tokens::Literal;
using tokens::TokenStream;

// A node that appends itself through a member.
struct PostfixCall {
  Ident method;
  TokenStream path;
  void to_tokens(TokenStreamBuilder& out) const {
    static const Template tpl{".#method(#path)"};
    tpl.append(out, {{"method", method}, {"path", path}});
  }
};

}  // namespace

namespace fixture {

// A node that appends itself through a free function found by argument-dependent lookup.
struct FieldName {
  std::string text;
};
void to_tokens(const FieldName& name, TokenStreamBuilder& out) { out.push(Literal::string(name.text)); }

}  // namespace fixture

namespace {

TEST(QuoteBindings, NodesWithMemberOrFreeToTokens) {
  static const Template tpl{"::vornell::export::Ok(Self {}) #post; missing_field(#name)"};
  const PostfixCall post{Ident("map"), lex_or_die("my::f")};
  EXPECT_TOKENS(quote(tpl, {{"post", post}, {"name", fixture::FieldName{"count"}}}),
                R"(::vornell::export::Ok(Self {}) .map(my::f); missing_field("count"))");
  EXPECT_TOKENS(to_token_stream(post), ".map(my::f)");
}

TEST(QuoteBindings, OptionalAppendsNothingWhenEmpty) {
  static const Template tpl{"::vornell::export::Ok(Self { }) #post"};
  const std::optional<PostfixCall> none;
  const std::optional<PostfixCall> some{PostfixCall{Ident("and_then"), lex_or_die("g")}};
  const std::optional<Ident> ident{Ident("x")};
  EXPECT_TOKENS(quote(tpl, {{"post", none}}), "::vornell::export::Ok(Self { })");
  EXPECT_TOKENS(quote(tpl, {{"post", some}}), "::vornell::export::Ok(Self { }) .and_then(g)");
  EXPECT_TOKENS(quote(tpl, {{"post", ident}}), "::vornell::export::Ok(Self { }) x");
}

TEST(QuoteBindings, Sequences) {
  static const Template tpl{"[#items]"};
  const std::vector<Literal> names{Literal::string("a"), Literal::string("b"), Literal::string("c")};
  const std::vector<Literal> one{Literal::string("a")};
  const std::vector<Literal> none;
  struct Case {
    const char* what;
    TokenStream out;
    const char* expected;
  };
  const Case cases[] = {
      {"separated", quote(tpl, {{"items", separated(names, ",")}}), R"(["a", "b", "c"])"},
      {"separated, one item", quote(tpl, {{"items", separated(one, ",")}}), R"(["a"])"},
      {"separated, no item", quote(tpl, {{"items", separated(none, ",")}}), "[]"},
      {"multi-char separator", quote(tpl, {{"items", separated(names, "=>")}}), R"(["a" => "b" => "c"])"},
      {"terminated", quote(tpl, {{"items", terminated(names, ";")}}), R"(["a"; "b"; "c";])"},
      {"terminated, no item", quote(tpl, {{"items", terminated(none, ";")}}), "[]"},
      {"repeated", quote(tpl, {{"items", repeated(names)}}), R"(["a" "b" "c"])"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tokens::to_string(c.out), canonical(c.expected)) << c.what;
  }
}

TEST(QuoteBindings, SequencesOfAnyRangeOfAnyBindableItem) {
  static const Template tpl{"T: #bounds"};
  const std::list<TokenStream> bounds{lex_or_die("Clone"), lex_or_die("::vornell::FromMeta")};
  EXPECT_TOKENS(quote(tpl, {{"bounds", separated(bounds, "+")}}), "T: Clone + ::vornell::FromMeta");

  // A temporary range is moved into the sequence and lives for the call.
  EXPECT_TOKENS(quote(tpl, {{"bounds", separated(std::vector<Ident>{Ident("A"), Ident("B")}, "+")}}), "T: A + B");

  const std::vector<std::optional<Ident>> maybe{Ident("a"), std::nullopt, Ident("c")};
  EXPECT_TOKENS(quote(tpl, {{"bounds", repeated(maybe)}}), "T: a c");
}

TEST(QuoteBindings, NestedSequences) {
  static const Template tpl{"#rows"};
  const std::vector<std::vector<Ident>> rows{{Ident("a"), Ident("b")}, {Ident("c")}};
  std::vector<TokenStream> lines;
  for (const auto& row : rows) {
    lines.push_back(to_token_stream(separated(row, ",")));
  }
  EXPECT_TOKENS(quote(tpl, {{"rows", separated(lines, ";")}}), "a, b; c");
}

TEST(QuoteBindings, BindingsMustMatchPlaceholdersOneToOne) {
  static const Template tpl{"#a + #b + #a"};
  const Ident x("x");
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  const Case cases[] = {
      {"missing", [&] { quote(tpl, {{"a", x}}); }, "no binding for the placeholder #b in quote template: #a + #b + #a"},
      {"extra", [&] { quote(tpl, {{"a", x}, {"b", x}, {"c", x}}); },
       "no placeholder for the binding #c in quote template: #a + #b + #a"},
      {"twice", [&] { quote(tpl, {{"a", x}, {"b", x}, {"a", x}}); },
       "two bindings for the placeholder #a in quote template: #a + #b + #a"},
      {"none given", [&] { quote(tpl); }, "no binding for the placeholder #a in quote template: #a + #b + #a"},
      {"spanned form too", [&] { quote_spanned(tokens::Span{1, 1}, tpl, {{"b", x}}); },
       "no binding for the placeholder #a in quote template: #a + #b + #a"},
      {"into a builder", [&] {
         TokenStreamBuilder out;
         tpl.append(out, {{"a", x}, {"b", x}, {"z", x}});
       },
       "no placeholder for the binding #z in quote template: #a + #b + #a"},
  };
  for (const Case& c : cases) {
    try {
      c.call();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const std::logic_error& error) {
      EXPECT_STREQ(error.what(), c.message) << c.what;
    }
  }
  EXPECT_TOKENS(quote(tpl, {{"b", Ident("y")}, {"a", x}}), "x + y + x");
}

TEST(QuoteBindings, MorePlaceholdersThanACallKeepsOnTheStack) {
  static const Template tpl{"#a #b #c #d #e #f #g #h #i #j #k #l #m #n #o #p #q #r #a"};
  const Ident x("x");
  const Ident y("y");
  EXPECT_TOKENS(quote(tpl, {{"a", y}, {"b", x}, {"c", x}, {"d", x}, {"e", x}, {"f", x}, {"g", x}, {"h", x}, {"i", x},
                            {"j", x}, {"k", x}, {"l", x}, {"m", x}, {"n", x}, {"o", x}, {"p", x}, {"q", x}, {"r", y}}),
                "y x x x x x x x x x x x x x x x x y y");
  EXPECT_THROW(quote(tpl, {{"a", x}}), std::logic_error);
}

TEST(QuoteBindings, BadTemplatesAndSeparators) {
  EXPECT_THROW(Template("f(\"unterminated)"), std::logic_error);
  EXPECT_THROW(Template("f(]"), std::logic_error);
  static const Template tpl{"#x"};
  const std::vector<Ident> items{Ident("a"), Ident("b")};
  EXPECT_THROW(quote(tpl, {{"x", separated(items, "a")}}), std::logic_error);
}

}  // namespace
}  // namespace vornell::quote
