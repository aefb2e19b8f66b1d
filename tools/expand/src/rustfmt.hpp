#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vornell::expand {

// `text` formatted by rustfmt when it is on PATH and accepts the text; nothing otherwise.
std::optional<std::string> format_with_rustfmt(std::string_view text);

}  // namespace vornell::expand
