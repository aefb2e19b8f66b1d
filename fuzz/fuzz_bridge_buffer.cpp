// Any bytes as the C ABI's token buffer. A buffer that does not decode comes back as a panic
// naming what is wrong with it; one that does comes back from the round trip as the same trees,
// spans included, and each derive answers it without crashing, deterministically, with tokens
// that decode and carry only span handles of the input.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "support/bridge_call.hpp"
#include "support/records.hpp"
#include "vornell/bridge/bridge.h"
#include "vornell/bridge/wire.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace fuzz = vornell::fuzz;
namespace tokens = vornell::tokens;

namespace {

void run_derives(std::string_view wire, const std::vector<std::uint32_t>& handles) {
  for (std::uint32_t entry = 0; entry < VORNELL_ENTRY_ROUND_TRIP; ++entry) {
    const fuzz::Answer answer = fuzz::call(entry, wire);
    fuzz::require(answer.status != VORNELL_OUTPUT_OUT_OF_MEMORY, "the call does not run out of memory");
    if (answer.status == VORNELL_OUTPUT_TOKENS) {
      const auto output = fuzz::decoded(answer.data);
      fuzz::require(output.has_value(), "the output decodes");
      for (std::uint32_t handle : fuzz::handles_of(*output)) {
        fuzz::require(fuzz::is_known_handle(handle, handles), "every output span handle is 0 or one of the input's");
      }
    }
    fuzz::require(fuzz::call(entry, wire) == answer, "a second call answers with the same bytes");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view wire(reinterpret_cast<const char*>(data), size);
  auto expected = vornell::bridge::decode({data, size});
  const fuzz::Answer answer = fuzz::call(VORNELL_ENTRY_ROUND_TRIP, wire);
  if (const auto* error = std::get_if<vornell::bridge::WireError>(&expected)) {
    fuzz::require(answer.status == VORNELL_OUTPUT_PANIC, "a malformed buffer answers with a panic");
    fuzz::require(answer.data == "vornell bridge: malformed token buffer: " + error->message,
                  "the panic names what is wrong with the buffer");
    return 0;
  }
  const tokens::TokenStream& input = std::get<tokens::TokenStream>(expected);
  fuzz::require(answer.status == VORNELL_OUTPUT_TOKENS, "a buffer that decodes makes the round trip");
  const auto output = fuzz::decoded(answer.data);
  fuzz::require(output.has_value(), "the round trip's output decodes");
  fuzz::require(tokens::tokens_equal(*output, input, true), "the round trip answers with what it read");
  run_derives(wire, fuzz::handles_of(input));
  return 0;
}
