#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace vornell::syntax {

// How deep types, expressions, patterns and groups may nest inside one parse. The compiler grows
// its stack as it goes and reads field types ten thousand levels deep, so the limit sits above
// that; deeper input is a parse error at the offending token instead of a stack overflow.
inline constexpr std::uint32_t kMaxNestingDepth = 16384;
// The message of that error.
inline constexpr std::string_view kNestingMessage = "nesting too deep";

// The native stack one call of the core may use at the nesting limit: the parser, the printer,
// the usage analysis and code generation recurse once per level of a syntax tree, and never
// more deeply than the parser allowed.
std::size_t nesting_stack_size() noexcept;

namespace detail {
// Runs `body(context)` on a new thread with `stack_size` bytes of stack and waits for it to end.
// Throws std::system_error when the thread cannot be made.
void run_on_thread(std::size_t stack_size, void (*body)(void*), void* context);
}  // namespace detail

// Runs `body` on a thread of its own whose stack is `nesting_stack_size()`, and joins it before
// returning its result; what `body` throws is thrown again here. A host calls the core through
// this, since the thread it is called on (the compiler's, a test's) has a stack of its own size.
// Nothing outlives the call.
template <class F>
std::invoke_result_t<F&> with_nesting_stack(F&& body) {
  using Result = std::invoke_result_t<F&>;
  struct Call {
    F& body;
    std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> result{};
    std::exception_ptr error;
  } call{body, {}, {}};
  detail::run_on_thread(
      nesting_stack_size(),
      [](void* context) {
        auto& c = *static_cast<Call*>(context);
        try {
          if constexpr (std::is_void_v<Result>) {
            c.body();
          } else {
            c.result.emplace(c.body());
          }
        } catch (...) {
          c.error = std::current_exception();
        }
      },
      &call);
  if (call.error) std::rethrow_exception(call.error);
  if constexpr (!std::is_void_v<Result>) return std::move(*call.result);
}

}  // namespace vornell::syntax
