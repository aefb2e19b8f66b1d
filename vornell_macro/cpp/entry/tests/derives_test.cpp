#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "vornell/entry/entry.hpp"
#include "vornell/syntax/derive.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::entry {
namespace {

using Entry = tokens::TokenStream (*)(const tokens::TokenStream&);

const std::vector<std::pair<const char*, Entry>> kParsingEntries = {
    {"FromMeta", derive_from_meta},           {"FromAttributes", derive_from_attributes},
    {"FromDeriveInput", derive_from_input},   {"FromField", derive_field},
    {"FromTypeParam", derive_type_param},     {"FromVariant", derive_variant},
};

tokens::TokenStream lex(std::string_view text) { return std::get<tokens::TokenStream>(tokens::lex_at(text)); }

TEST(DeriveEntries, InputThatIsNoDeclarationGetsOnlyTheParseError) {
  for (const char* input : {"fn f() {}", "struct", "struct S { a: }", "struct S; extra", "#[vornell] enum"}) {
    const tokens::TokenStream tokens = lex(input);
    const std::string expected = tokens::to_string(syntax::parse_derive_input(tokens).error().to_compile_error());
    for (const auto& [name, entry] : kParsingEntries) {
      SCOPED_TRACE(std::string(name) + ": " + input);
      const std::string out = tokens::to_string(entry(tokens));
      EXPECT_EQ(out, expected);
      EXPECT_TRUE(out.starts_with(":: core :: compile_error !")) << out;
    }
  }
}

// An accepted declaration gets the generated implementation and nothing else; a refused one
// gets compile errors and nothing else.
TEST(DeriveEntries, AcceptedDeclarationsGetTheirImplementation) {
  const std::string out = tokens::to_string(derive_from_input(lex("struct S { a: bool }")));
  EXPECT_TRUE(out.starts_with("# [automatically_derived]")) << out;
  EXPECT_NE(out.find("impl :: vornell :: FromDeriveInput for S"), std::string::npos) << out;
  EXPECT_EQ(out.find("compile_error"), std::string::npos) << out;
}

TEST(DeriveEntries, RefusedDeclarationsGetOnlyCompileErrors) {
  const std::string out = tokens::to_string(derive_from_input(lex("union U { a: u8 }")));
  EXPECT_EQ(out, ":: core :: compile_error ! { \"Unions are not supported\" }");
}

TEST(DeriveEntries, SameDeclarationSameAnswer) {
  const tokens::TokenStream tokens = lex("struct S { a: }");
  for (const auto& [name, entry] : kParsingEntries) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(tokens::tokens_equal(entry(tokens), entry(tokens), true));
  }
}

}  // namespace
}  // namespace vornell::entry
