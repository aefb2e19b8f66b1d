#pragma once

#include <string>
#include <string_view>

#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::tokens::test {

// A compact text of a stream that shows what the printer hides: kinds and spacing.
// `x` ident, `r#x` raw ident, `+` alone punct, `+~` joint punct, `«1u8»` literal, groups with
// their delimiters (`⟦ ⟧` for an invisible one).
inline std::string describe(const TokenStream& stream) {
  std::string out;
  if (stream.empty()) return out;
  const detail::Buffer& buf = *stream.buffer();
  static const char* const kOpen[] = {"(", "{", "[", "⟦"};
  static const char* const kClose[] = {")", "}", "]", "⟧"};
  for (std::uint32_t i = stream.begin_index(); i != stream.end_index(); ++i) {
    const detail::Record& r = buf.records[i];
    if (!out.empty()) out += ' ';
    switch (r.kind) {
      case detail::RecordKind::Ident: out += buf.text_of(r); break;
      case detail::RecordKind::RawIdent: out += "r#" + std::string(buf.text_of(r)); break;
      case detail::RecordKind::Literal: out += "«" + std::string(buf.text_of(r)) + "»"; break;
      case detail::RecordKind::Punct:
        out += r.ch;
        if (r.flag == static_cast<std::uint8_t>(Spacing::Joint)) out += '~';
        break;
      case detail::RecordKind::Open: out += kOpen[r.flag]; break;
      case detail::RecordKind::Close: out += kClose[r.flag]; break;
    }
  }
  return out;
}

// The lex error of `text` as "LINE:COL: MESSAGE", or "ok" when it lexes.
inline std::string lex_error_at(std::string_view text) {
  SourceMap map;
  const auto file = map.add_file("test.rs", std::string(text));
  LexResult r = lex(map, file);
  const LexError* e = std::get_if<LexError>(&r);
  if (e == nullptr) return "ok";
  const auto at = map.start_of(e->span);
  return std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + e->message;
}

}  // namespace vornell::tokens::test
