#include "vornell/syntax/nesting.hpp"

#include <pthread.h>

#include <system_error>

namespace vornell::syntax {

namespace {

// Bytes of native stack per level of nesting (bench_nesting measures them). The parser's
// deepest path, a trait object type `dyn Fn(dyn Fn(..))`, takes 4.9 KiB at -O2, 7.1 KiB at -O1
// (the plug-in's own build) and 11.1 KiB under AddressSanitizer, whose frames are larger; printing,
// usage analysis and releasing a tree take less than 1.2 KiB. The rest is room for other compilers.
#if defined(__SANITIZE_ADDRESS__)
#define VORNELL_SANITIZED_FRAMES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORNELL_SANITIZED_FRAMES 1
#endif
#endif
#ifdef VORNELL_SANITIZED_FRAMES
constexpr std::size_t kStackPerLevel = 16 << 10;
#else
constexpr std::size_t kStackPerLevel = 12 << 10;
#endif

// What the core needs besides the levels: its own frames down to the first one that recurses.
constexpr std::size_t kStackBase = std::size_t{1} << 20;

struct Attributes {
  pthread_attr_t attr;
  Attributes() {
    if (int e = pthread_attr_init(&attr)) throw std::system_error(e, std::generic_category(), "pthread_attr_init");
  }
  ~Attributes() { pthread_attr_destroy(&attr); }
  Attributes(const Attributes&) = delete;
  Attributes& operator=(const Attributes&) = delete;
};

struct Task {
  void (*body)(void*);
  void* context;
};

void* start(void* task) {
  const auto& t = *static_cast<Task*>(task);
  t.body(t.context);
  return nullptr;
}

}  // namespace

std::size_t nesting_stack_size() noexcept { return kStackBase + kStackPerLevel * kMaxNestingDepth; }

void detail::run_on_thread(std::size_t stack_size, void (*body)(void*), void* context) {
  Attributes attributes;
  if (int e = pthread_attr_setstacksize(&attributes.attr, stack_size)) {
    throw std::system_error(e, std::generic_category(), "pthread_attr_setstacksize");
  }
  Task task{body, context};
  pthread_t thread;
  if (int e = pthread_create(&thread, &attributes.attr, start, &task)) {
    throw std::system_error(e, std::generic_category(), "pthread_create");
  }
  pthread_join(thread, nullptr);
}

}  // namespace vornell::syntax
