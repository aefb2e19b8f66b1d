// The code-generation pieces on their own, where a whole FromDeriveInput expansion does not reach
// them: enum bodies, tuple-style lists, located accumulator checks, bounds on bare generics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codegen/error.hpp"
#include "codegen/fixed_path.hpp"
#include "codegen/outer_from_impl.hpp"
#include "codegen/trait_impl.hpp"
#include "codegen/variant_data.hpp"
#include "fdi_support.hpp"
#include "options/core.hpp"
#include "options/parse_data.hpp"
#include "panic.hpp"
#include "vornell/quote/quote.hpp"
#include "vornell/syntax/print.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::codegen {
namespace {

using fdi_test::canonical;

// The order in which the set yields its identifiers is nothing to rely on, so the names are sorted
// before they are compared.
std::vector<std::string> sorted_names(const IdentHashSet& set) {
  std::vector<std::string> names;
  for (const syntax::Ident& ident : set) names.emplace_back(ident.text());
  std::sort(names.begin(), names.end());
  return names;
}

// A Core read with the FromMeta rules of its body: variants become variant records.
options::Core read_core(const syntax::DeriveInput& input) {
  options::Core core = std::move(options::Core::start(input)).value();
  Result<options::Core> body = options::parse_body(std::move(core), input.data);
  if (!body) ADD_FAILURE() << body.error().to_string();
  return std::move(body).value();
}

TEST(CodegenPiecesTest, UsedTypeParamsSkipSkippedFieldsAndVariants) {
  // U occurs only in a skipped field and V only in a skipped variant, so neither counts as used. T
  // is used twice but listed once, and W counts although it stands behind a reference.
  fdi_test::Parsed parsed = fdi_test::parse(
      "enum E<'a, T, U, V, W, const N: usize> { A { t: Vec<T>, #[vornell(skip)] u: U }, #[vornell(skip)] B { v: V }, "
      "C { w: &'a W, t2: T }, D }");
  options::Core core = read_core(*parsed.input);
  TraitImpl base = core.as_trait_impl();
  EXPECT_EQ(sorted_names(base.declared_type_params()), (std::vector<std::string>{"T", "U", "V", "W"}));
  EXPECT_EQ(sorted_names(base.used_type_params()), (std::vector<std::string>{"T", "W"}));
  EXPECT_TRUE(base.local_declarations().empty());
  EXPECT_TRUE(base.require_fields().empty());
  // Pointers to the two member functions let one loop check both; on an enum body, each must panic
  // with the same text.
  for (auto piece : {&TraitImpl::core_loop, &TraitImpl::initializers}) {
    try {
      (void)(base.*piece)();
      ADD_FAILURE() << "no panic";
    } catch (const Panic& panic) {
      EXPECT_EQ(panic.text(), "Core loop on enums isn't supported");
    }
  }
}

// The field uses both `'a` and `N`, yet neither is a type parameter, so the declared and the used
// set are both empty.
TEST(CodegenPiecesTest, OnlyLifetimesAndConstsDeclareNoTypeParams) {
  fdi_test::Parsed parsed = fdi_test::parse("struct S<'a, const N: usize> { a: &'a [u8; N] }");
  options::Core core = read_core(*parsed.input);
  TraitImpl base = core.as_trait_impl();
  EXPECT_TRUE(base.declared_type_params().empty());
  EXPECT_TRUE(base.used_type_params().empty());
}

TEST(CodegenPiecesTest, ImplBoundsGoOnlyToTheNamedTypeParams) {
  fdi_test::Parsed parsed = fdi_test::parse("struct S<'a: 'b, 'b, T: Clone, U, const N: usize = 3> where T: Copy;");
  // `N` and `a` are in the set on purpose: they name a const and a lifetime, which must not take a
  // trait bound even though the name fits. `T` is left out and has to keep its own bound
  // unchanged.
  IdentHashSet bounded{syntax::Ident("U"), syntax::Ident("N"), syntax::Ident("a")};
  syntax::Generics generics = compute_impl_bounds(fixed_path("::vornell::FromMeta"), parsed.input->generics, bounded);
  EXPECT_EQ(syntax::to_text(generics), canonical("<'a: 'b, 'b, T: Clone, U: ::vornell::FromMeta, const N: usize = 3>"));
  // New bounds go into the parameter list, so the where clause stays as written.
  EXPECT_EQ(syntax::to_text(*generics.where_clause), canonical("where T: Copy"));

  fdi_test::Parsed bare = fdi_test::parse("struct S;");
  // Without parameters the same set adds nothing, not even an opening angle bracket.
  syntax::Generics none = compute_impl_bounds(fixed_path("::vornell::FromMeta"), bare.input->generics, bounded);
  EXPECT_TRUE(none.params.empty());
  EXPECT_FALSE(none.lt);
}

TEST(CodegenPiecesTest, FieldsGenRefusesTupleListsWhereItNeedsNames) {
  fdi_test::Parsed parsed = fdi_test::parse("struct S(u8, u16);");
  options::Core core = read_core(*parsed.input);
  TraitImpl base = core.as_trait_impl();
  FieldsGen fields = base.make_field_ctx();
  try {
    (void)fields.declarations();
    ADD_FAILURE() << "no panic";
  } catch (const Panic& panic) {
    // The two refusals have texts of their own, so each call gets its own try block.
    EXPECT_EQ(panic.text(), "FieldsGen doesn't support tuples yet");
  }
  try {
    (void)fields.require_fields();
    ADD_FAILURE() << "no panic";
  } catch (const Panic& panic) {
    EXPECT_EQ(panic.text(), "FieldsGen doesn't support tuples for requirement checks");
  }
  // The core itself reads a tuple list as if it were named.
  EXPECT_EQ(tokens::to_string(fields.initializers()),
            canonical("__unnamed: ::vornell::__private::take(__slot___unnamed), "
                      "__unnamed: ::vornell::__private::take(__slot___unnamed)"));
}

TEST(CodegenPiecesTest, EmptyListLoopReportsEveryItemAsUnknown) {
  // The only field is skipped, which leaves the match with nothing but its catch-all arm.
  fdi_test::Parsed parsed = fdi_test::parse("struct S { #[vornell(skip)] a: u8 }");
  options::Core core = read_core(*parsed.input);
  TraitImpl base = core.as_trait_impl();
  std::string loop = tokens::to_string(base.core_loop());
  // The loop holds more than this match, so the test searches for the part. `canonical` brings the
  // expected text into the spacing of printed tokens, and the whole loop is shown on failure.
  EXPECT_NE(loop.find(canonical("match __name.as_str() { __other => { "
                                "__errors.push(::vornell::Error::unknown_field(__other).with_span(__inner)); } }")),
            std::string::npos)
      << loop;
  // The flag is changed on the record and a new trait impl is made from it, so the second loop
  // does not depend on what `base` holds. The catch-all arm stays, with an empty body, because a
  // Rust match on a string must cover every value.
  core.allow_unknown_fields = true;
  loop = tokens::to_string(core.as_trait_impl().core_loop());
  EXPECT_NE(loop.find(canonical("match __name.as_str() { __other => { } }")), std::string::npos) << loop;
}

TEST(CodegenPiecesTest, AccumulatorCheckWithALocation) {
  EXPECT_EQ(tokens::to_string(quote::to_token_stream(ErrorCheck{})), canonical("__errors.finish()?;"));
  // The location is added before the `?`, since that operator returns from the generated function
  // at once on an error.
  EXPECT_EQ(tokens::to_string(quote::to_token_stream(ErrorCheck::with_location("foo_bar"))),
            canonical("__errors.finish().map_err(|e| e.at(\"foo_bar\"))?;"));
  // The declaration must use the same name, `__errors`, as the checks above and as the push in the
  // generated loop.
  EXPECT_EQ(tokens::to_string(quote::to_token_stream(ErrorDeclaration{})),
            canonical("let mut __errors = ::vornell::Error::accumulator();"));
}

TEST(CodegenPiecesTest, NoContainerTransformGivesNoCall) {
  fdi_test::Parsed parsed = fdi_test::parse("struct S {}");
  options::Core core = read_core(*parsed.input);
  TraitImpl base = core.as_trait_impl();
  // A missing transform gives no call at all, while the missing fallback gives a token list that
  // is empty.
  EXPECT_FALSE(base.post_transform_call());
  EXPECT_TRUE(base.fallback_decl().empty());
}

}  // namespace
}  // namespace vornell::codegen
