/*
 * Fills the C output struct with a heap-allocated string that the caller later releases.
 */
#include "guard.hpp"

namespace vornell::bridge {

void deliver(VornellOutput& output, std::uint32_t status, std::string bytes) {
  auto* owner = new std::string(std::move(bytes));
  // The pointer comes from the heap string, because a short string's characters may live inside
  // the string object itself.
  output.data = reinterpret_cast<const std::uint8_t*>(owner->data());
  output.size = owner->size();
  output.status = status;
  output.owner = owner;
}

void deliver_panic(VornellOutput& output, const char* prefix, const std::string& text) noexcept {
  try {
    deliver(output, VORNELL_OUTPUT_PANIC, prefix + text);
  } catch (...) {
    output = VornellOutput{};
    output.status = VORNELL_OUTPUT_OUT_OF_MEMORY;
  }
}

}  // namespace vornell::bridge
