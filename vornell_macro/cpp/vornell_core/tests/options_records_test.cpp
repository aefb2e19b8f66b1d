// The option records on their own: what they hold after reading, what they convert into, and
// the broken-invariant panics that the constructors never let happen.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "ast/nested_meta.hpp"
#include "fdi_support.hpp"
#include "options/core.hpp"
#include "options/from_derive.hpp"
#include "options/shape.hpp"
#include "panic.hpp"
#include "vornell/quote/quote.hpp"
#include "vornell/syntax/print.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::options {
namespace {

using fdi_test::canonical;

// Runs the whole reading of a derive input and returns the options record. ADD_FAILURE alone does
// not stop a test, and there is no FdiOptions to return when reading fails, so the abort ends the
// whole test binary after the errors are recorded. Use it only with sources that must be accepted.
FdiOptions read(const char* source) {
  fdi_test::Parsed parsed = fdi_test::parse(source);
  Result<FdiOptions> options = FdiOptions::new_(*parsed.input);
  if (!options) {
    ADD_FAILURE() << std::move(options).error().to_string();
    std::abort();
  }
  return std::move(options).value();
}

// Stops after the first step, Core::start, so body and attributes are not walked. The result is
// unwrapped without a check, so the source has to be one that start accepts.
Core start(const char* source) {
  fdi_test::Parsed parsed = fdi_test::parse(source);
  return std::move(Core::start(*parsed.input)).value();
}

// Turns the text between the parentheses of an option, such as `unit, named`, into the items that
// the from_list functions take. The text must lex: std::get throws std::bad_variant_access when
// the variant holds a lex error instead.
std::vector<ast::NestedMeta> items(const char* text) {
  auto lexed = tokens::lex_at(text);
  return std::move(ast::NestedMeta::parse_meta_list(std::get<tokens::TokenStream>(lexed))).value();
}

// The index counts the fields that stayed in the body, not those written in the source, since
// receiver fields are taken out. The input must be a struct, because as_struct is dereferenced
// unchecked. The reference points into `options`, which must outlive it.
const InputField& field(const FdiOptions& options, std::size_t index) {
  return options.base.container.data.as_struct()->fields.at(index);
}

// `rename_all` turns max_depth into max-depth, but a field's own `rename` wins over it. A
// container `default` reaches the fields as an Inherit marker rather than as a copy, including the
// skipped field, and a field's own `default` replaces that marker.
TEST(OptionsRecordsTest, FieldsInheritNameAndDefaultFromTheContainer) {
  FdiOptions options = read(
      "#[vornell(rename_all = \"kebab-case\", default)] struct S { "
      "max_depth: u8, #[vornell(rename = \"x\")] min_depth: u8, #[vornell(default = \"f\")] own: u8, "
      "#[vornell(skip)] skipped: u8 }");
  EXPECT_EQ(*field(options, 0).attr_name, "max-depth");
  EXPECT_EQ(*field(options, 1).attr_name, "x");
  EXPECT_TRUE(field(options, 0).default_value->is_inherit());
  EXPECT_TRUE(field(options, 3).default_value->is_inherit());
  ASSERT_TRUE(field(options, 2).default_value->as_explicit());
  EXPECT_EQ(syntax::to_text(field(options, 2).default_value->as_explicit()->path), "f");
}

// With no container default, `skip` supplies a Trait default that carries the span of the `skip`
// value itself. `skip = false` leaves the field without any default, and an explicit `default`
// beside `skip` is kept rather than overwritten.
TEST(OptionsRecordsTest, SkipGivesTheTypesDefaultOnlyWhenTrue) {
  FdiOptions options = read(
      "struct S { #[vornell(skip)] a: u8, #[vornell(skip = false)] b: u8, #[vornell(skip, default = \"f\")] c: u8 }");
  ASSERT_TRUE(field(options, 0).default_value);
  ASSERT_TRUE(field(options, 0).default_value->as_trait());
  EXPECT_EQ(field(options, 0).default_value->as_trait()->span, field(options, 0).skip->span());
  EXPECT_FALSE(field(options, 1).default_value);
  EXPECT_TRUE(field(options, 2).default_value->as_explicit());
}

// A tuple field has no name in the source, so it gets a placeholder identifier at the call site.
// The rename rule still runs over that placeholder, which is why the attribute name comes out in
// capitals.
TEST(OptionsRecordsTest, TupleFieldsAreUnnamed) {
  FdiOptions options = read("#[vornell(rename_all = \"SCREAMING_SNAKE_CASE\")] struct S(u8);");
  EXPECT_EQ(field(options, 0).ident.text(), "__unnamed");
  EXPECT_TRUE(field(options, 0).ident.span().is_call_site());
  EXPECT_EQ(*field(options, 0).attr_name, "__UNNAMED");
}

// Five of the seven fields are receivers and leave the body, so x moves to index 0 and ty to index
// 1. `ty` stays an ordinary field here. The receiver `attrs` still keeps its `with` path, and the
// paths of `forward_attrs` keep their written order.
TEST(OptionsRecordsTest, ReceiversAreTakenByNameAndNotRead) {
  FdiOptions options = read(
      "#[vornell(forward_attrs(a, b::c))] struct S { data: D, #[vornell(with = \"f\")] attrs: A, vis: V, x: u8, "
      "ident: I, generics: G, ty: T }");
  EXPECT_TRUE(options.vis && options.data && options.generics && options.base.ident && options.base.attrs);
  EXPECT_EQ(syntax::to_text(*options.base.attrs->with), "f");
  const auto& fields = options.base.container.data.as_struct()->fields;
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].ident.text(), "x");
  EXPECT_EQ(fields[1].ident.text(), "ty");
  ASSERT_TRUE(options.base.forward_attrs->as_only());
  EXPECT_EQ(options.base.forward_attrs->as_only()->paths.to_strings(), (std::vector<std::string>{"a", "b::c"}));
}

// Repeats of these options are not duplicates: the last one wins, within one attribute and across
// two. `attributes(b)` replaces the list instead of adding to it, and the bare `forward_attrs`
// widens the earlier list to all. Writing `from_ident = false` still leaves from_ident testing
// true and gives the container a Trait default.
TEST(OptionsRecordsTest, LaterOuterOptionsReplaceEarlierOnes) {
  FdiOptions options = read(
      "#[vornell(attributes(a), attributes(b), forward_attrs(a), forward_attrs, supports(struct_named))] "
      "#[vornell(supports(any), from_ident = false, bound = \"T: Clone\")] struct S;");
  EXPECT_EQ(options.base.attr_names.to_strings(), (std::vector<std::string>{"b"}));
  EXPECT_TRUE(options.base.forward_attrs->is_all());
  EXPECT_TRUE(options.supports->any);
  EXPECT_TRUE(options.base.from_ident);
  ASSERT_TRUE(options.base.container.default_value);
  EXPECT_TRUE(options.base.container.default_value->as_trait());
  EXPECT_EQ(options.base.container.bound->size(), 1u);
}

// The explicit default is lost to the later `from_ident`, and the Trait default that takes its
// place is located at that keyword. `#[vornell(` fills columns 1 to 10 and `default = "make", `
// columns 11 to 28, so `from_ident` starts at 29.
TEST(OptionsRecordsTest, DefaultBeforeFromIdentIsReplacedAtTheKeyword) {
  const char* source = "#[vornell(default = \"make\", from_ident)] struct S;";
  FdiOptions options = read(source);
  const auto* trait = options.base.container.default_value->as_trait();
  ASSERT_TRUE(trait);
  // read does not hand out its source map, so the text is parsed again to get one. This relies on
  // equal text giving equal spans in both parses.
  fdi_test::Parsed parsed = fdi_test::parse(source);
  EXPECT_EQ(fdi_test::position(*parsed.map, trait->span), "1:29");
}

// The bare word forwards everything and so is not empty, whereas a list written with no items
// forwards nothing. One path is enough to make a list non-empty.
TEST(OptionsRecordsTest, ForwardFilterEmptiness) {
  EXPECT_FALSE(ForwardAttrsFilter::from_word().is_empty());
  EXPECT_TRUE(std::move(ForwardAttrsFilter::from_list({})).value().is_empty());
  EXPECT_FALSE(std::move(ForwardAttrsFilter::from_list(items("doc"))).value().is_empty());
}

// The rule depends on the kind of body even when no `rename_all` is written: an enum starts with
// snake case, a struct with the default-constructed rule.
TEST(OptionsRecordsTest, EnumsMatchVariantsInSnakeCase) {
  EXPECT_EQ(start("enum E {}").rename_rule, RenameRule(RenameRule::SnakeCase));
  EXPECT_EQ(start("struct S;").rename_rule, RenameRule());
}

// The generator's record is a view over the options: `input` points back at the container, so
// `options` must stay alive as long as `base` is used. `map` turns into a trailing method call,
// `with` into the field's reader path, and field `a`, having no default of its own, falls back to
// Inherit because the container has one.
TEST(OptionsRecordsTest, ConversionIntoTraitImpl) {
  FdiOptions options = read(
      "#[vornell(default = \"make\", allow_unknown_fields = false, map = \"f\")] struct S { "
      "#[vornell(with = \"my::parse\", multiple)] a: String }");
  codegen::TraitImpl base = options.base.container.as_trait_impl();
  EXPECT_EQ(base.ident->text(), "S");
  EXPECT_EQ(base.input, &options.base.container);
  EXPECT_FALSE(base.input->allows_unknown_fields());
  ASSERT_TRUE(base.default_value);
  ASSERT_TRUE(base.default_value->as_explicit());
  EXPECT_EQ(syntax::to_text(*base.default_value->as_explicit()->path), "make");
  ASSERT_TRUE(base.post_transform_call());
  EXPECT_EQ(tokens::to_string(*base.post_transform_call()), ". map (f)");
  const codegen::Field& a = base.data.as_struct()->fields.at(0);
  EXPECT_EQ(a.attr_name, "a");
  EXPECT_EQ(syntax::to_text(a.reader_path), "my :: parse");
  EXPECT_TRUE(a.input->is_multiple());
  EXPECT_TRUE(a.default_value->as_inherit());
}

// Without `with`, the reader is the FromMeta function. Each token of its path carries the span of
// the field's type, so a Rust compiler message about that path points at the type the user wrote.
TEST(OptionsRecordsTest, DefaultReaderPathIsAtTheType) {
  FdiOptions options = read("struct S { a: String }");
  codegen::Field a = field(options, 0).as_codegen_field();
  EXPECT_EQ(syntax::to_text(a.reader_path), ":: vornell :: FromMeta :: from_meta");
  tokens::Span ty = syntax::span_of(*a.input->ty);
  for (const tokens::TokenTree& tree : syntax::to_token_stream(a.reader_path)) EXPECT_EQ(tree.span(), ty);
}

// Each block calls a method on a Core of the wrong kind. The ADD_FAILURE after the call runs only
// if the call returns, and only Panic is caught, so another exception type fails the test too.
// Field and variant are borrowed from separately parsed inputs, because the Core under test has
// none to offer.
TEST(OptionsRecordsTest, BrokenInvariantsPanic) {
  Core unit = start("struct S;");
  fdi_test::Parsed with_field = fdi_test::parse("struct T { a: u8 }");
  const syntax::Field& a = with_field.input->data.as_struct()->fields.fields()[0];
  try {
    (void)unit.parse_field(a);
    ADD_FAILURE() << "no panic";
  } catch (const Panic& panic) {
    EXPECT_EQ(panic.text(), "Core::parse_field should not be called on unit");
  }
  Core enum_core = start("enum E {}");
  try {
    (void)enum_core.parse_field(a);
    ADD_FAILURE() << "no panic";
  } catch (const Panic& panic) {
    EXPECT_EQ(panic.text(), "Core::parse_field should never be called for an enum");
  }
  fdi_test::Parsed with_variant = fdi_test::parse("enum F { V }");
  Core struct_core = start("struct S {}");
  try {
    (void)struct_core.parse_variant(with_variant.input->data.as_enum()->variants[0]);
    ADD_FAILURE() << "no panic";
  } catch (const Panic& panic) {
    EXPECT_EQ(panic.text(), "Core::parse_variant should never be called for a struct");
  }
  // Inherit is assigned by hand: it means taking the default from the container, so the container
  // itself has nothing to inherit from and the conversion must panic.
  struct_core.default_value = DefaultExpression(DefaultExpression::Inherit{});
  try {
    (void)struct_core.as_codegen_default();
    ADD_FAILURE() << "no panic";
  } catch (const Panic& panic) {
    EXPECT_EQ(panic.text(), "DefaultExpression::Inherit is not valid at container level");
  }
}

// The options are started from a struct and only the body comes from a union, so parse_body meets
// the union itself, with no earlier step having seen it.
TEST(OptionsRecordsTest, UnionReachingTheBodyStepPanics) {
  fdi_test::Parsed parsed = fdi_test::parse("union U { a: u8 }");
  FdiOptions options(std::move(OuterFrom::start(*fdi_test::parse("struct S;").input)).value());
  try {
    (void)parse_body(std::move(options), parsed.input->data);
    ADD_FAILURE() << "no panic";
  } catch (const Panic& panic) {
    EXPECT_EQ(panic.text(), "internal error: entered unreachable code");
  }
}

// `items` is the text inside `supports(...)`, and `expected` is the Rust code emitted for it,
// compared after `canonical` so that its spacing need not match the printer's.
struct ShapeCase {
  const char* items;
  const char* expected;
};

// The `supports(...)` of FromVariant: words without a prefix, every problem reported.
TEST(OptionsShapeTest, DataShapeReadsEveryItem) {
  // The shapes come out in a fixed order, not the written one, and repeats collapse: `unit, named,
  // unit` gives Named, Unit. `any` is spelled out as all four shapes, and an empty list is
  // accepted as an empty set.
  const ShapeCase cases[] = {
      {"unit", "::vornell::util::ShapeSet::new(::vornell::export::vec![::vornell::util::Shape::Unit])"},
      {"any", "::vornell::util::ShapeSet::new(::vornell::export::vec![::vornell::util::Shape::Named, "
              "::vornell::util::Shape::Tuple, ::vornell::util::Shape::Newtype, ::vornell::util::Shape::Unit])"},
      {"unit, named, unit", "::vornell::util::ShapeSet::new(::vornell::export::vec![::vornell::util::Shape::Named, "
                            "::vornell::util::Shape::Unit])"},
      {"", "::vornell::util::ShapeSet::new(::vornell::export::vec![])"},
  };
  for (const ShapeCase& c : cases) {
    Result<DataShape> shape = DataShape::from_list(items(c.items));
    ASSERT_TRUE(shape) << c.items;
    EXPECT_EQ(tokens::to_string(quote::to_token_stream(*shape)), canonical(c.expected)) << c.items;
  }
  // A DataShape made by from_list has no prefix to strip, so the prefixed word is simply unknown.
  // The error leaves from_list without a span.
  Result<DataShape> refused = DataShape::from_list(items("struct_named"));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().to_string(), "Unknown literal value `struct_named`");
  EXPECT_FALSE(refused.error().has_span());
  // Reading goes on after a bad item: `newtype` is fine, `bogus` is an unknown word and the string
  // literal is not a word at all, so two errors come back joined in one.
  Result<DataShape> several = DataShape::from_list(items("newtype, bogus, \"x\""));
  ASSERT_FALSE(several);
  EXPECT_EQ(several.error().to_string(),
            "Multiple errors: (Unknown literal value `bogus`, Unexpected meta-item format `non-word`)");
}

// `struct_struct_tuple` loses `struct_` twice and sets `tuple`. For `struct_` alone nothing is
// left after stripping, which is refused, and the message quotes the word as written instead of
// the empty rest.
TEST(OptionsShapeTest, WordsStripTheirPrefixAsOftenAsItStands) {
  DataShape shape("struct_");
  EXPECT_TRUE(shape.set_word("struct_struct_tuple"));
  EXPECT_TRUE(shape.tuple);
  Result<Unit> bare = shape.set_word("struct_");
  ASSERT_FALSE(bare);
  EXPECT_EQ(bare.error().to_string(), "Unknown literal value `struct_`");
}

}  // namespace
}  // namespace vornell::options
