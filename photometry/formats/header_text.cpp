#include "photometry/formats/header_text.h"

#include "text/code_pages.h"
#include "text/utf16.h"
#include "text/utf8.h"

#include <cstdint>

namespace zorvel::photometry {

namespace {

bool IsBlank(std::string_view text, std::size_t at, std::size_t* length) {
    if (text[at] == ' ') {
        *length = 1;
        return true;
    }
    if (text.substr(at, 2) == "\xC2\xA0") { // no-break space
        *length = 2;
        return true;
    }
    return false;
}

std::string TrimBlanks(const std::string& text) {
    std::size_t begin = 0;
    std::size_t length = 0;
    while (begin < text.size() && IsBlank(text, begin, &length)) {
        begin += length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        if (text[end - 1] == ' ') {
            --end;
        } else if (end - begin >= 2 && text.compare(end - 2, 2, "\xC2\xA0") == 0) {
            end -= 2;
        } else {
            break;
        }
    }
    return text.substr(begin, end - begin);
}

} // namespace

std::string DecodeHeaderText(std::string_view bytes) {
    if (const auto utf16 = text::MarkedUtf16AsUtf8(bytes)) {
        return DecodeHeaderText(*utf16); // valid UTF-8 now, or repaired below
    }
    const bool utf8 = text::IsValidUtf8(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto value = static_cast<std::uint8_t>(byte);
        if (value < 0x20 || value == 0x7F) {
            out += ' ';
        } else if (utf8) {
            out += byte;
        } else {
            text::AppendWindows1252AsUtf8(out, value);
        }
    }
    return TrimBlanks(out);
}

} // namespace zorvel::photometry
