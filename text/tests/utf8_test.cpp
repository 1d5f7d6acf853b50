#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvel::text {
namespace {

TEST(AppendUtf8, EncodesEveryLengthAndReplacesNonCharacters) {
    const std::vector<std::pair<char32_t, std::string>> cases = {
        {0x41, "A"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0x0416, "Ж"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x110000, "\xEF\xBF\xBD"},
        {0xD800, "\xEF\xBF\xBD"},
        {0xDFFF, "\xEF\xBF\xBD"},
    };
    for (const auto& [codePoint, utf8] : cases) {
        SCOPED_TRACE(static_cast<unsigned>(codePoint));
        std::string out = "x";
        AppendUtf8(out, codePoint);
        EXPECT_EQ(out, "x" + utf8);
    }
}

TEST(DecodeUtf8, ReadsTheFirstCharacterOrRefusesMalformedBytes) {
    struct Case {
        std::string text;
        char32_t codePoint;
        std::size_t length;
    };
    const std::vector<Case> cases = {
        {"Az", U'A', 1},
        {"Ёлка", U'Ё', 2},
        {"€", U'€', 3},
        {"𝄞x", U'𝄞', 4},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
        {"\x80", 0, 0},             // stray continuation byte
        {"\xD0", 0, 0},             // truncated
        {"\xD0\x41", 0, 0},         // bad continuation
        {"\xC0\xAF", 0, 0},         // overlong slash
        {"\xE0\x80\xAF", 0, 0},     // overlong slash in three bytes
        {"\xED\xA0\x80", 0, 0},     // surrogate
        {"\xF4\x90\x80\x80", 0, 0}, // above U+10FFFF
        {"\xFF", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DecodedUtf8 decoded = DecodeUtf8(c.text);
        EXPECT_EQ(decoded.length, c.length);
        if (c.length != 0) {
            EXPECT_EQ(decoded.codePoint, c.codePoint);
        }
        EXPECT_EQ(IsValidUtf8(c.text), c.length != 0); // every good case is good to its end
    }
}

TEST(RepairUtf8, KeepsWellFormedText) {
    for (const std::string good : {"", "Ёлка €10 𝄞 ok", "\xEF\xBF\xBD"}) {
        EXPECT_EQ(RepairUtf8(good), good);
        EXPECT_TRUE(IsValidUtf8(good));
    }
}

TEST(RepairUtf8, ReplacesEachMalformedByte) {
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
        EXPECT_FALSE(IsValidUtf8(c.in));
        EXPECT_TRUE(IsValidUtf8(RepairUtf8(c.in)));
    }
}

TEST(Utf8Length, CountsCharactersAndCutsBetweenThem) {
    const struct {
        std::string text;
        std::size_t length;
        std::size_t limit;
        std::string first; // the first `limit` characters
    } cases[] = {
        {"", 0, 3, ""},        {"abc", 3, 3, "abc"},
        {"abcd", 4, 2, "ab"},  {"ЖЖЖ", 3, 2, "ЖЖ"}, // two bytes each
        {"a€𝄞b", 4, 3, "a€𝄞"},                      // three and four bytes
        {"€uro", 4, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8Length(c.text), c.length) << c.text;
        EXPECT_EQ(FirstUtf8Characters(c.text, c.limit), c.first) << c.text;
    }
}

} // namespace
} // namespace zorvel::text
