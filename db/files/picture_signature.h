#pragma once

#include <cstddef>
#include <string_view>

namespace zorvel {

// The image format that the first bytes of a picture file announce: "JPEG", "PNG", "BMP" or
// "GIF", or the empty view when they announce none of these (then the file is no picture the
// program can show).
std::string_view PictureFormatOf(std::string_view firstBytes);

// How many first bytes PictureFormatOf needs at most.
inline constexpr std::size_t PictureSignatureBytes = 8;

} // namespace zorvel
