// Any declaration text, through the C ABI as the adapter sends it, to one of the seven derives
// (picked by the first byte): the answer is tokens or a panic of an unsupported form, never an
// internal error. Tokens decode, carry only span handles of the input, print to a text that lexes
// back to the same trees, and a second call answers with the same bytes.
//
// With VORNELL_FUZZ_WIRE_OUT naming a folder, each input's token buffer is also written there:
// the seeds of the token-buffer target are made this way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "support/adapter_input.hpp"
#include "support/bridge_call.hpp"
#include "vornell/bridge/bridge.h"

namespace fuzz = vornell::fuzz;

namespace {

void save_wire(const std::string& wire) {
  static const char* const folder = std::getenv("VORNELL_FUZZ_WIRE_OUT");
  if (folder == nullptr) return;
  const std::string name = std::to_string(std::hash<std::string>{}(wire));
  std::ofstream(std::string(folder) + "/" + name, std::ios::binary) << wire;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint32_t entry = data[0] % VORNELL_ENTRY_ROUND_TRIP;
  const auto input = fuzz::adapter_input(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (!input) return 0;
  save_wire(input->wire);
  const fuzz::Answer answer = fuzz::call(entry, input->wire);
  fuzz::require(answer.status != VORNELL_OUTPUT_OUT_OF_MEMORY, "the call does not run out of memory");
  if (answer.status == VORNELL_OUTPUT_PANIC) {
    fuzz::require(fuzz::is_named_panic(answer.data), "a panic is one of an unsupported form");
  } else {
    fuzz::require(answer.status == VORNELL_OUTPUT_TOKENS, "the status is tokens or a panic");
    fuzz::require_valid_tokens(answer, input->handles);
  }
  fuzz::require(fuzz::call(entry, input->wire) == answer, "a second call answers with the same bytes");
  return 0;
}
