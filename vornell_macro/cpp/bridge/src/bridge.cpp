#include <iterator>
#include <span>
#include <string>
#include <variant>

#include "guard.hpp"
#include "vornell/bridge/bridge.h"
#include "vornell/bridge/wire.hpp"
#include "vornell/entry/entry.hpp"
#include "vornell/syntax/nesting.hpp"

namespace vornell::bridge {

static_assert(VORNELL_SPAN_MIXED_SITE == tokens::Span::kMixedSite, "the C header and the tokens agree on the flag");

namespace {

using EntryPoint = tokens::TokenStream (*)(const tokens::TokenStream&);

tokens::TokenStream round_trip(const tokens::TokenStream& input) { return input; }

// Indexed by the entry ids of bridge.h.
const EntryPoint kEntryPoints[] = {
    entry::derive_from_meta,  entry::derive_from_meta_item, entry::derive_from_attributes,
    entry::derive_from_input, entry::derive_field,          entry::derive_type_param,
    entry::derive_variant,    round_trip,
};

std::string run(std::uint32_t entry, std::span<const std::uint8_t> input) {
  if (entry >= std::size(kEntryPoints)) {
    throw Panic("vornell bridge: unknown entry point " + std::to_string(entry));
  }
  DecodeResult decoded = decode(input);
  if (const auto* error = std::get_if<WireError>(&decoded)) {
    throw Panic("vornell bridge: malformed token buffer: " + error->message);
  }
  return encode(kEntryPoints[entry](std::get<tokens::TokenStream>(decoded)));
}

}  // namespace

}  // namespace vornell::bridge

extern "C" void vornell_bridge_run(uint32_t entry, const uint8_t* input, size_t size, VornellOutput* output) noexcept {
  const std::span<const std::uint8_t> bytes(input, input ? size : 0);
  // The core recurses once per level of the declaration's nesting, which the compiler's own
  // thread has no room for at the depths the compiler reads: it runs on a thread sized for that.
  vornell::bridge::guarded(*output, [&] {
    return vornell::syntax::with_nesting_stack([&] { return vornell::bridge::run(entry, bytes); });
  });
}

extern "C" void vornell_bridge_free(VornellOutput* output) noexcept {
  delete static_cast<std::string*>(output->owner);
  *output = VornellOutput{};
}
