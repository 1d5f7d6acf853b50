// Names taken from photometric files: made fit for the database's fields, cut at whole words
// and, when written all in capitals, made readable.

#include "importer/name_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvel::importer {
namespace {

TEST(FieldText, ShowsEachChangeItMakes) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Downlight 2x26W", "Downlight 2x26W"},
        {"  padded  ", "padded"},
        {"say \"hi\"", "say 'hi'"},
        {"a\tb\r\nc", "a b c"},
        {"a   b", "a b"},
        {"no\u00A0break", "no break"},
        {"Öko-Leuchte für Büro, 2×28 W", "Oko-Leuchte fur Buro, 2x28 W"},
        {"Éclairage ÀÇÑØÞßæ÷ÿ", "Eclairage ACNOThssae/y"},
        {"m² m³ x¹", "m2 m3 x1"},
        {"Светильник №5 «Луч» – 4000 K", "Светильник №5 «Луч» – 4000 K"},
        {"esc\x1b[31m", "esc [31m"},
        {"c1\u0085x", "c1 x"},
        // U+FFFD stands for bytes the file did not define: the text is garbled.
        {"Leuchte \uFFFD", ""},
        {"bad \xff byte", ""},
        // Kept, and refused by the import: windows-1251 has no byte for them.
        {"Łódź 光", "Łodź 光"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldText(c.in), c.out) << "in: " << c.in;
    }
}

TEST(UnwritableCharacter, FirstCharacterWindows1251Lacks) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Светильник №5 «Луч» €", ""}, {"Łódź", "Ł"}, {"Lamp 光", "光"},
        {"Cafe\u0301", "\u0301"},      {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnwritableCharacter(c.in), c.out) << "in: " << c.in;
    }
}

std::string Repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

TEST(WholeWordsCut, NeverInsideAWord) {
    const struct {
        const char* what;
        std::string in;
        std::size_t limit;
        std::string out;
    } cases[] = {
        {"fits", "Panel 600", 9, "Panel 600"},
        {"cutBetweenWords", "Panel 600 opal", 9, "Panel 600"},
        {"wordCut", "Panel 600x600", 9, "Panel"},
        {"punctuationAtTheCut", "Panel, opal; 600x600", 14, "Panel, opal"},
        {"dashAtTheCut", "Panel - 600x600", 10, "Panel"},
        {"longAfterShortWord", "ab " + std::string(100, 'c'), 80, "ab"},
        {"cyrillicByCharacters", Repeated("Жжжж ", 20), 12, "Жжжж Жжжж"},
        {"oneLongWordMarked", std::string(100, 'x'), 80, std::string(79, 'x') + "…"},
        {"eightyExactly", std::string(80, 'x'), 80, std::string(80, 'x')},
        {"empty", "", 80, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeWordsCut(c.in, c.limit), c.out) << c.what;
    }
}

TEST(ReadableCase, CapitalsBecomeSmallLettersButAbbreviations) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"ONE HUNDRED TWENTY WHITE LIGHT EMITTING DIODES, VERTICAL BASE-UP POSITION",
         "One hundred twenty white light emitting diodes, vertical base-up position"},
        {"TWO F32T8 LAMPS, LED, (HPS) DALI", "Two F32T8 lamps, LED, (HPS) DALI"},
        {"LED MODULE 4000K", "LED module 4000K"},
        {"ЛАМПА ЛЮМИНЕСЦЕНТНАЯ ЛБ 36", "Лампа люминесцентная ЛБ 36"},
        {"ЁЛКА", "Ёлка"},
        {"T8 36W", "T8 36W"},
        {"Already Mixed CASE", "Already Mixed CASE"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadableCase(c.in), c.out) << "in: " << c.in;
    }
}

} // namespace
} // namespace zorvel::importer
