#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "vornell/syntax/print.hpp"
#include "vornell/testing/json.hpp"
#include "vornell/tokens/source_map.hpp"
#include "vornell/tokens/span.hpp"
#include "vornell/tokens/token_tree.hpp"

// What the shared test vectors (testdata/vectors, format in its README) need on the C++ side:
// Rust text lexed into a source map, spans written as "L:C-L:C", compile errors decoded from
// written tokens, and the compact text of tokens.
namespace vornell::test {

// The cases of testdata/vectors/FILE.
std::vector<testing::Json> load_vectors(std::string_view file);

// Fails on any key of `object` not in `known` (keys starting with `_` are comments).
void expect_only_keys(const testing::Json& object, std::initializer_list<std::string_view> known);

// One Rust text as file "case.rs", starting at line 1, column 1.
class Source {
 public:
  explicit Source(std::string text);

  const tokens::TokenStream& tokens() const noexcept { return tokens_; }
  const tokens::SourceMap& map() const noexcept { return map_; }

  // "S-E": from the token that starts at S to the token that ends at E.
  tokens::Span span(std::string_view text) const;
  // "L:C-L:C", or nothing for the call site.
  std::optional<std::string> describe(tokens::Span span) const;

 private:
  tokens::SourceMap map_;
  tokens::TokenStream tokens_;
};

struct Diagnostic {
  std::string message;
  std::optional<std::string> span;

  friend bool operator==(const Diagnostic&, const Diagnostic&) = default;
};
std::ostream& operator<<(std::ostream& out, const Diagnostic& diagnostic);

// The `::core::compile_error!{ "..." }` invocations of `written`, in order; anything else in the
// stream fails the test.
std::vector<Diagnostic> decode_diagnostics(const tokens::TokenStream& written, const Source& source);
std::vector<Diagnostic> expected_diagnostics(const testing::Json& list);

// The texts of the tokens with nothing between them; an invisible group is its contents.
std::string compact_text(const tokens::TokenStream& stream);
template <class Node>
std::string compact(const Node& node) {
  return compact_text(syntax::to_token_stream(node));
}

// A span field of a case: null means the call site.
std::optional<std::string> optional_text(const testing::Json& value);

}  // namespace vornell::test
