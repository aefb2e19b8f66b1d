#include "codegen/fixed_path.hpp"

#include <string>
#include <variant>

#include "panic.hpp"
#include "vornell/syntax/parse.hpp"
#include "vornell/tokens/lexer.hpp"

namespace vornell::codegen {

syntax::Path fixed_path(std::string_view text, tokens::Span span) {
  auto lexed = tokens::lex_at(text, span);
  if (const auto* stream = std::get_if<tokens::TokenStream>(&lexed)) {
    auto parsed = syntax::parse_all(*stream, [](syntax::ParseStream& input) { return syntax::parse_path(input); });
    if (parsed) return std::move(parsed).value();
  }
  throw Panic("internal error: cannot parse the fixed path `" + std::string(text) + "`");
}

}  // namespace vornell::codegen
