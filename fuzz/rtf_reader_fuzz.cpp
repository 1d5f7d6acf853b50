// Fuzzes ReadRtf: any input gives a document whose text and font names are valid UTF-8,
// whose formats stay in range, and reading it never crashes or hangs.
#include "rtf/rtf_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t length = 1;
        char32_t cp = c;
        if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0) {
                length = 2;
                cp = c & 0x1F;
            } else if ((c & 0xF0) == 0xE0) {
                length = 3;
                cp = c & 0x0F;
            } else if ((c & 0xF8) == 0xF0) {
                length = 4;
                cp = c & 0x07;
            } else {
                return false;
            }
            if (i + length > s.size()) {
                return false;
            }
            for (std::size_t k = 1; k < length; ++k) {
                const auto d = static_cast<unsigned char>(s[i + k]);
                if ((d & 0xC0) != 0x80) {
                    return false;
                }
                cp = (cp << 6) | (d & 0x3F);
            }
            constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const zorvel::rtf::Document doc = zorvel::rtf::ReadRtf(input);
    std::size_t textBytes = 0;
    for (const auto& font : doc.fonts) {
        Check(IsValidUtf8(font.name));
    }
    for (const auto& paragraph : doc.paragraphs) {
        for (const auto* runs : {&paragraph.listText, &paragraph.runs}) {
            for (const auto& run : *runs) {
                Check(!run.text.empty());
                Check(IsValidUtf8(run.text));
                Check(run.format.halfPoints >= 1 && run.format.halfPoints <= 3276);
                textBytes += run.text.size();
            }
        }
    }
    // Every input byte yields at most one character of at most four bytes; a \uN of at
    // least three bytes yields at most one of four, and an RTF paragraph needs a byte.
    Check(textBytes <= 4 * size);
    Check(doc.paragraphs.size() <= size + 1);
    return 0;
}
