/*
 * Checks the JSON parser and its typed accessors on small inline texts, both well-formed and
 * malformed, and checks how the shared folder lookup reacts to the environment.
 */
#include <gtest/gtest.h>

#include "vornell/testing/files.hpp"
#include "vornell/testing/json.hpp"

namespace vornell::testing {
namespace {

TEST(Json, reads_every_kind_of_value) {
  Json v = parse_json(R"( {"a": [1, -2.5e3, true, false, null], "b": {"c": "d"}, "e": 12345678901234} )");
  ASSERT_TRUE(v.is_object());
  EXPECT_EQ(v["a"].as_array().size(), 5u);
  EXPECT_EQ(v["a"][0].as_int(), 1);
  EXPECT_DOUBLE_EQ(v["a"][1].as_number(), -2500.0);
  EXPECT_TRUE(v["a"][2].as_bool());
  EXPECT_FALSE(v["a"][3].as_bool());
  EXPECT_TRUE(v["a"][4].is_null());
  EXPECT_EQ(v["b"]["c"].as_string(), "d");
  // Too large for 32 bits, so this fails if the integer is narrowed on the way.
  EXPECT_EQ(v["e"].as_int(), 12345678901234);
  EXPECT_EQ(v.find("missing"), nullptr);
  EXPECT_EQ(v.as_object()[1].first, "b");
}

TEST(Json, decodes_every_string_escape) {
  struct Case {
    const char* json;
    std::string value;
  } cases[] = {
      {R"("\" \\ \/ \b \f \n \r \t")", "\" \\ / \b \f \n \r \t"},
      {R"("\u0041\u00e9\u20AC")", "A\xC3\xA9\xE2\x82\xAC"},
      {R"("\ud83d\udc96")", "\xF0\x9F\x92\x96"},
      {R"("plain é 💖")", "plain \xC3\xA9 \xF0\x9F\x92\x96"},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_json(c.json).as_string(), c.value) << c.json;
}

TEST(Json, rejects_malformed_text) {
  // The two lone surrogates take different paths: the high one lacks a following escape, the low
  // one is refused at once.
  for (const char* bad : {"", "{", "[1,]", R"({"a" 1})", R"("\x")", R"("\ud83d")", R"("\udc96")", "tru", "01x",
                          "1 2", "\"a\nb\""}) {
    EXPECT_THROW(parse_json(bad), JsonError) << bad;
  }
}

TEST(Json, wrong_type_access_throws) {
  Json v = parse_json("[1]");
  EXPECT_THROW(v.as_string(), JsonError);
  // A string key on an array finds no member, so it throws as a missing key does.
  EXPECT_THROW(v["key"], JsonError);
  EXPECT_THROW(v[1], JsonError);
  EXPECT_THROW(parse_json("1.5").as_int(), JsonError);
}

TEST(Files, shared_dir_follows_the_environment) {
  ::setenv("VORNELL_SHARED_DIR", "/nonexistent-folder-for-this-test", 1);
  // Holds even with a valid built-in folder, because the variable takes precedence.
  EXPECT_FALSE(shared_dir().has_value());
  ::unsetenv("VORNELL_SHARED_DIR");
  auto dir = shared_dir();
  // The built-in folder may be absent on this machine, so an empty result is accepted too.
  if (dir) {
    EXPECT_TRUE(std::filesystem::is_directory(*dir));
  }
}

}  // namespace
}  // namespace vornell::testing
