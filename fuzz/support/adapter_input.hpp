#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornell::fuzz {

// A declaration's text as the adapter hands it to the C ABI: every token with a span handle of
// its own, every group with three (whole, open, close), encoded into the bridge's token buffer.
struct AdapterInput {
  std::string wire;
  // Every span handle the buffer carries, sorted, without repeats.
  std::vector<std::uint32_t> handles;
};

// Nothing when the text does not lex.
std::optional<AdapterInput> adapter_input(std::string_view text);

}  // namespace vornell::fuzz
