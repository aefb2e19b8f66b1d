#include "error/error.hpp"
#include "panic.hpp"

namespace vornell::error {

namespace {

// A leaf with a span shows its kind's message there; a leaf without one is shown at the call
// site with its whole display text, so that its locations still say where it belongs.
syntax::Error::Message leaf_message(const Error& leaf) {
  if (leaf.has_span()) return {leaf.span(), leaf.kind().to_string()};
  return {tokens::Span::call_site(), leaf.to_string()};
}

}  // namespace

std::vector<syntax::Error::Message> Error::into_messages() && {
  std::vector<syntax::Error::Message> messages;
  if (len() == 1 && (has_span() || !kind_.is<ErrorKind::Multiple>())) {
    messages.push_back(leaf_message(*this));
    return messages;
  }
  IntoIter leaves = std::move(*this).flatten().into_iter();
  if (leaves.remaining() == 0) throw Panic("vornell::Error can never be empty");
  messages.reserve(leaves.remaining());
  for (const Error& leaf : leaves) messages.push_back(leaf_message(leaf));
  return messages;
}

syntax::Error Error::into_parse_error() && {
  std::vector<syntax::Error::Message> messages = std::move(*this).into_messages();
  syntax::Error combined(messages.front().span, std::move(messages.front().text));
  for (std::size_t i = 1; i < messages.size(); ++i) {
    combined.combine(syntax::Error(messages[i].span, std::move(messages[i].text)));
  }
  return combined;
}

// The syntax layer renders each message as `::core::compile_error!{ "..." }`, its leading tokens
// at the start of the message's span and the braces at its end.
tokens::TokenStream Error::write_errors() && { return std::move(*this).into_parse_error().to_compile_error(); }

}  // namespace vornell::error
