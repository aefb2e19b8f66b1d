#pragma once

#include <string_view>

#include "vornell/tokens/span.hpp"
#include "vornell/tokens/token_tree.hpp"

namespace vornell::error {

// Appends `::core::compile_error!{ "MESSAGE" }`. A token carries one handle only, so the
// leading tokens take the start of `span` and the braces (with the string inside) its end:
// the compiler then underlines the whole span.
void append_compile_error(tokens::TokenStreamBuilder& out, tokens::Span span, std::string_view message);

}  // namespace vornell::error
