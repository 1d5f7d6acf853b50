// Photometric files as different programs save them: UTF-16 in either byte order with its
// byte-order mark, UTF-8 with or without its mark, and Latin-1. The header texts come out as
// the same UTF-8 and the numbers as the same distribution.

#include "photometry/formats/ies_reader.h"
#include "photometry/formats/ldt_reader.h"
#include "photometry/tests/fixtures.h"
#include "text/code_pages.h"
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorvel::photometry {
namespace {

using testing::FixtureBytes;

// `utf8` as UTF-16 with its byte-order mark (surrogate pairs above U+FFFF).
std::string Utf16WithMark(const std::string& utf8, bool littleEndian) {
    std::vector<char16_t> units;
    for (std::size_t i = 0; i < utf8.size();) {
        const text::DecodedUtf8 decoded = text::DecodeUtf8(std::string_view(utf8).substr(i));
        i += decoded.length;
        const char32_t c = decoded.codePoint;
        if (c >= 0x10000) {
            units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(c));
        }
    }
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// `utf8` in Latin-1, for text that holds no character above U+00FF.
std::string Latin1(const std::string& utf8) {
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        const text::DecodedUtf8 decoded = text::DecodeUtf8(std::string_view(utf8).substr(i));
        i += decoded.length;
        EXPECT_LE(decoded.codePoint, 0xFFU);
        bytes += static_cast<char>(decoded.codePoint);
    }
    return bytes;
}

// The first lines of a fixture replaced.
std::string WithHeader(const std::string& fixture, const std::string& header, int linesReplaced) {
    std::string bytes = FixtureBytes(fixture);
    std::size_t at = 0;
    for (int i = 0; i < linesReplaced; ++i) {
        at = bytes.find('\n', at) + 1;
    }
    return header + bytes.substr(at);
}

struct Names {
    std::string manufacturer, name, number, lamp;
};

struct Coding {
    const char* name;
    std::function<std::string(const std::string&)> encode;
    bool latinOnly; // Latin-1 cannot hold Cyrillic
};

const Coding Codings[] = {
    {"utf8", [](const std::string& t) { return t; }, false},
    {"utf8WithMark", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }, false},
    {"utf16LittleEndian", [](const std::string& t) { return Utf16WithMark(t, true); }, false},
    {"utf16BigEndian", [](const std::string& t) { return Utf16WithMark(t, false); }, false},
    {"latin1", Latin1, true},
};

const Names Cyrillic = {"Завод «Свет»", "Светильник ДПО 2×36", "ДПО-236", "ЛЛ 36 Вт"};
const Names Accented = {"Société Lumière", "Plafonnier réglé à 45°", "PL-é45", "LED blanc chaud"};

TEST(FileCoding, IesHeaderTextsAndNumbersReadTheSameInEveryCoding) {
    const PhotometricData plain = ReadIes(FixtureBytes("ies_h0.ies"), "plain");
    for (const Names* text : {&Cyrillic, &Accented}) {
        const Names& names = *text;
        const std::string utf8 = WithHeader(
            "ies_h0.ies",
            "IESNA:LM-63-2002\r\n[MANUFAC] " + names.manufacturer + "\r\n[LUMCAT] " + names.number +
                "\r\n[LUMINAIRE] " + names.name + "\r\n[LAMP] " + names.lamp + "\r\n",
            6);
        for (const Coding& coding : Codings) {
            if (coding.latinOnly && text == &Cyrillic) {
                continue;
            }
            SCOPED_TRACE(std::string(coding.name) + " " + names.name);
            const PhotometricData data = ReadIes(coding.encode(utf8), "coded.ies");
            EXPECT_EQ(data.manufacturer, names.manufacturer);
            EXPECT_EQ(data.luminaireName, names.name);
            EXPECT_EQ(data.luminaireNumber, names.number);
            EXPECT_EQ(data.lampSets.at(0).type, names.lamp);
            EXPECT_EQ(data.intensity, plain.intensity);
        }
    }
}

TEST(FileCoding, LdtHeaderTextsAndNumbersReadTheSameInEveryCoding) {
    const std::string fixture = FixtureBytes("ldt_relative.ldt");
    const PhotometricData plain = ReadLdt(fixture, "plain");
    for (const Names* text : {&Cyrillic, &Accented}) {
        const Names& names = *text;
        // Lines 1 (company) and 9, 10 (luminaire name and number) replaced.
        std::string utf8 = names.manufacturer + "\r\n1\r\n4\r\n24\r\n15\r\n19\r\n10\r\nR-1\r\n" +
                           names.name + "\r\n" + names.number + "\r\n";
        utf8 = WithHeader("ldt_relative.ldt", utf8, 10);
        for (const Coding& coding : Codings) {
            if (coding.latinOnly && text == &Cyrillic) {
                continue;
            }
            SCOPED_TRACE(std::string(coding.name) + " " + names.name);
            const PhotometricData data = ReadLdt(coding.encode(utf8), "coded.ldt");
            EXPECT_EQ(data.manufacturer, names.manufacturer);
            EXPECT_EQ(data.luminaireName, names.name);
            EXPECT_EQ(data.luminaireNumber, names.number);
            EXPECT_EQ(data.lampSets.at(0).type, plain.lampSets.at(0).type);
            EXPECT_EQ(data.intensity, plain.intensity);
        }
    }
}

// A single header text in UTF-16 with its mark in an otherwise 8-bit file (as when a name was
// pasted from another program) is read in its byte order; without the mark its bytes were
// shown as "0 < ? 0".
TEST(FileCoding, OneUtf16TextAmongEightBitLines) {
    const std::string name = Utf16WithMark("лампа", true);
    const std::string utf8 =
        WithHeader("ldt_relative.ldt",
                   "Maker\r\n1\r\n4\r\n24\r\n15\r\n19\r\n10\r\nR-1\r\n" + name + "\r\nN-1\r\n", 10);
    EXPECT_EQ(ReadLdt(utf8, "mixed.ldt").luminaireName, "лампа");
}

} // namespace
} // namespace zorvel::photometry
