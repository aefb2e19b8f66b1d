#pragma once

#include <exception>
#include <string>
#include <utility>

namespace vornell {

// A panic of the system: an unsupported input or a broken invariant. It carries the exact text
// that the compiler shows for the failed derive. Only the C ABI bridge catches it.
class Panic : public std::exception {
 public:
  explicit Panic(std::string text) : text_(std::move(text)) {}
  const char* what() const noexcept override { return text_.c_str(); }
  const std::string& text() const noexcept { return text_; }

 private:
  std::string text_;
};

}  // namespace vornell
