// Any bytes: the lexer returns tokens or an error, never crashes; what it returns prints to a
// text that lexes back to the same tokens and the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vornell/tokens/cursor.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// Walks every tree with a cursor, entering groups, so that the partner links get used.
std::size_t walk(const vornell::tokens::TokenStream& stream) {
  std::size_t trees = 0;
  std::vector<vornell::tokens::Cursor> stack{vornell::tokens::Cursor(stream)};
  while (!stack.empty()) {
    vornell::tokens::Cursor& c = stack.back();
    if (c.at_end()) {
      stack.pop_back();
      continue;
    }
    ++trees;
    if (c.peek_group(vornell::tokens::Delimiter::Parenthesis) || c.peek_group(vornell::tokens::Delimiter::Brace) ||
        c.peek_group(vornell::tokens::Delimiter::Bracket)) {
      vornell::tokens::Cursor inner = c.enter_group();
      c.advance();
      stack.push_back(inner);
    } else {
      c.advance();
    }
  }
  return trees;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  vornell::tokens::SourceMap map;
  const auto file = map.add_file("fuzz.rs", std::string(text));
  auto with_map = vornell::tokens::lex(map, file);
  // A file may start with a byte order mark, which is not part of its source.
  const std::string_view source = text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
  auto at_span = vornell::tokens::lex_at(source);
  check(with_map.index() == at_span.index());
  if (auto* error = std::get_if<vornell::tokens::LexError>(&with_map)) {
    check(!error->message.empty());
    check(map.start_of(error->span).line > 0);
    return 0;
  }
  const auto& stream = std::get<vornell::tokens::TokenStream>(with_map);
  check(vornell::tokens::tokens_equal(stream, std::get<vornell::tokens::TokenStream>(at_span)));
  const std::string printed = vornell::tokens::to_string(stream);
  auto again = vornell::tokens::lex_at(printed);
  check(std::holds_alternative<vornell::tokens::TokenStream>(again));
  const auto& relexed = std::get<vornell::tokens::TokenStream>(again);
  check(vornell::tokens::tokens_equal(stream, relexed));
  check(vornell::tokens::to_string(relexed) == printed);
  walk(stream);
  return 0;
}
