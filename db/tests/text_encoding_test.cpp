#include "db/text_encoding.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

namespace zorvel {
namespace {

// The system's own converter serves as the independent reference for the decoding table.
std::string IconvCp1251(unsigned char byte) {
    iconv_t converter = iconv_open("UTF-8", "CP1251");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inPointer = in;
    char* outPointer = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t done = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1)) {
        return {};
    }
    return std::string(out, outPointer);
}

TEST(Cp1251, EveryByteMatchesTheSystemConverter) {
    if (IconvCp1251('A').empty()) {
        GTEST_SKIP() << "the system has no CP1251 converter";
    }
    for (int byte = 0x01; byte <= 0xFF; ++byte) {
        if (byte == 0x98) {
            continue; // undefined in windows-1251
        }
        std::string ours;
        AppendCp1251AsUtf8(ours, static_cast<unsigned char>(byte));
        EXPECT_EQ(ours, IconvCp1251(static_cast<unsigned char>(byte))) << "byte " << byte;
    }
}

TEST(Cp1251, KnownLetters) {
    const struct {
        unsigned char byte;
        const char* utf8;
    } cases[] = {{0xC0, "А"}, {0xDF, "Я"}, {0xE0, "а"}, {0xFF, "я"},      {0xA8, "Ё"},
                 {0xB8, "ё"}, {0xB9, "№"}, {0xAB, "«"}, {0xBB, "»"},      {0x96, "–"},
                 {0x97, "—"}, {0xB0, "°"}, {0xA5, "Ґ"}, {0x98, "\uFFFD"}, {0x41, "A"}};
    for (const auto& c : cases) {
        std::string out;
        AppendCp1251AsUtf8(out, c.byte);
        EXPECT_EQ(out, c.utf8) << int(c.byte);
    }
}

TEST(Utf8, RepairKeepsWellFormedText) {
    const std::string good = "Ёлка €10 𝄞 ok";
    EXPECT_EQ(RepairUtf8(good), good);
}

TEST(Utf8, RepairReplacesEachMalformedByte) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"a\x80z", "a\uFFFDz"},                           // stray continuation byte
        {"a\xD0", "a\uFFFD"},                             // truncated at the end
        {"\xC0\xAF", "\uFFFD\uFFFD"},                     // overlong slash
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},           // surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}, // above U+10FFFF
        {"\xE2\x82x", "\uFFFD\uFFFDx"},                   // interrupted sequence
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RepairUtf8(c.in), c.out);
    }
}

TEST(FileNameCase, FoldsAsciiAndCyrillicCapitals) {
    EXPECT_EQ(FoldFileNameCase("LAMPS1.TXT"), "lamps1.txt");
    EXPECT_EQ(FoldFileNameCase("ЛАМПЫ-ЁЇЎҐ.Txt"), "лампы-ёїўґ.txt");
    EXPECT_EQ(FoldFileNameCase("лампы.txt"), "лампы.txt");
    EXPECT_EQ(FoldFileNameCase("a\xFF"
                               "B"),
              "a\xFF"
              "b");                                            // malformed bytes kept
    EXPECT_NE(FoldFileNameCase("ÄB"), FoldFileNameCase("äb")); // only ASCII and Cyrillic fold
}

} // namespace
} // namespace zorvel
