// The corpus of real declarations: each one parses as a derive input, prints back to the same
// tokens and gives the facts recorded with it; each recorded attribute parses with its meta form.
// Extra files in the same format are read from VORNELL_DECL_CORPUS and VORNELL_ATTR_CORPUS.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support.hpp"
#include "vornell/testing/files.hpp"
#include "vornell/testing/json.hpp"

namespace vornell::syntax {
namespace {

using testing::Json;

// The first difference found in a record, or nothing.
using Difference = std::optional<std::string>;

// `what` names the place in the record and starts the message. An empty result means equal, which
// lets the checks below return the first difference with `if (auto d = ...) return d`.
Difference differ(const std::string& what, const std::string& actual, const std::string& expected) {
  if (actual == expected) return std::nullopt;
  return what + ": got `" + actual + "`, recorded `" + expected + "`";
}

// Overload for counts: the recorded number is read from the JSON value, so callers cast their
// sizes to a signed 64-bit integer to select it.
Difference differ(const std::string& what, std::int64_t actual, const Json& expected) {
  if (actual == expected.as_int()) return std::nullopt;
  return what + ": got " + std::to_string(actual) + ", recorded " + std::to_string(expected.as_int());
}

// Compares printed node text with a recorded text, both in canonical token form.
template <class Node>
Difference differ_text(const std::string& what, const Node& node, const Json& expected) {
  // The recorded text is put through the token printer's spacing, so `Vec<u8>` in a record equals
  // the spaced form that to_text gives.
  return differ(what, to_text(node), test::canonical(expected.as_string()));
}

std::string style_name(const Fields& fields) {
  switch (fields.style()) {
    case FieldsStyle::Named: return "named";
    case FieldsStyle::Unnamed: return "tuple";
    // Leaves the switch for the shared return, which also gives the function a value on the path
    // after the switch.
    case FieldsStyle::Unit: break;
  }
  return "unit";
}

// `where` is put in front of each message: empty for a struct or union, `variant 2 ` for the third
// variant of an enum.
Difference check_fields(const std::string& where, const Fields& fields, const Json& record) {
  if (auto d = differ(where + "style", style_name(fields), record["style"].as_string())) return d;
  // Counts are compared before the elements, so a missing field is reported as a count and not as
  // a mismatch of whichever field moved up.
  if (auto d = differ(where + "field_count", static_cast<std::int64_t>(fields.size()), record["field_count"])) return d;
  const auto& expected = record["fields"].as_array();
  // The second bound keeps the index inside the recorded array when that array is shorter than its
  // own recorded count.
  for (std::size_t i = 0; i < fields.size() && i < expected.size(); ++i) {
    const Field& field = fields.fields()[i];
    const Json& want = expected[i];
    std::string at = where + "field " + std::to_string(i) + " ";
    // Tuple fields have no name. Both sides use the word `null` for that, so a name on one side
    // only shows up as a difference.
    std::string ident = field.ident ? field.ident->to_string() : "null";
    std::string want_ident = want["ident"].is_null() ? "null" : want["ident"].as_string();
    if (auto d = differ(at + "ident", ident, want_ident)) return d;
    if (auto d = differ_text(at + "vis", field.vis, want["vis"])) return d;
    if (auto d = differ(at + "attrs", static_cast<std::int64_t>(field.attrs.size()), want["attrs"])) return d;
    if (auto d = differ_text(at + "ty", *field.ty, want["ty"])) return d;
    // `field_types` is a second list parallel to `fields`, so the same type is checked against
    // both.
    if (auto d = differ_text(at + "field_types", *field.ty, record["field_types"][i])) return d;
  }
  return std::nullopt;
}

Difference check_variants(const DataEnum& data, const Json& record) {
  if (auto d = differ("variant_count", static_cast<std::int64_t>(data.variants.size()), record["variant_count"])) {
    return d;
  }
  const auto& expected = record["variants"].as_array();
  for (std::size_t i = 0; i < data.variants.size() && i < expected.size(); ++i) {
    const Variant& variant = data.variants[i];
    const Json& want = expected[i];
    std::string at = "variant " + std::to_string(i) + " ";
    if (auto d = differ(at + "ident", variant.ident.to_string(), want["ident"].as_string())) return d;
    if (auto d = differ(at + "attrs", static_cast<std::int64_t>(variant.attrs.size()), want["attrs"])) return d;
    // A variant's record has the same style, count and field keys as a struct's, so the field
    // check is reused with the variant's prefix.
    if (auto d = check_fields(at, variant.fields, want)) return d;
    // The expression alone is compared, without its `=`: `D = 1 << 2` is recorded as `1 << 2`.
    std::string discriminant = variant.discriminant ? to_text(*variant.discriminant->expr) : "null";
    std::string want_discriminant =
        want["discriminant"].is_null() ? "null" : test::canonical(want["discriminant"].as_string());
    if (auto d = differ(at + "discriminant", discriminant, want_discriminant)) return d;
  }
  return std::nullopt;
}

Difference check_generics(const Generics& generics, const Json& record) {
  // Parameters are counted by kind first, then compared one by one in their written order.
  if (auto d = differ("lifetimes", static_cast<std::int64_t>(generics.lifetime_count()), record["lifetimes"])) return d;
  if (auto d = differ("types", static_cast<std::int64_t>(generics.type_count()), record["types"])) return d;
  if (auto d = differ("consts", static_cast<std::int64_t>(generics.const_count()), record["consts"])) return d;
  const auto& params = record["params"].as_array();
  for (std::size_t i = 0; i < generics.params.size() && i < params.size(); ++i) {
    if (auto d = differ_text("param " + std::to_string(i), generics.params[i], params[i])) return d;
  }
  bool has_where = generics.where_clause.has_value();
  if (has_where != record["has_where"].as_bool()) return std::string("has_where differs");
  // With no where clause the count is 0, and the record has to say 0 as well.
  std::int64_t count = has_where ? static_cast<std::int64_t>(generics.where_clause->predicates.size()) : 0;
  if (auto d = differ("where_predicate_count", count, record["where_predicate_count"])) return d;
  const auto& predicates = record["where_predicates"].as_array();
  // `has_where` comes first in the condition because the later part dereferences the optional
  // clause.
  for (std::size_t i = 0; has_where && i < predicates.size() && i < generics.where_clause->predicates.size(); ++i) {
    if (auto d = differ_text("where predicate " + std::to_string(i), generics.where_clause->predicates[i],
                             predicates[i])) {
      return d;
    }
  }
  return std::nullopt;
}

std::string kind_name(const Data& data) {
  if (data.as_struct()) return "struct";
  if (data.as_enum()) return "enum";
  // Reached only when the data is neither a struct nor an enum.
  return "union";
}

Difference check_declaration(const Json& record) {
  test::Source source(record["source"].as_string());
  auto parsed = parse_derive_input(source.tokens);
  if (!parsed) return "parse error: " + source.describe(parsed.error());
  const DeriveInput& input = *parsed;
  // The text is compared before the spans: a text mismatch can show both sides, while the span
  // check below only says that something differs.
  if (auto d = differ("print back", to_text(input), tokens::to_string(source.tokens))) return d;
  if (!tokens::tokens_equal(to_token_stream(input), source.tokens, true)) return std::string("spans differ");
  if (auto d = differ("kind", kind_name(input.data), record["kind"].as_string())) return d;
  if (auto d = differ("ident", input.ident.to_string(), record["ident"].as_string())) return d;
  if (auto d = differ("attrs", static_cast<std::int64_t>(input.attrs.size()), record["attrs"])) return d;
  if (auto d = differ_text("vis", input.vis, record["vis"])) return d;
  if (auto d = check_generics(input.generics, record["generics"])) return d;
  if (const auto* s = input.data.as_struct()) return check_fields("", s->fields, record);
  // The fields of a union are wrapped in Fields so that they go through the same check as those of
  // a struct.
  if (const auto* u = input.data.as_union()) return check_fields("", Fields{u->fields}, record);
  // Structs and unions have returned by now, so the enum pointer is set.
  return check_variants(*input.data.as_enum(), record);
}

// The nested items of a meta list, read by the grammar attribute lists use.
struct NestedItem {
  // Exactly one of the two members is set in each item that parse_nested makes; check_nested
  // relies on this when it dereferences `meta` for an item without a literal.
  std::optional<Meta> meta;
  std::optional<Lit> lit;
};

ParseResult<std::vector<NestedItem>> parse_nested(const tokens::TokenStream& tokens) {
  return parse_all(tokens, [](ParseStream& input) -> ParseResult<std::vector<NestedItem>> {
    std::vector<NestedItem> items;
    while (!input.is_empty()) {
      // `true` and `false` are literals, but in `true = 1` the word is a name. The look at the
      // next token for `=` tells them apart, so a bare `true` stays a literal.
      bool bool_name = (input.peek_keyword("true") || input.peek_keyword("false")) && input.peek_punct('=', 1);
      if (input.peek_lit() && !bool_name) {
        auto lit = parse_lit(input);
        if (!lit) return std::move(lit).error();
        items.push_back({std::nullopt, std::move(*lit)});
      } else if (input.peek_any_ident() || (input.peek_op<PathSep>() && input.peek_any_ident(2))) {
        // A path may start with `::`, which takes up two tokens, so the identifier behind it is
        // looked for at index 2.
        auto meta = parse_meta(input);
        if (!meta) return std::move(meta).error();
        items.push_back({std::move(*meta), std::nullopt});
      } else {
        return input.error("expected identifier or literal");
      }
      // The last item needs no comma. After a trailing one, as in `a, b,`, the loop condition ends
      // the list.
      if (input.is_empty()) break;
      if (auto comma = input.parse_op<Comma>(); !comma) return std::move(comma).error();
    }
    return items;
  });
}

Difference check_lit(const std::string& at, const Lit& lit, const Json& record) {
  // The kind is compared before the text, so a literal that prints alike but was classed
  // differently is still caught.
  if (auto d = differ(at + "lit_kind", std::string(lit_kind_variant(lit.kind())), record["lit_kind"].as_string())) {
    return d;
  }
  return differ_text(at + "lit", lit, record["lit"]);
}

// Declared ahead because the two checks call each other: a list checks its items, and an item such
// as `b(c)` in `a(b(c))` is again a list.
Difference check_meta(const std::string& at, const Meta& meta, const Json& record);

Difference check_nested(const std::string& at, const MetaList& list, const Json& record) {
  auto items = parse_nested(list.tokens);
  if (!items) return at + "nested parse error: " + items.error().message();
  const auto& expected = record["nested"].as_array();
  // The record gives an array and no count, so its size is wrapped in a JSON number to fit the
  // integer overload of differ.
  if (auto d = differ(at + "nested count", static_cast<std::int64_t>(items->size()),
                      Json(Json::Number{static_cast<double>(expected.size()), std::to_string(expected.size())}))) {
    return d;
  }
  // The counts are known to be equal here, so one bound serves both arrays.
  for (std::size_t i = 0; i < items->size(); ++i) {
    std::string item_at = at + "nested " + std::to_string(i) + " ";
    const NestedItem& item = (*items)[i];
    if (item.lit) {
      if (auto d = differ(item_at + "meta", "Lit", expected[i]["meta"].as_string())) return d;
      if (auto d = check_lit(item_at, *item.lit, expected[i])) return d;
    } else if (auto d = check_meta(item_at, *item.meta, expected[i])) {
      return d;
    }
  }
  return std::nullopt;
}

Difference check_meta(const std::string& at, const Meta& meta, const Json& record) {
  std::string form = meta.as_list() ? "List" : meta.as_name_value() ? "NameValue" : "Path";
  if (auto d = differ(at + "meta", form, record["meta"].as_string())) return d;
  if (auto d = differ_text(at + "path", meta.path(), record["path"])) return d;
  if (const auto* list = meta.as_list()) return check_nested(at, *list, record);
  if (const auto* nv = meta.as_name_value()) {
    const Lit* lit = expr_as_lit(*nv->value);
    // Records describe values as literals only, so another expression is reported together with
    // its text.
    if (lit == nullptr) return at + "value is no literal: " + to_text(*nv->value);
    return check_lit(at, *lit, record);
  }
  // A path has nothing beyond the form and the path compared above.
  return std::nullopt;
}

Difference check_attribute(const Json& record) {
  test::Source source(record["attr"].as_string());
  auto attrs = test::parse_source(source, [](ParseStream& input) { return parse_outer_attributes(input); });
  // The word `error` in place of a form marks an attribute that must be rejected.
  bool expect_error = record["meta"].as_string() == "error";
  if (!attrs) {
    // Only the message is compared; the position is not part of this check.
    if (expect_error) return differ("error", attrs.error().message(), record["error"].as_string());
    return "parse error: " + source.describe(attrs.error());
  }
  if (expect_error) return std::string("parsed, but recorded as an error");
  // A record describes one attribute, so zero or several mean that the source was split
  // differently than recorded.
  if (attrs->size() != 1) return "expected one attribute, got " + std::to_string(attrs->size());
  const Attribute& attr = attrs->front();
  if (auto d = differ("print back", to_text(attr), tokens::to_string(source.tokens))) return d;
  return check_meta("", attr.meta, record);
}

// Builds a label such as `some_crate/src/lib.rs:12 Name`. `ident_field` is null for attribute
// records, which then end at the line number.
std::string record_name(const Json& record, const char* ident_field) {
  std::ostringstream name;
  name << record["crate"].as_string() << "/" << record["file"].as_string() << ":" << record["line"].as_int();
  if (ident_field != nullptr) name << " " << record[ident_field].as_string();
  return name.str();
}

// Checks every record of `path`, reports each failure with its identifier and first difference.
template <class Check>
void check_file(const std::filesystem::path& path, const char* ident_field, Check&& check) {
  std::vector<Json> records = testing::read_json_lines(path);
  std::size_t failed = 0;
  for (const Json& record : records) {
    Difference difference;
    // A record with a missing or mistyped value counts as one failure, and the loop goes on to the
    // next record.
    try {
      difference = check(record);
    } catch (const testing::JsonError& e) {
      difference = std::string("bad record: ") + e.what();
    }
    if (!difference) continue;
    // The counter rises for each failure but only the first 20 are printed, so with 50 failures 30
    // appear in the total alone.
    if (++failed <= 20) ADD_FAILURE() << record_name(record, ident_field) << ": " << *difference;
  }
  std::cout << path.filename().string() << ": " << records.size() << " records, " << failed << " failed\n";
  EXPECT_EQ(failed, 0u);
  // Without this an empty corpus file would pass, having checked nothing.
  EXPECT_FALSE(records.empty());
}

TEST(SyntaxCorpus, EveryDeclarationParsesPrintsBackAndMatchesItsRecord) {
  auto path = testing::shared_file("corpus/decls-dev.jsonl");
  // The corpus is optional: where it is not found the test counts as skipped and not as failed.
  if (!path) GTEST_SKIP() << "no shared corpus";
  check_file(*path, "ident", check_declaration);
}

TEST(SyntaxCorpus, EveryAttributeParsesWithItsRecordedMeta) {
  auto path = testing::shared_file("corpus/attrs-dev.jsonl");
  if (!path) GTEST_SKIP() << "no shared corpus";
  check_file(*path, nullptr, check_attribute);
}

TEST(SyntaxCorpus, DeclarationFileFromTheEnvironment) {
  // Lets a larger file be checked without a rebuild; it goes through the same check as the shared
  // corpus.
  auto path = testing::env_path("VORNELL_DECL_CORPUS");
  if (!path) GTEST_SKIP() << "VORNELL_DECL_CORPUS is not set";
  check_file(*path, "ident", check_declaration);
}

TEST(SyntaxCorpus, AttributeFileFromTheEnvironment) {
  auto path = testing::env_path("VORNELL_ATTR_CORPUS");
  if (!path) GTEST_SKIP() << "VORNELL_ATTR_CORPUS is not set";
  check_file(*path, nullptr, check_attribute);
}

}  // namespace
}  // namespace vornell::syntax
