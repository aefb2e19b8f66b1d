#pragma once

#include <initializer_list>
#include <string_view>

#include "vornell/quote/to_tokens.hpp"

namespace vornell::quote {

// One `{"name", value}` pair of a quote call: the value bound to the template's `#name`.
// It refers to the value without copying it, so it lives only as long as the call's
// full expression, which is where the braced list of a call puts it.
class Binding {
 public:
  template <ToTokens T>
  Binding(std::string_view name, const T& value) noexcept
      : name_(name), value_(&value), append_(&append_erased<T>) {}

  std::string_view name() const noexcept { return name_; }
  void append_to(TokenStreamBuilder& out) const { append_(value_, out); }

 private:
  template <class T>
  static void append_erased(const void* value, TokenStreamBuilder& out) {
    append(out, *static_cast<const T*>(value));
  }

  std::string_view name_;
  const void* value_;
  void (*append_)(const void*, TokenStreamBuilder&);
};

using Bindings = std::initializer_list<Binding>;

}  // namespace vornell::quote
