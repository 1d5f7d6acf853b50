#pragma once

#include <string>
#include <string_view>

namespace zorvel::tools {

// Converts UTF-8 text to the Windows Cyrillic code page (windows-1251): ASCII, the Russian
// alphabet with Ё and ё, and the few signs a luminaire database uses (№, «», dashes).
// Throws std::invalid_argument for invalid UTF-8 or a character outside that set, so that a
// database never silently holds a wrong byte.
std::string EncodeWindows1251(std::string_view utf8);

} // namespace zorvel::tools
