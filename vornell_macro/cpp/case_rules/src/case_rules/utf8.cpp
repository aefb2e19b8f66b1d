#include "case_rules/utf8.hpp"

#include "vornell/tokens/utf8.hpp"

namespace vornell::case_rules::detail {

namespace {

constexpr char32_t kNotAChar = 0xFFFFFFFF;

}  // namespace

Utf8Char decode_utf8(std::string_view text, std::size_t at) noexcept {
  const tokens::utf8::Decoded decoded = tokens::utf8::decode_utf8(text, at);
  if (decoded.length == 0) return {kNotAChar, 1};
  return {decoded.code_point, decoded.length};
}

}  // namespace vornell::case_rules::detail
