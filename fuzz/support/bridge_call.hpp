#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vornell/tokens/token_tree.hpp"

// Calls through the C ABI and the properties every answer must have.
namespace vornell::fuzz {

// One call through the C ABI; the output is copied out and released at once.
struct Answer {
  std::uint32_t status;
  std::string data;

  friend bool operator==(const Answer&, const Answer&) = default;
};

Answer call(std::uint32_t entry, std::string_view input);

// Stops the run with `what` when a property does not hold.
void require(bool holds, const char* what);

// The panics of unsupported forms that a user's declaration may reach; any other panic is a fault.
bool is_named_panic(std::string_view text);

// Whether an output span handle is the call site or one the input carried.
bool is_known_handle(std::uint32_t handle, const std::vector<std::uint32_t>& input_handles);

// Nothing when the buffer does not decode.
std::optional<tokens::TokenStream> decoded(std::string_view wire);

// Checks a token answer: it decodes, names only known span handles, and prints to a text that
// lexes back to the same trees.
void require_valid_tokens(const Answer& answer, const std::vector<std::uint32_t>& input_handles);

}  // namespace vornell::fuzz
