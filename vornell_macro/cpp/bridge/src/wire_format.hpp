/*
 * Converts words, spacings and delimiters to and from their encoded bytes. Each code function and
 * its reverse must agree on the numbers, and a change to them changes the format for both sides of
 * the ABI.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "vornell/tokens/token_tree.hpp"

// Byte order and the numbering of spacings and delimiters, shared by the encoder and decoder.
namespace vornell::bridge::wire {

inline std::uint32_t read_u32(const std::uint8_t* p) noexcept {
  // The casts come before the shifts because a byte promotes to signed int, where a top byte of
  // 0x80 or more would reach the sign bit.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

inline void write_u32(char* p, std::uint32_t value) noexcept {
  // The lowest byte goes first on any host: 0x80000003 becomes 03 00 00 80.
  for (int i = 0; i < 4; ++i) p[i] = static_cast<char>((value >> (8 * i)) & 0xffu);
}

inline std::uint8_t spacing_code(tokens::Spacing spacing) noexcept {
  return spacing == tokens::Spacing::Joint ? 1 : 0;
}

// Codes come from the input, so an unknown one gives an empty optional that the decoder turns into
// an error.
inline std::optional<tokens::Spacing> spacing_of(std::uint8_t code) noexcept {
  switch (code) {
    case 0: return tokens::Spacing::Alone;
    case 1: return tokens::Spacing::Joint;
    default: return std::nullopt;
  }
}

inline std::uint8_t delimiter_code(tokens::Delimiter delimiter) noexcept {
  switch (delimiter) {
    case tokens::Delimiter::Parenthesis: return 0;
    case tokens::Delimiter::Brace: return 1;
    case tokens::Delimiter::Bracket: return 2;
    case tokens::Delimiter::None: return 3;
  }
  return 3;
}

inline std::optional<tokens::Delimiter> delimiter_of(std::uint8_t code) noexcept {
  switch (code) {
    case 0: return tokens::Delimiter::Parenthesis;
    case 1: return tokens::Delimiter::Brace;
    case 2: return tokens::Delimiter::Bracket;
    case 3: return tokens::Delimiter::None;
    default: return std::nullopt;
  }
}

}  // namespace vornell::bridge::wire
