/*
 * Passes a byte buffer through the C ABI and checks what comes back, aborting the process when a
 * property fails. The raw output becomes an Answer, which is decoded into a token stream before
 * its span handles and its printed text are checked. The text check lexes the printed form and
 * compares both streams after reducing them to what text can express.
 */
#include "bridge_call.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <variant>
#include <vector>

#include "records.hpp"
#include "vornell/bridge/bridge.h"
#include "vornell/bridge/wire.hpp"
#include "vornell/tokens/lexer.hpp"
#include "vornell/tokens/printer.hpp"

namespace vornell::fuzz {

namespace {

using tokens::detail::RecordKind;

bool starts_with(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool ends_with(std::string_view text, std::string_view suffix) {
  // The size test must come first: for a shorter text the subtraction would wrap, and substr
  // throws on a start past the end.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool is_group_record(const tokens::detail::Record& r) {
  return r.kind == RecordKind::Open || r.kind == RecordKind::Close;
}

bool is_invisible(const tokens::detail::Record& r) {
  return is_group_record(r) && static_cast<tokens::Delimiter>(r.flag) == tokens::Delimiter::None;
}

// What of a stream its text keeps. An invisible group prints as its contents, so the text lexes
// back without it; and a text tells a joint punct only by a punct right after it, so a punct
// before anything else reads back alone.
tokens::TokenStream as_text_keeps_it(const tokens::TokenStream& stream) {
  if (stream.empty()) return stream;
  const tokens::detail::Buffer& buffer = *stream.buffer();
  std::vector<tokens::detail::Record> visible;
  // Invisible delimiters are dropped in a pass of their own so that the next loop sees the
  // neighbours the text will have. For a + followed by an invisible group holding =, the two
  // puncts become adjacent and the + keeps its spacing.
  for (std::uint32_t i = stream.begin_index(); i != stream.end_index(); ++i) {
    if (!is_invisible(buffer.records[i])) visible.push_back(buffer.records[i]);
  }
  tokens::TokenStreamBuilder out(visible.size());
  for (std::size_t i = 0; i < visible.size(); ++i) {
    tokens::detail::Record r = visible[i];
    if (r.kind == RecordKind::Punct && (i + 1 == visible.size() || visible[i + 1].kind != RecordKind::Punct)) {
      r.flag = static_cast<std::uint8_t>(tokens::Spacing::Alone);
    }
    if (!is_group_record(r)) {
      push_leaf(out, buffer, r);
    } else if (r.kind == RecordKind::Open) {
      out.open_group(static_cast<tokens::Delimiter>(r.flag), r.span);
    } else {
      out.close_group(r.span);
    }
  }
  return std::move(out).build();
}

bool lexes_back(const tokens::TokenStream& stream) {
  auto again = tokens::lex_at(tokens::to_string(stream));
  const auto* relexed = std::get_if<tokens::TokenStream>(&again);
  // Both sides are reduced, because a difference that only one side had lost would still make them
  // unequal.
  return relexed != nullptr && tokens::tokens_equal(as_text_keeps_it(stream), as_text_keeps_it(*relexed));
}

}  // namespace

Answer call(std::uint32_t entry, std::string_view input) {
  VornellOutput output;
  vornell_bridge_run(entry, reinterpret_cast<const std::uint8_t*>(input.data()), input.size(), &output);
  // The copy must come before the free below, and passing the size keeps any zero bytes in the
  // data.
  Answer answer{output.status, std::string(reinterpret_cast<const char*>(output.data), output.size)};
  vornell_bridge_free(&output);
  return answer;
}

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property failed: %s\n", what);
  std::abort();
}

bool is_named_panic(std::string_view text) {
  static constexpr std::array<std::string_view, 3> exact = {
      "Core loop on enums isn't supported",
      "Match arms aren't supported for tuple variants yet",
      "Multi-field tuples are not supported",
  };
  // These messages must match in full; the forms below carry variable text, so only their fixed
  // parts are compared.
  if (std::find(exact.begin(), exact.end(), text) != exact.end()) return true;
  if (starts_with(text, "Wasn't able to parse: `") && ends_with(text, "`")) return true;
  // A bound that is neither a trait nor a lifetime, shown with its debug text.
  return starts_with(text, "Unknown type-parameter bound: ");
}

bool is_known_handle(std::uint32_t handle, const std::vector<std::uint32_t>& input_handles) {
  // The binary search needs input_handles in ascending order; in an unsorted list it could miss a
  // handle that is present and fail a valid answer.
  return handle == 0 || std::binary_search(input_handles.begin(), input_handles.end(), handle);
}

std::optional<tokens::TokenStream> decoded(std::string_view wire) {
  auto result = bridge::decode({reinterpret_cast<const std::uint8_t*>(wire.data()), wire.size()});
  auto* stream = std::get_if<tokens::TokenStream>(&result);
  if (stream == nullptr) return std::nullopt;
  return std::move(*stream);
}

void require_valid_tokens(const Answer& answer, const std::vector<std::uint32_t>& input_handles) {
  const auto output = decoded(answer.data);
  // A failed require does not return, so output holds a stream from here on.
  require(output.has_value(), "the output decodes");
  for (std::uint32_t handle : handles_of(*output)) {
    require(is_known_handle(handle, input_handles), "every output span handle is 0 or one of the input's");
  }
  require(lexes_back(*output), "the output prints to a text that lexes back to the same trees");
}

}  // namespace vornell::fuzz
