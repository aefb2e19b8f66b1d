#include "usage/ident_set.hpp"

#include <gtest/gtest.h>

namespace vornell::usage {
namespace {

TEST(IdentHashSet, HashIsFnv1a64) {
  EXPECT_EQ(fnv1a_64(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(fnv1a_64("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(fnv1a_64("foobar"), 0x85944171f73967e8ULL);
}

TEST(IdentHashSet, IdentifiersAreEqualByTextAlone) {
  IdentHashSet declared;
  declared.insert(syntax::Ident("T", tokens::Span{1, 1}));
  EXPECT_FALSE(declared.insert(syntax::Ident("T", tokens::Span{2, 2})).second);
  EXPECT_TRUE(declared.contains(syntax::Ident("T")));
  EXPECT_TRUE(declared.contains(std::string_view("T")));
  EXPECT_FALSE(declared.contains(syntax::Ident("U")));
}

TEST(IdentRefHashSet, UnionInPlaceAddsEachOnce) {
  IdentHashSet declared{syntax::Ident("T"), syntax::Ident("U")};
  const syntax::Ident* t = &*declared.find(std::string_view("T"));
  const syntax::Ident* u = &*declared.find(std::string_view("U"));
  IdentRefHashSet left{t};
  IdentRefHashSet right{t, u};
  IdentRefHashSet& result = union_in_place(left, right);
  EXPECT_EQ(&result, &left);
  EXPECT_EQ(left.size(), 2u);
  EXPECT_TRUE(left.contains(u));
}

}  // namespace
}  // namespace vornell::usage
