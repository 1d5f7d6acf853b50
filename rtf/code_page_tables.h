#pragma once

#include <array>

namespace zorvel::rtf::detail {

// The characters of bytes 0x80..0xFF of a single-byte code page, as Unicode code points.
using UpperHalf = std::array<char16_t, 128>;

// The upper half of code page `codePage`, or nullptr for a code page without a table
// (multi-byte code pages and code pages the reader does not know).
const UpperHalf* FindUpperHalf(int codePage);

} // namespace zorvel::rtf::detail
