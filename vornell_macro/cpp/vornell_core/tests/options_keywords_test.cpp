// The keyword tables of the option records: every pair of keywords that cannot stand together
// is refused in both orders in which it can be written, at the item written second, and the
// tables themselves are checked for names that lead nowhere.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "fdi_support.hpp"
#include "options/core.hpp"
#include "options/forward_attrs.hpp"
#include "options/input_field.hpp"
#include "options/input_variant.hpp"
#include "options/keyword_table.hpp"
#include "options/outer_from.hpp"

namespace vornell::options {
namespace {

// Where the items stand: on a field, or on the container.
enum class Place { Field, Container };

std::string source_with(Place place, const std::string& items) {
  if (place == Place::Field) return "struct S { #[vornell(" + items + ")] a: u8 }";
  return "#[vornell(" + items + ")] struct S { a: u8 }";
}

struct PairCase {
  Place place;
  // The keywords as the tables name them, in the order written.
  const char* first;
  const char* second;
  // The message, reported at the second item; empty when the two may stand together.
  const char* expected;
};

// An item that turns each keyword on.
std::string item_of(std::string_view keyword) {
  if (keyword == "rename") return "rename = \"x\"";
  if (keyword == "with") return "with = f";
  if (keyword == "map") return "map = f";
  if (keyword == "and_then") return "and_then = g";
  return std::string(keyword);
}

const PairCase kPairCases[] = {
    {Place::Field, "flatten", "multiple", "`flatten` and `multiple` cannot be used together"},
    {Place::Field, "multiple", "flatten", "`flatten` and `multiple` cannot be used together"},
    {Place::Field, "flatten", "rename", "`flatten` and `rename` cannot be used together"},
    {Place::Field, "rename", "flatten", "`flatten` and `rename` cannot be used together"},
    {Place::Field, "flatten", "with", "`flatten` and `with` cannot be used together"},
    {Place::Field, "with", "flatten", "`flatten` and `with` cannot be used together"},
    {Place::Field, "flatten", "skip", "`flatten` and `skip` cannot be used together"},
    {Place::Field, "skip", "flatten", "`flatten` and `skip` cannot be used together"},
    {Place::Field, "map", "and_then", "Options `and_then` and `map` are mutually exclusive"},
    {Place::Field, "and_then", "map", "Options `map` and `and_then` are mutually exclusive"},
    {Place::Container, "map", "and_then", "Options `and_then` and `map` are mutually exclusive"},
    {Place::Container, "and_then", "map", "Options `map` and `and_then` are mutually exclusive"},
};

TEST(OptionsKeywordsTest, ExcludedPairsAreRefusedInBothOrdersAtTheSecondItem) {
  for (const PairCase& c : kPairCases) {
    std::string second = item_of(c.second);
    std::string source = source_with(c.place, item_of(c.first) + ", " + second);
    fdi_test::Outcome outcome = fdi_test::derive(source);
    std::string column = std::to_string(source.find(second) + 1);
    EXPECT_EQ(outcome.diagnostics_text(), std::string(c.expected) + " @ 1:" + column + "\n") << source;
  }
}

// Every pair that a table lists has a case for each order, so a new exclusion comes with its test.
template <class Record>
void expect_every_pair_has_cases(Place place) {
  std::set<std::pair<std::string, std::string>> written;
  for (const PairCase& c : kPairCases) {
    if (c.place == place) written.emplace(c.first, c.second);
  }
  for (const Keyword<Record>& keyword : Record::keywords()) {
    for (std::string_view other : keyword.excludes) {
      EXPECT_TRUE(written.count({std::string(keyword.name), std::string(other)})) << keyword.name << ", " << other;
      EXPECT_TRUE(written.count({std::string(other), std::string(keyword.name)})) << other << ", " << keyword.name;
    }
  }
}

TEST(OptionsKeywordsTest, EveryListedPairHasCasesInBothOrders) {
  expect_every_pair_has_cases<InputField>(Place::Field);
  expect_every_pair_has_cases<Core>(Place::Container);
  for (const Keyword<InputVariant>& keyword : InputVariant::keywords()) EXPECT_TRUE(keyword.excludes.empty());
  for (const Keyword<OuterFrom>& keyword : OuterFrom::keywords()) EXPECT_TRUE(keyword.excludes.empty());
  for (const Keyword<AttrsField>& keyword : AttrsField::keywords()) EXPECT_TRUE(keyword.excludes.empty());
}

struct OrderCase {
  Place place;
  const char* items;
  // "message @ line:col" per problem, in the order reported.
  const char* expected;
};

TEST(OptionsKeywordsTest, ValuesThatAreOffAndRefusalsBeforeReading) {
  const OrderCase cases[] = {
      // A value written `false` is off, in either order.
      {Place::Field, "flatten, skip = false, multiple = false", ""},
      {Place::Field, "skip = false, multiple = false, flatten", ""},
      // Off, then on: the second `skip` is a duplicate, not a conflict.
      {Place::Field, "skip = false, flatten, skip", "Duplicate field `skip` @ 1:45\n"},
      // A refused item's value is not read, so its bad value is not reported.
      {Place::Field, "map = f, and_then = 1", "Options `and_then` and `map` are mutually exclusive @ 1:31\n"},
      {Place::Container, "and_then = g, map = 1", "Options `map` and `and_then` are mutually exclusive @ 1:25\n"},
      // A repeat is refused before the other keyword is looked at.
      {Place::Field, "map = f, map = g", "Duplicate field `map` @ 1:31\n"},
      {Place::Container, "and_then = g, and_then = 1", "Duplicate field `and_then` @ 1:25\n"},
      // A bad value stores nothing, so nothing conflicts with it.
      {Place::Field, "rename = 1, flatten", "Unexpected type `int` @ 1:31\n"},
      {Place::Field, "flatten = true, rename = \"x\"", "Unexpected type `bool` @ 1:32\n"},
  };
  for (const OrderCase& c : cases) {
    std::string source = source_with(c.place, c.items);
    EXPECT_EQ(fdi_test::derive(source).diagnostics_text(), c.expected) << source;
  }
}

// Conflicts collected over one field keep the order in which their items stand: those of the
// `flatten` item in the order of its list, each later item's after them.
TEST(OptionsKeywordsTest, AccumulatedConflictsKeepTheirOrder) {
  const OrderCase cases[] = {
      {Place::Field, "rename = \"x\", skip, flatten, with = f",
       "`flatten` and `rename` cannot be used together @ 1:42\n"
       "`flatten` and `skip` cannot be used together @ 1:42\n"
       "`flatten` and `with` cannot be used together @ 1:51\n"},
      {Place::Field, "flatten, multiple, rename = \"x\"",
       "`flatten` and `multiple` cannot be used together @ 1:31\n"
       "`flatten` and `rename` cannot be used together @ 1:41\n"},
  };
  for (const OrderCase& c : cases) {
    std::string source = source_with(c.place, c.items);
    EXPECT_EQ(fdi_test::derive(source).diagnostics_text(), c.expected) << source;
  }
}

// A record of the facility's own, to show what a table must not do.
struct Toy {
  std::optional<bool> a;
  std::optional<bool> b;
};

constexpr std::string_view kNamesB[] = {"b"};
constexpr std::string_view kNamesA[] = {"a"};
constexpr std::string_view kNamesNowhere[] = {"nowhere"};

constexpr Keyword<Toy> kGood[] = {once<&Toy::a>("a").cannot_stand_beside(kNamesB), once<&Toy::b>("b")};
constexpr Keyword<Toy> kNamedTwice[] = {once<&Toy::a>("a"), once<&Toy::b>("a")};
constexpr Keyword<Toy> kListsNowhere[] = {once<&Toy::a>("a").cannot_stand_beside(kNamesNowhere)};
constexpr Keyword<Toy> kListsItself[] = {once<&Toy::a>("a").mutually_exclusive_with(kNamesA)};
constexpr Keyword<Toy> kListsBothWays[] = {once<&Toy::a>("a").cannot_stand_beside(kNamesB),
                                           once<&Toy::b>("b").cannot_stand_beside(kNamesA)};

static_assert(well_formed<Toy>(kGood));
static_assert(!well_formed<Toy>(kNamedTwice));
static_assert(!well_formed<Toy>(kListsNowhere));
static_assert(!well_formed<Toy>(kListsItself));
static_assert(!well_formed<Toy>(kListsBothWays));

TEST(OptionsKeywordsTest, NamesOfATableAreItsKeywordsInOrder) {
  EXPECT_EQ(keyword_names<Toy>(kGood), (std::vector<std::string_view>{"a", "b"}));
  std::vector<std::string_view> field = keyword_names(InputField::keywords());
  EXPECT_EQ(field, (std::vector<std::string_view>{"rename", "default", "with", "skip", "map", "and_then", "multiple",
                                                  "flatten"}));
}

}  // namespace
}  // namespace vornell::options
