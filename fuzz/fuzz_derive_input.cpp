// Any bytes that lex: the derive-input parser returns a node or an error, never crashes. A node
// prints back to the tokens it was parsed from, spans included, and printing it again parses to
// the same node; every nested meta list it holds is parsed too, and the impl split is printed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "vornell/syntax/syntax.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace {

namespace syntax = vornell::syntax;
namespace tokens = vornell::tokens;

void check(bool ok) {
  if (!ok) std::abort();
}

// Parses an attribute list's tokens as comma-separated meta items or literals, the way helper
// attributes are read, to reach the meta and literal parsers with arbitrary tokens.
void parse_list(const tokens::TokenStream& list) {
  auto items = syntax::parse_all(list, [](syntax::ParseStream& input) -> syntax::ParseStatus {
    while (!input.is_empty()) {
      if (input.peek_lit()) {
        auto lit = syntax::parse_lit(input);
        if (!lit) return std::move(lit).error();
        (void)lit->str_value();
        (void)lit->int_digits();
      } else {
        auto meta = syntax::parse_meta(input);
        if (!meta) return std::move(meta).error();
        (void)syntax::debug_text(*meta);
      }
      if (input.is_empty()) break;
      if (auto comma = input.parse_op<syntax::Comma>(); !comma) return std::move(comma).error();
    }
    return syntax::Unit{};
  });
  if (!items) check(!items.error().message().empty());
}

void exercise(const syntax::DeriveInput& input) {
  for (const syntax::Attribute& attr : input.attrs) {
    if (const auto* list = attr.meta.as_list()) parse_list(list->tokens);
    (void)syntax::debug_text(attr);
    (void)syntax::span_of(attr);
  }
  syntax::SplitGenerics split = syntax::split_for_impl(input.generics);
  (void)tokens::to_string(split.impl_generics);
  (void)syntax::span_of(input);
}

void check_one(std::string_view text) {
  auto lexed = tokens::lex_at(text, tokens::Span{1, 2});
  const auto* stream = std::get_if<tokens::TokenStream>(&lexed);
  if (stream == nullptr) return;
  auto parsed = syntax::parse_derive_input(*stream);
  if (!parsed) {
    check(!parsed.error().message().empty());
    (void)parsed.error().to_compile_error();
    return;
  }
  tokens::TokenStream printed = syntax::to_token_stream(*parsed);
  check(tokens::tokens_equal(printed, *stream, true));
  auto again = syntax::parse_derive_input(printed);
  check(again.is_ok());
  check(tokens::tokens_equal(syntax::to_token_stream(*again), printed, true));
  exercise(*parsed);
}

}  // namespace

// On a stack sized for the nesting limit, as the hosts run the core.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  syntax::with_nesting_stack([&] { check_one(text); });
  return 0;
}
