/*
 * Checks which declared type parameters a Rust type mentions. Each test parses type text, passes
 * it with a Purpose and the shared kDeclared set to the usage functions, and compares the answer
 * by name, or by address where identity matters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "panic.hpp"
#include "support/parse.hpp"
#include "usage/type_params.hpp"
#include "vornell/syntax/ty.hpp"

namespace vornell::usage {
namespace {

syntax::TypePtr type(std::string_view text) {
  return test::parse_text(text, [](syntax::ParseStream& input) { return syntax::parse_type(input); });
}

// Copies the texts into an ordered set, so comparisons don't depend on hash order or on pointers.
std::set<std::string> names(const IdentRefHashSet& found) {
  std::set<std::string> result;
  for (const syntax::Ident* ident : found) result.insert(std::string(ident->text()));
  return result;
}

// The sets of references found by the tests point into this one, so it has to outlive them. `V` is
// left undeclared, which is why that case expects nothing.
const IdentHashSet kDeclared{syntax::Ident("T"), syntax::Ident("U")};

std::set<std::string> used_by(std::string_view ty, Purpose purpose = Purpose::ImplBounds) {
  return names(uses_type_params(type(ty), Options(purpose), kDeclared));
}

TEST(UsesTypeParams, TypesByKind) {
  struct Case {
    const char* type;
    std::set<std::string> used;
  };
  // A parameter counts when it is the first segment of a path without a leading `::`, so
  // `T::Assoc` uses T while `::T` and `a::T` don't. Array lengths and macro arguments add nothing:
  // `[u8; T]` and `m!(T)` both give an empty set.
  const std::vector<Case> cases = {
      {"T", {"T"}},
      {"::T", {}},
      {"a::T", {}},
      {"T::Assoc", {"T"}},
      {"Vec<T>", {"T"}},
      {"Option<Vec<T>>", {"T"}},
      {"T::Assoc<U>", {"T", "U"}},
      {"<T as Trait>::Assoc", {}},
      {"fn(T) -> U", {"T", "U"}},
      {"fn(named: T)", {"T"}},
      {"dyn Fn(T) -> U", {"T", "U"}},
      {"Box<dyn Fn(T) -> U>", {"T", "U"}},
      {"impl Trait<T>", {"T"}},
      {"dyn Iterator<Item = U>", {"U"}},
      {"dyn Trait<Item: Other<T>>", {"T"}},
      {"&'a T", {"T"}},
      {"&'a mut T", {"T"}},
      {"*const T", {"T"}},
      {"[T]", {"T"}},
      {"[T; 3]", {"T"}},
      {"[u8; T]", {}},
      {"(T,)", {"T"}},
      {"(T, U)", {"T", "U"}},
      {"(T)", {"T"}},
      {"_", {}},
      {"!", {}},
      {"m!(T)", {}},
      {"Foo<'a>", {}},
      {"Foo<3>", {}},
      {"HashMap<T, T>", {"T"}},
      {"V", {}},
      {"for<'a> fn(&'a T)", {"T"}},
      {"dyn ?Sized + Send", {}},
      {"Box<dyn Fn() -> T>", {"T"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    try {
      EXPECT_EQ(used_by(c.type), c.used);
    } catch (const std::runtime_error& failure) {
      // A runtime_error fails its own case and the loop goes on to the next type.
      ADD_FAILURE() << failure.what();
    }
  }
}

TEST(UsesTypeParams, QualifiedSelfCountsOnlyWhenAsked) {
  EXPECT_EQ(used_by("<T as Trait>::Assoc"), std::set<std::string>{});
  EXPECT_EQ(used_by("<T as Trait>::Assoc", Purpose::IncludeQself), std::set<std::string>{"T"});
  EXPECT_FALSE(Options(Purpose::ImplBounds).include_type_path_qself());
  EXPECT_TRUE(Options(Purpose::IncludeQself).include_type_path_qself());
}

TEST(UsesTypeParams, AnswersPointIntoTheDeclaredSet) {
  // The parsed type is a temporary that is gone after this statement; the answers stay usable
  // because they refer to kDeclared.
  IdentRefHashSet found = uses_type_params(type("Vec<T>"), Options(), kDeclared);
  ASSERT_EQ(found.size(), 1u);
  // Compares addresses, so an equal identifier stored elsewhere would fail.
  EXPECT_EQ(*found.begin(), &*kDeclared.find(std::string_view("T")));
}

TEST(UsesTypeParams, UnknownBoundKindPanics) {
  try {
    (void)used_by("impl Trait + use<'a, T>");
    FAIL() << "expected a panic";
  } catch (const Panic& panic) {
    EXPECT_TRUE(panic.text().starts_with("Unknown type-parameter bound: ")) << panic.text();
    EXPECT_NE(panic.text().find("use"), std::string::npos) << panic.text();
  }
}

// T occurs in two fields but is reported once, and `String` adds nothing.
TEST(CollectTypeParams, UnionOverTheItems) {
  const std::vector<syntax::TypePtr> fields = {type("T"), type("Vec<T>"), type("String")};
  IdentRefHashSet refs = collect_type_params(fields, Options(), kDeclared);
  EXPECT_EQ(names(refs), std::set<std::string>{"T"});
  IdentHashSet owned = collect_type_params_cloned(fields, Options(), kDeclared);
  EXPECT_EQ(owned.size(), 1u);
  EXPECT_TRUE(owned.contains(std::string_view("T")));

  const syntax::TypePtr u = type("Option<U>");
  // The items may also be pointers to types; here `T` and `Option<U>` together give T and U.
  const std::vector<const syntax::TypePtr*> pointers = {&fields[0], &u};
  EXPECT_EQ(names(collect_type_params(pointers, Options(), kDeclared)), (std::set<std::string>{"T", "U"}));
  EXPECT_TRUE(collect_type_params(std::vector<syntax::TypePtr>{}, Options(), kDeclared).empty());
}

}  // namespace
}  // namespace vornell::usage
