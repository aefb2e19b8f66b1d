#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vornell/tokens/span.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::syntax {

// A parse error: one or more messages, each at its span. Errors combine, so one value can carry
// every problem of a parse; callers that want a single text take the first message.
class Error {
 public:
  struct Message {
    tokens::Span span;
    std::string text;
  };

  Error(tokens::Span span, std::string message);

  // The first message and its span.
  const std::string& message() const noexcept { return messages_.front().text; }
  tokens::Span span() const noexcept { return messages_.front().span; }
  const std::vector<Message>& messages() const noexcept { return messages_; }

  // Appends the messages of `other` after ours.
  void combine(Error other);

  // One `::core::compile_error!{ "..." }` per message, in order: the leading tokens carry the
  // start of the message's span and the braces (with the string inside) its end.
  void to_compile_error(tokens::TokenStreamBuilder& out) const;
  tokens::TokenStream to_compile_error() const;

 private:
  std::vector<Message> messages_;
};

}  // namespace vornell::syntax
