#pragma once

#include <filesystem>
#include <string_view>

namespace zorvel {

// Whether the text file `bytes` is UTF-8 without the mark EF BB BF: it holds letters beyond
// ASCII, all as well-formed UTF-8 sequences. The program reads such a file as windows-1251,
// so each of those letters shows as two or three others ("Ð¡" for "С"). Text that is truly
// windows-1251 is almost never well-formed UTF-8: a Cyrillic letter there is one byte of
// 0xC0 or above, and the next letter is no continuation byte (0x80 to 0xBF). A sequence cut
// off by the end of `bytes` counts as well-formed, so a file's first part may be judged.
bool LooksLikeUtf8WithoutMark(std::string_view bytes);

// The same for the first bytes of `file` (enough to judge any text file of a database); false
// when it cannot be read.
bool FileLooksLikeUtf8WithoutMark(const std::filesystem::path& file);

} // namespace zorvel
