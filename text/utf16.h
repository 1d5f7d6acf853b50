#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorvel::text {

// UTF-16 text that begins with its byte-order mark (FF FE little-endian, FE FF big-endian), as
// UTF-8 without the mark; nothing when `bytes` begins with neither mark. A lone surrogate and
// an odd last byte each become U+FFFD. The result is at most 1.5 times as long as `bytes`.
std::optional<std::string> MarkedUtf16AsUtf8(std::string_view bytes);

} // namespace zorvel::text
