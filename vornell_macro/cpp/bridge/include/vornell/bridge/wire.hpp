#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "vornell/tokens/token_tree.hpp"

// The token buffer that crosses the C ABI, one format for both directions. Numbers are
// little-endian 32-bit words.
//
//   header   format version, record count, text size
//   records  16 bytes each: kind, flag, punct character, 0, span start, span end, text length
//   text     the texts of the identifiers and literals, in record order
//
// The flag is a punct's spacing or a group's delimiter. A group is an open record, its contents
// and a close record; the open record carries the group's open span and the close record its
// close span. Span handles index the adapter's table of spans, 0 being the call site.
//
// The top bit of a handle (tokens::Span::kMixedSite) is a flag, not part of the index: an
// output handle N with it set is located at span N and resolves names at the mixed site (0
// with the bit is the mixed site itself). Incoming handles never carry it.
namespace vornell::bridge {

inline constexpr std::uint32_t kWireVersion = 1;
inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kRecordSize = 16;

enum class WireKind : std::uint8_t { Ident = 0, RawIdent = 1, Punct = 2, Literal = 3, Open = 4, Close = 5 };

struct WireError {
  std::string message;
};

using DecodeResult = std::variant<tokens::TokenStream, WireError>;

// A malformed buffer is refused with what is wrong and where; nothing of it is trusted.
DecodeResult decode(std::span<const std::uint8_t> bytes);

std::string encode(const tokens::TokenStream& stream);

}  // namespace vornell::bridge
