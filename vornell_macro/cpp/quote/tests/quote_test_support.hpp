#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::quote::testing {

inline tokens::TokenStream lex_or_die(std::string_view text) {
  tokens::LexResult lexed = tokens::lex_at(text);
  if (const auto* error = std::get_if<tokens::LexError>(&lexed)) {
    ADD_FAILURE() << "fixture does not lex: " << error->message << "\n" << text;
    return {};
  }
  return std::get<tokens::TokenStream>(std::move(lexed));
}

// Expected output is Rust text; both sides go through the printer, so whitespace never matters.
inline std::string canonical(std::string_view rust) { return tokens::to_string(lex_or_die(rust)); }

// Every token with the start handle of its span: `name@3`, groups as `(@1 ... )@2` with their
// open and close spans. Shows in one line where each token of a result came from.
inline std::string with_spans(const tokens::TokenStream& stream) {
  using tokens::detail::RecordKind;
  static constexpr const char* kOpen[] = {"(", "{", "[", "«"};
  static constexpr const char* kClose[] = {")", "}", "]", "»"};
  const tokens::detail::Buffer* buffer = stream.buffer();
  std::string out;
  for (std::uint32_t i = stream.begin_index(); i < stream.end_index(); ++i) {
    const tokens::detail::Record& r = buffer->records[i];
    if (!out.empty()) {
      out += ' ';
    }
    switch (r.kind) {
      case RecordKind::RawIdent:
        out += "r#";
        out += buffer->text_of(r);
        break;
      case RecordKind::Ident:
      case RecordKind::Literal:
        out += buffer->text_of(r);
        break;
      case RecordKind::Punct:
        out += r.ch;
        break;
      case RecordKind::Open:
        out += kOpen[r.flag];
        break;
      case RecordKind::Close:
        out += kClose[r.flag];
        break;
    }
    out += '@' + std::to_string(r.span.start);
  }
  return out;
}

}  // namespace vornell::quote::testing

// The canonical text of a result against the canonical text of the expected Rust.
#define EXPECT_TOKENS(stream, rust) \
  EXPECT_EQ(::vornell::tokens::to_string(stream), ::vornell::quote::testing::canonical(rust))
