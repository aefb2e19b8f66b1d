/*
 * Runs the conversion cases of a JSON vector file against FromMeta. Each case gives the text of a
 * meta item, the name of a target type, and either the expected value or the expected diagnostics.
 * `check_case` picks the C++ type by name and hands `check_conversion` a function that compares a
 * converted value with the JSON. The Source built from the text stays with the case to the end,
 * because spans and diagnostics are turned into readable positions through it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "from_meta.hpp"
#include "support/vectors.hpp"
#include "util/flag.hpp"
#include "util/path_list.hpp"
#include "util/spanned_value.hpp"
#include "vornell/syntax/attr.hpp"
#include "vornell/syntax/parse.hpp"

namespace vornell {
namespace {

// The tokens after the first `=` wrapped in one invisible group, as a macro substitution hands
// a value over.
tokens::TokenStream wrap_value_in_invisible_group(const tokens::TokenStream& stream) {
  tokens::TokenStreamBuilder out;
  tokens::TokenStreamBuilder value;
  bool after_eq = false;
  for (const tokens::TokenTree& tree : stream) {
    // This test comes before the one for `=`, so only the first `=` splits the stream: `x = a = b`
    // gives `x =` outside the group and `a = b` inside it.
    if (after_eq) {
      value.push(tree);
      continue;
    }
    out.push(tree);
    after_eq = tree.is_punct() && tree.punct().as_char() == '=';
  }
  // The group is added even when no `=` was found; it is then empty.
  out.push(tokens::Group(tokens::Delimiter::None, std::move(value).build()));
  return std::move(out).build();
}

// Builds the item of a case. The tokens are changed before parsing, so the parser itself has to
// cope with the invisible group.
syntax::Meta parse_meta_case(const testing::Json& c, const test::Source& source) {
  tokens::TokenStream stream = source.tokens();
  // `find` gives a null pointer for an absent key, so a case without `invisible_group` behaves
  // like one that sets it to false.
  if (const auto* invisible = c.find("invisible_group"); invisible && invisible->as_bool()) {
    stream = wrap_value_in_invisible_group(stream);
  }
  auto meta = syntax::parse_all(stream, [](syntax::ParseStream& input) { return syntax::parse_meta(input); });
  // Text that is no meta item is a mistake in the vector, not a conversion error to compare, so it
  // is thrown instead of being matched with `diagnostics`.
  if (!meta) throw std::runtime_error("meta does not parse: " + meta.error().message());
  return std::move(meta).value();
}

std::vector<std::string> strings(const testing::Json& list) {
  std::vector<std::string> result;
  for (const testing::Json& item : list.as_array()) result.push_back(item.as_string());
  return result;
}

// Gets the converted value, the case's `value` entry and the source that turns spans into text.
template <class T>
using ValueCheck = std::function<void(const T&, const testing::Json&, const test::Source&)>;

template <class T>
void check_conversion(const testing::Json& c, const test::Source& source, const ValueCheck<T>& check_value) {
  Result<T> result = FromMeta<T>::from_meta(parse_meta_case(c, source));
  // The presence of `diagnostics` decides what is expected: with it the conversion must fail and
  // `value` is not read, without it the conversion must succeed.
  if (const auto* diagnostics = c.find("diagnostics")) {
    ASSERT_FALSE(result.is_ok()) << "expected an error";
    // The error is moved out of the result, which must not be read for its error after this.
    EXPECT_EQ(test::decode_diagnostics(std::move(result).error().write_errors(), source),
              test::expected_diagnostics(*diagnostics));
    return;
  }
  // The message is evaluated only when the assertion fails, so `error()` is not called on a
  // successful result.
  ASSERT_TRUE(result.is_ok()) << result.error().to_string();
  check_value(*result, c["value"], source);
}

// Declared as ValueCheck and not as `auto`, because `present` deduces its T from the std::function
// type and could not do so from a bare lambda.
const ValueCheck<bool> kBool = [](const bool& v, const testing::Json& want, const test::Source&) {
  EXPECT_EQ(v, want.as_bool());
};
const ValueCheck<std::string> kString = [](const std::string& v, const testing::Json& want, const test::Source&) {
  EXPECT_EQ(v, want.as_string());
};
const ValueCheck<syntax::Path> kPath = [](const syntax::Path& v, const testing::Json& want, const test::Source&) {
  EXPECT_EQ(test::compact(v), want.as_string());
};

template <class T>
ValueCheck<std::optional<T>> present(ValueCheck<T> inner) {
  // `inner` is captured by copy, since the parameter is gone when the returned function runs. An
  // empty optional ends the check before it is dereferenced.
  return [inner](const std::optional<T>& v, const testing::Json& want, const test::Source& source) {
    ASSERT_TRUE(v.has_value());
    inner(*v, want, source);
  };
}

void check_case(const testing::Json& c) {
  // Names every key a case may have, so a new key in the vectors has to be added here too.
  test::expect_only_keys(c, {"name", "type", "meta", "value", "diagnostics", "invisible_group", "only"});
  // Numbers are read only by the runtime: the core has no option of a number type.
  if (const auto* only = c.find("only"); only && only->as_string() != "cpp") return;
  const test::Source source(c["meta"].as_string());
  const std::string& type = c["type"].as_string();
  // Unit carries no data to compare; that the conversion succeeded is the whole check.
  if (type == "unit") {
    return check_conversion<Unit>(c, source, [](const Unit&, const testing::Json&, const test::Source&) {});
  }
  if (type == "bool") return check_conversion<bool>(c, source, kBool);
  if (type == "string") return check_conversion<std::string>(c, source, kString);
  if (type == "path") return check_conversion<syntax::Path>(c, source, kPath);
  if (type == "option<bool>") return check_conversion<std::optional<bool>>(c, source, present(kBool));
  if (type == "option<string>") return check_conversion<std::optional<std::string>>(c, source, present(kString));
  if (type == "option<path>") return check_conversion<std::optional<syntax::Path>>(c, source, present(kPath));
  if (type == "where_predicates") {
    return check_conversion<std::vector<syntax::WherePredicate>>(
        c, source, [](const std::vector<syntax::WherePredicate>& v, const testing::Json& want, const test::Source&) {
          std::vector<std::string> texts;
          for (const syntax::WherePredicate& predicate : v) texts.push_back(test::compact(predicate));
          // Compared as vectors, so the order and the number of predicates count, not just which
          // ones occur.
          EXPECT_EQ(texts, strings(want));
        });
  }
  if (type == "flag") {
    return check_conversion<util::Flag>(
        c, source, [](const util::Flag& v, const testing::Json& want, const test::Source& s) {
          EXPECT_EQ(v.is_present(), want["present"].as_bool());
          // The place of the flag is part of the expected result, not just whether it is present.
          EXPECT_EQ(s.describe(v.span()), test::optional_text(want["span"]));
        });
  }
  if (type == "path_list") {
    return check_conversion<util::PathList>(
        c, source, [](const util::PathList& v, const testing::Json& want, const test::Source&) {
          EXPECT_EQ(v.to_strings(), strings(want));
        });
  }
  if (type == "spanned<bool>") {
    return check_conversion<util::SpannedValue<bool>>(
        c, source, [](const util::SpannedValue<bool>& v, const testing::Json& want, const test::Source& s) {
          EXPECT_EQ(v.value(), want["value"].as_bool());
          EXPECT_EQ(s.describe(v.span()), test::optional_text(want["span"]));
        });
  }
  // A type name that matches no branch fails the case instead of letting it pass unchecked. A new
  // type in the vectors needs a branch above.
  ADD_FAILURE() << "unknown type " << type;
}

TEST(FromMetaVectors, SharedCases) {
  for (const testing::Json& c : test::load_vectors("from_meta.json")) {
    // Puts the name and text of the case into each failure. An ASSERT inside `check_conversion`
    // returns from that function alone, so the loop goes on with the next case.
    SCOPED_TRACE(c["name"].as_string() + ": " + c["meta"].as_string());
    check_case(c);
  }
}

}  // namespace
}  // namespace vornell
