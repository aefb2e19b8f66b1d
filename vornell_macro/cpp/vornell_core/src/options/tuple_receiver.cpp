/*
 * Adds one error to the caller's accumulator for a tuple struct over the limit; exactly `most`
 * fields still pass.
 */
#include "options/tuple_receiver.hpp"

namespace vornell::options {

void refuse_tuple_fields(const Core& container, std::size_t most, std::string_view message, Accumulator& errors) {
  const auto* fields = container.data.as_struct();
  if (!fields || !fields->style.is_tuple() || fields->len() <= most) return;
  errors.push(Error::custom(message).with_span(container.ident));
}

}  // namespace vornell::options
