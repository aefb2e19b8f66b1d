#pragma once

#include <exception>
#include <new>
#include <string>
#include <utility>

#include "panic.hpp"
#include "vornell/bridge/bridge.h"

namespace vornell::bridge {

// Hands `bytes` to the caller of the C ABI with the given status; `output` owns them from now on.
void deliver(VornellOutput& output, std::uint32_t status, std::string bytes);

// Reports a panic. If even its text cannot be allocated, the output says so without text.
void deliver_panic(VornellOutput& output, const char* prefix, const std::string& text) noexcept;

// Runs `body`, which returns a token buffer, and fills `output` with that buffer or with the
// text of whatever `body` throws. Nothing escapes: this is where unwinding stops before the C ABI.
template <class Body>
void guarded(VornellOutput& output, Body&& body) noexcept {
  output = VornellOutput{};
  try {
    deliver(output, VORNELL_OUTPUT_TOKENS, std::forward<Body>(body)());
  } catch (const Panic& panic) {
    deliver_panic(output, "", panic.text());
  } catch (const std::exception& error) {
    deliver_panic(output, "vornell internal error: ", error.what());
  } catch (...) {
    deliver_panic(output, "vornell internal error: ", "unknown exception");
  }
}

}  // namespace vornell::bridge
