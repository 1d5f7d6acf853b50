#include "photometry/formats/header_text.h"
#include "photometry/formats/text_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zorvel::photometry {
namespace {

TEST(HeaderText, Windows1252OrUtf8BecomesUtf8) {
    struct Case {
        std::string bytes, expected;
    };
    const Case cases[] = {
        {"PLAIN TEXT 1x36W", "PLAIN TEXT 1x36W"},
        {"Leuchte f\xfcr B\xfcro", "Leuchte f\u00fcr B\u00fcro"},     // windows-1252
        {"Leuchte f\u00fcr B\u00fcro", "Leuchte f\u00fcr B\u00fcro"}, // already UTF-8
        {"\x80 5 \x96 10", "\u20ac 5 \u2013 10"},                     // 0x80-0x9F
        {"a\x81z", "a\ufffdz"},                                       // undefined in 1252
        {"\xa0 LED \xa0", "LED"},                                     // no-break spaces trimmed
        {"4000\xa0K", "4000\u00a0K"},                                 // kept inside
        {"tab\there\x7f", "tab here"},                                // control characters
        {"\xc3\x28", "\u00c3("},                                      // broken UTF-8: 1252
        {"\xed\xa0\x80", "\u00ed\u00a0\u20ac"},                       // a surrogate is not UTF-8
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeHeaderText(c.bytes), c.expected) << c.bytes;
    }
}

TEST(HeaderText, NumbersArePlainDecimals) {
    struct Case {
        std::string text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"12.5", 12.5}, {"-1", -1},    {"+3", 3},   {".5", 0.5},  {"1e3", 1000},
        {"5.", 5},      {"", {}},      {"1,5", {}}, {"inf", {}},  {"-inf", {}},
        {"nan", {}},    {"1e999", {}}, {"12 ", {}}, {"0x1A", {}}, {"--1", {}},
        {"+-1", {}},    {"+", {}},     {"-", {}},   {"e5", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseFileNumber(c.text), c.expected) << "\"" << c.text << "\"";
    }
}

} // namespace
} // namespace zorvel::photometry
