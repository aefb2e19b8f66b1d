/*
 * Builds Error values from the JSON descriptions in the shared test vectors. build_error checks
 * the keys, lets construct pick the constructor, then adds spans and locations; for `multiple`,
 * construct calls build_error again on each child, so children may carry spans and locations of
 * their own. A malformed description throws, which fails the test that loaded it.
 */
#include "support/build_error.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "vornell/syntax/parse.hpp"
#include "vornell/tokens/lexer.hpp"

namespace vornell::test {

namespace {

// The views own no text, so the strings behind `list` must outlive the result.
std::vector<std::string_view> texts(const testing::Json& list) {
  std::vector<std::string_view> result;
  for (const testing::Json& item : list.as_array()) result.push_back(item.as_string());
  return result;
}

// The first key found decides the constructor, so a description should name just one; a second
// would be silently ignored.
Error construct(const testing::Json& spec, const Source& source) {
  if (const auto* v = spec.find("custom")) return Error::custom(v->as_string());
  if (const auto* v = spec.find("duplicate_field")) return Error::duplicate_field(v->as_string());
  if (const auto* v = spec.find("duplicate_field_path")) {
    return Error::duplicate_field_path(parse_path_text(v->as_string()));
  }
  if (const auto* v = spec.find("unknown_field")) return Error::unknown_field(v->as_string());
  if (const auto* v = spec.find("unknown_field_path")) {
    return Error::unknown_field_path(parse_path_text(v->as_string()));
  }
  if (const auto* v = spec.find("unknown_field_path_with_alts")) {
    return Error::unknown_field_path_with_alts(parse_path_text(v->as_string()), texts(spec["alternatives"]));
  }
  if (const auto* v = spec.find("unsupported_format")) return Error::unsupported_format(v->as_string());
  if (const auto* v = spec.find("unexpected_type")) return Error::unexpected_type(v->as_string());
  if (const auto* v = spec.find("unknown_value")) return Error::unknown_value(v->as_string());
  if (const auto* v = spec.find("missing_field")) return Error(ErrorKind::MissingField{v->as_string()});
  if (const auto* v = spec.find("unsupported_shape")) {
    const testing::Json& expected = (*v)["expected"];
    std::optional<std::string> expected_text;
    // A JSON null stands for an error without an expected shape, which is not the same as an empty
    // text.
    if (!expected.is_null()) expected_text = expected.as_string();
    return Error(ErrorKind::UnsupportedShape{(*v)["observed"].as_string(), expected_text});
  }
  if (const auto* v = spec.find("too_few_items")) {
    return Error(ErrorKind::TooFewItems{static_cast<std::size_t>(v->as_int())});
  }
  if (const auto* v = spec.find("too_many_items")) {
    return Error(ErrorKind::TooManyItems{static_cast<std::size_t>(v->as_int())});
  }
  if (const auto* v = spec.find("multiple")) {
    std::vector<Error> children;
    for (const testing::Json& child : v->as_array()) children.push_back(build_error(child, source));
    return Error::multiple(std::move(children));
  }
  throw std::runtime_error("an error spec without a constructor");
}

}  // namespace

// parse_all demands that the whole text is one path, so trailing tokens are an error. Text that
// does not lex throws from std::get instead, without the message built below.
syntax::Path parse_path_text(std::string_view text) {
  auto lexed = tokens::lex_at(text);
  auto parsed = syntax::parse_all(std::get<tokens::TokenStream>(lexed), [](syntax::ParseStream& input) {
    return syntax::parse_path(input);
  });
  if (!parsed) throw std::runtime_error("not a path: " + std::string(text) + ": " + parsed.error().message());
  return std::move(parsed).value();
}

Error build_error(const testing::Json& spec, const Source& source) {
  // Checked before anything is built, so that a misspelt key fails loudly instead of being skipped
  // by the lookups. A new constructor in construct needs its key here too.
  expect_only_keys(spec, {"custom", "duplicate_field", "duplicate_field_path", "unknown_field", "unknown_field_path",
                          "unknown_field_path_with_alts", "alternatives", "unsupported_format", "unexpected_type",
                          "unknown_value", "missing_field", "unsupported_shape", "too_few_items", "too_many_items",
                          "multiple", "spans", "locations"});
  Error error = construct(spec, source);
  if (const auto* spans = spec.find("spans")) {
    // Spans are applied one after another in the listed order, so a case can describe what a
    // second with_span does to an error that already has a span.
    for (const testing::Json& span : spans->as_array()) {
      error = std::move(error).with_span(source.span(span.as_string()));
    }
  }
  if (const auto* locations = spec.find("locations")) {
    std::vector<std::string> path;
    for (const testing::Json& location : locations->as_array()) path.push_back(location.as_string());
    // The locations go in as one path, outermost first. Prepending them one at a time would
    // reverse them: `a`, `b` would end up as `b`, `a`.
    error = std::move(error).prepend_at(std::move(path));
  }
  return error;
}

}  // namespace vornell::test
