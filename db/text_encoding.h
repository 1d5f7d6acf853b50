#pragma once

#include <string>
#include <string_view>

namespace zorvel {

// Appends the UTF-8 form of one windows-1251 byte to `out`. The one byte that windows-1251
// leaves undefined (0x98) becomes U+FFFD, the replacement character.
void AppendCp1251AsUtf8(std::string& out, unsigned char byte);

// `text` with every byte sequence that is not well-formed UTF-8 (stray continuation bytes,
// truncated or overlong sequences, surrogates, code points above U+10FFFF) replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

// Appends the UTF-8 form of `codePoint`, which must be a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t codePoint);

// Letter case folded for comparing file names: ASCII A-Z and the Cyrillic capitals of
// windows-1251 (U+0400..U+042F, U+0490) become small letters; every other byte, including
// bytes that are not valid UTF-8, is kept as it is.
std::string FoldFileNameCase(std::string_view utf8);

} // namespace zorvel
