#pragma once

#include <string>
#include <string_view>

namespace zorvel {

// Why `name` (UTF-8) cannot name a file inside the folder "Dbase", or the empty text when it
// can. Refused: the empty name, "." and "..", a slash or backslash anywhere (so no absolute
// or relative path), a drive prefix such as "C:" (on every system, so that a database behaves
// the same everywhere), and control characters (U+0000..U+001F, U+007F..U+009F). Such a name
// could reach outside the folder or cannot be a file's name.
std::string UnsafeFileNameReason(std::string_view name);

// Letter case folded for comparing file names: ASCII A-Z and the Cyrillic capitals of
// windows-1251 (U+0400..U+042F, U+0490) become small letters; every other byte, including
// bytes that are not valid UTF-8, is kept as it is.
std::string FoldFileNameCase(std::string_view utf8);

} // namespace zorvel
