#include "text/utf16.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zorvel::text {
namespace {

TEST(MarkedUtf16AsUtf8, DecodesBothByteOrdersAfterTheirMark) {
    const struct {
        const char* name;
        std::string bytes;
        std::optional<std::string> utf8;
    } cases[] = {
        // "Лампа" (U+041B U+0430 U+043C U+043F U+0430)
        {"littleEndianCyrillic",
         std::string("\xFF\xFE\x1B\x04\x30\x04\x3C\x04\x3F\x04\x30\x04", 12), "Лампа"},
        {"bigEndianCyrillic", std::string("\xFE\xFF\x04\x1B\x04\x30\x04\x3C\x04\x3F\x04\x30", 12),
         "Лампа"},
        {"littleEndianAscii", std::string("\xFF\xFEL\0E\0D\0", 8), "LED"},
        {"bigEndianAccent", std::string("\xFE\xFF\0C\0\xE9", 6), "Cé"},
        // U+1F4A1 as the pair D83D DCA1
        {"surrogatePair", std::string("\xFF\xFE\x3D\xD8\xA1\xDC", 6), "\xF0\x9F\x92\xA1"},
        {"loneSurrogate",
         std::string("\xFF\xFE\x3D\xD8"
                     "A\0",
                     6),
         "\xEF\xBF\xBD"
         "A"},
        {"oddLastByte",
         std::string("\xFF\xFE"
                     "A\0B",
                     5),
         "A\xEF\xBF\xBD"},
        {"markOnly", "\xFF\xFE", ""},
        {"noMark", "Lamp", std::nullopt},
        {"utf8Mark", "\xEF\xBB\xBFLamp", std::nullopt},
        {"oneByteOfAMark", "\xFF", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarkedUtf16AsUtf8(c.bytes), c.utf8) << c.name;
    }
}

} // namespace
} // namespace zorvel::text
