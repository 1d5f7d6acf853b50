#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvel::text {

// U+FFFD, the character that stands for bytes or code points that cannot be shown.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Appends the UTF-8 form of `codePoint` to `out`. Surrogates (U+D800..U+DFFF) and values
// beyond U+10FFFF are not characters and become U+FFFD.
// The byte order mark with which some editors begin a UTF-8 file.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

void AppendUtf8(std::string& out, char32_t codePoint);

// One character read from the start of UTF-8 text.
struct DecodedUtf8 {
    char32_t codePoint = 0;
    std::size_t length = 0; // bytes taken; 0 when the text does not start well-formed
};

// The character at the start of `text` (which must not be empty). Not well-formed (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, a value above U+10FFFF)
// gives length 0.
DecodedUtf8 DecodeUtf8(std::string_view text);

// True when all of `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// `text` with every byte that does not belong to a well-formed UTF-8 sequence replaced by
// U+FFFD (three bytes each, so the result can be up to three times as long).
std::string RepairUtf8(std::string_view text);

// The number of characters of UTF-8 text: the bytes that do not continue a sequence.
std::size_t Utf8Length(std::string_view text);

// The first `limit` characters of UTF-8 text (all of it when shorter), never cut inside one.
std::string_view FirstUtf8Characters(std::string_view text, std::size_t limit);

} // namespace zorvel::text
