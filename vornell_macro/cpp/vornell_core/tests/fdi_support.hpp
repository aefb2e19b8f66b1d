#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vornell/syntax/derive.hpp"
#include "vornell/tokens/source_map.hpp"
#include "vornell/tokens/token_tree.hpp"

// Runs a derive on Rust source text as the entry point does, and shows what came out: the
// canonical text of the tokens, the compile errors with their positions, or the panic.
namespace vornell::fdi_test {

struct Diagnostic {
  std::string message;
  // "line:col" of the start of the error's span and just after its end; "call site" for the
  // call site.
  std::string start;
  std::string end;
};

struct Outcome {
  std::shared_ptr<tokens::SourceMap> map;
  tokens::TokenStream tokens;
  std::vector<Diagnostic> diagnostics;
  std::optional<std::string> panic;

  // Canonical token text, spacing as the lexer would see it (a joint punct before a word is
  // alone), so that it compares with expected Rust text.
  std::string text() const;
  // Every token, the ones with a source span followed by `@line:col` of their start.
  std::string text_with_positions() const;
  // "message @ line:col" per diagnostic, one per line.
  std::string diagnostics_text() const;
};

// The derive input of `source`, with the map that gives its spans their places.
struct Parsed {
  std::shared_ptr<tokens::SourceMap> map;
  std::optional<syntax::DeriveInput> input;
};
Parsed parse(std::string_view source);

// The FromDeriveInput derive on `source`.
Outcome derive(std::string_view source);

// Rust text in canonical token text, so that whitespace never matters.
std::string canonical(std::string_view rust);

// "line:col" of where `span` starts, and of the column just after its end.
std::string position(const tokens::SourceMap& map, tokens::Span span);
std::string end_position(const tokens::SourceMap& map, tokens::Span span);

}  // namespace vornell::fdi_test
