#include "adapter_input.hpp"

#include <variant>

#include "records.hpp"
#include "vornell/bridge/wire.hpp"
#include "vornell/tokens/lexer.hpp"

namespace vornell::fuzz {

namespace {

using tokens::detail::Record;
using tokens::detail::RecordKind;

// The lexer gives each delimiter a handle; the adapter adds one for the whole group, carried by
// the open record as (whole, open) and by the close record as (close, whole).
tokens::TokenStream with_adapter_spans(const tokens::TokenStream& lexed, tokens::SourceMap& map,
                                       tokens::SourceMap::FileId file) {
  if (lexed.empty()) return lexed;
  const tokens::detail::Buffer& buffer = *lexed.buffer();
  tokens::TokenStreamBuilder out(lexed.end_index() - lexed.begin_index());
  std::vector<std::uint32_t> wholes;
  for (std::uint32_t i = lexed.begin_index(); i != lexed.end_index(); ++i) {
    const Record& r = buffer.records[i];
    if (r.kind == RecordKind::Open) {
      wholes.push_back(map.add_handle(file, 0, 0));
      out.open_group(static_cast<tokens::Delimiter>(r.flag), tokens::Span{wholes.back(), r.span.start});
    } else if (r.kind == RecordKind::Close) {
      out.close_group(tokens::Span{r.span.start, wholes.back()});
      wholes.pop_back();
    } else {
      push_leaf(out, buffer, r);
    }
  }
  return std::move(out).build();
}

}  // namespace

std::optional<AdapterInput> adapter_input(std::string_view text) {
  tokens::SourceMap map;
  const auto file = map.add_file("fuzz.rs", std::string(text));
  auto lexed = tokens::lex(map, file);
  const auto* stream = std::get_if<tokens::TokenStream>(&lexed);
  if (stream == nullptr) return std::nullopt;
  const tokens::TokenStream input = with_adapter_spans(*stream, map, file);
  return AdapterInput{bridge::encode(input), handles_of(input)};
}

}  // namespace vornell::fuzz
