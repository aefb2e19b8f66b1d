/*
 * Tests the containers for the body of a derive input: a field list with its style and span, and a
 * body that is either a struct's fields or an enum's variants. Declarations parsed from Rust text
 * give the empty containers, while the other tests fill them with plain ints and strings, which
 * the templates take as well as real records. Mapping consumes a container and borrowing points
 * into it, so a test that does both borrows first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ast/data.hpp"
#include "ast/fields.hpp"
#include "support/parse.hpp"
#include "vornell/syntax/derive.hpp"

namespace vornell::ast {
namespace {

syntax::DeriveInput parse_input(std::string_view text) {
  return test::parse_text(text, [](syntax::ParseStream& input) { return syntax::parse_derive_input(input); });
}

TEST(Fields, EmptyFromTakesTheStyleOfTheList) {
  struct Case {
    const char* declaration;
    Style style;
  };
  for (const Case& c : {Case{"struct S { a: bool }", Style::Struct}, Case{"struct S(bool);", Style::Tuple},
                        Case{"struct S;", Style::Unit}}) {
    SCOPED_TRACE(c.declaration);
    const syntax::DeriveInput input = parse_input(c.declaration);
    // Only the style is taken over: `struct S { a: bool }` has one field, yet the list starts at
    // length 0 and without a span.
    const Fields<int> fields = Fields<int>::empty_from(input.data.as_struct()->fields);
    EXPECT_EQ(fields.style, c.style);
    EXPECT_EQ(fields.len(), 0u);
    EXPECT_FALSE(fields.span.has_value());
  }
}

// A newtype needs the tuple style and a length of exactly one; the three refused lists have length
// 0, length 2 and the struct style.
TEST(Fields, NewtypeIsOneUnnamedField) {
  EXPECT_TRUE(Fields<int>(Style::Tuple, {1}).is_newtype());
  EXPECT_FALSE(Fields<int>(Style::Tuple, {}).is_newtype());
  EXPECT_FALSE(Fields<int>(Style::Tuple, {1, 2}).is_newtype());
  EXPECT_FALSE(Fields<int>(Style::Struct, {1}).is_newtype());
  EXPECT_TRUE(Fields<int>(Style::Unit, {}).is_unit());
  EXPECT_TRUE(Fields<int>(Style::Struct, {}).is_struct());
}

TEST(Fields, MapAndAsRefKeepStyleSpanAndOrder) {
  Fields<int> fields(Style::Tuple, {1, 2, 3}, tokens::Span{4, 5});
  Fields<const int*> refs = fields.as_ref();
  ASSERT_EQ(refs.len(), 3u);
  // The borrowed list points at the original elements, so the addresses are compared, and this
  // must happen before `map` takes `fields` apart.
  EXPECT_EQ(refs.fields[1], &fields.fields[1]);
  EXPECT_EQ(refs.span, fields.span);
  Fields<std::string> mapped = std::move(fields).map([](int v) { return std::to_string(v * 10); });
  EXPECT_EQ(mapped.style, Style::Tuple);
  EXPECT_EQ(mapped.span, (tokens::Span{4, 5}));
  EXPECT_EQ(mapped.fields, (std::vector<std::string>{"10", "20", "30"}));
}

using TestData = Data<std::string, int>;

TEST(Data, TryEmptyFromClassifiesTheBody) {
  Result<TestData> from_struct = TestData::try_empty_from(parse_input("struct S(u8, u8);").data);
  ASSERT_TRUE(from_struct.is_ok());
  ASSERT_TRUE(from_struct->is_struct());
  EXPECT_EQ(from_struct->as_struct()->style, Style::Tuple);
  // The source has two fields, but the new body keeps just the tuple style and leaves the list to
  // be filled.
  EXPECT_EQ(from_struct->as_struct()->len(), 0u);

  Result<TestData> from_enum = TestData::try_empty_from(parse_input("enum E { A, B }").data);
  ASSERT_TRUE(from_enum.is_ok());
  ASSERT_TRUE(from_enum->is_enum());
  EXPECT_TRUE(from_enum->as_enum()->empty());

  Result<TestData> from_union = TestData::try_empty_from(parse_input("union U { a: u8 }").data);
  ASSERT_FALSE(from_union.is_ok());
  EXPECT_EQ(from_union.error().to_string(), "Unions are not supported");
  // The refusal carries no span, so a caller that wants a position has to add one.
  EXPECT_FALSE(from_union.error().has_span());
}

TEST(Data, MappingTheOtherKindLeavesTheBodyAlone) {
  TestData body = TestData::make_enum({"A", "B"});
  // The function would turn int fields into doubles. The body holds variants instead, which must
  // come through with both names in order.
  auto unchanged = std::move(body).map_struct_fields([](int v) { return v * 2.0; });
  ASSERT_TRUE(unchanged.is_enum());
  EXPECT_EQ(*unchanged.as_enum(), (std::vector<std::string>{"A", "B"}));

  TestData fields = TestData::make_struct(Fields<int>(Style::Struct, {7}));
  // The other way round: the function takes strings, and the field list {7} must stay as it is.
  auto still_struct = std::move(fields).map_enum_variants([](std::string v) { return v.size(); });
  ASSERT_TRUE(still_struct.is_struct());
  EXPECT_EQ(still_struct.as_struct()->fields, std::vector<int>{7});
}

TEST(Data, MapsAndBorrowsTheirOwnKind) {
  TestData variants = TestData::make_enum({"A", "Bc"});
  auto refs = variants.as_ref();
  // Equal addresses show that the borrowed entry is the variant inside `variants` and no copy; the
  // map below then moves the variants away.
  EXPECT_EQ((*refs.as_enum())[1], &(*variants.as_enum())[1]);
  auto sizes = std::move(variants).map_enum_variants([](std::string v) { return v.size(); });
  // The element type changes with the function: "A" and "Bc" become their lengths, 1 and 2.
  EXPECT_EQ(*sizes.as_enum(), (std::vector<std::size_t>{1, 2}));

  TestData fields = TestData::make_struct(Fields<int>(Style::Tuple, {1, 2}));
  auto doubled = std::move(fields).map_struct_fields([](int v) { return v * 2; });
  EXPECT_EQ(doubled.as_struct()->fields, (std::vector<int>{2, 4}));
  // Doubling the values must not touch the style of the list.
  EXPECT_EQ(doubled.as_struct()->style, Style::Tuple);
}

}  // namespace
}  // namespace vornell::ast
