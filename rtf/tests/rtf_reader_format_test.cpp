// Character and paragraph formatting, fonts and colours that the reader records.
#include "rtf/rtf_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using zorvel::rtf::Alignment;
using zorvel::rtf::CharFormat;
using zorvel::rtf::Colour;
using zorvel::rtf::Document;
using zorvel::rtf::ParagraphFormat;
using zorvel::rtf::ReadRtf;
using zorvel::rtf::VerticalPosition;

// Both fonts have \fcharset204. Colour entry 0 is empty, entry 1 is red and entry 2 is green,
// which the \cf cases below rely on.
const char kHeader[] = R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fcharset204 Arial;})"
                       R"({\f1\fcharset204 Times New Roman;}})"
                       R"({\colortbl;\red255\green0\blue0;\red0\green128\blue0;})";

// The format of the text "x" that ends `body`.
CharFormat FormatOfX(const std::string& body) {
    // Returns the format of the first run whose text ends in 'x'. When formatting does not change
    // between y and x, they share the run "yx", so that run's format is what gets checked.
    const Document doc = ReadRtf(kHeader + body + "}");
    for (const auto& paragraph : doc.paragraphs) {
        for (const auto& run : paragraph.runs) {
            if (!run.text.empty() && run.text.back() == 'x') {
                return run.format;
            }
        }
    }
    // Records the failure and returns a default format, so the other cases in the loop still run.
    ADD_FAILURE() << "no run \"x\" in " << body;
    return {};
}

struct CharCase {
    const char* body;
    std::function<void(CharFormat&)> change; // applied to the default format
};

TEST(RtfReaderFormat, CharacterFormatting) {
    // Each case is a body ending in x and the change expected from the default format. The cases
    // show what the test expects of the reader: \f7 is kept though the table has no font 7, \cf9
    // past the table stays automatic, \fs99999 is capped at 3276, and closing a group or \plain
    // restores the earlier format.
    const std::vector<CharCase> cases = {
        {R"(y{x})", [](CharFormat&) {}},
        {R"(y\b x)", [](CharFormat& f) { f.bold = true; }},
        {R"(y\b1 x)", [](CharFormat& f) { f.bold = true; }},
        {R"(\b y\b0 x)", [](CharFormat&) {}},
        {R"(y\i x)", [](CharFormat& f) { f.italic = true; }},
        {R"(y\ul x)", [](CharFormat& f) { f.underline = true; }},
        {R"(y\uldb x)", [](CharFormat& f) { f.underline = true; }},
        {R"(y\ulwave x)", [](CharFormat& f) { f.underline = true; }},
        {R"(\ul y\ulnone x)", [](CharFormat&) {}},
        {R"(\ul y\ul0 x)", [](CharFormat&) {}},
        {R"(y\strike x)", [](CharFormat& f) { f.strike = true; }},
        {R"(y\striked1 x)", [](CharFormat& f) { f.strike = true; }},
        {R"(y\fs20 x)", [](CharFormat& f) { f.halfPoints = 20; }},
        {R"(\fs20 y\fs0 x)", [](CharFormat&) {}},
        {R"(y\fs99999 x)", [](CharFormat& f) { f.halfPoints = 3276; }},
        {R"(y\f1 x)", [](CharFormat& f) { f.font = 1; }},
        {R"(y\f7 x)", [](CharFormat& f) { f.font = 7; }},
        {R"(y\cf1 x)",
         [](CharFormat& f) {
             f.automaticColour = false;
             f.colour = Colour{255, 0, 0};
         }},
        {R"(y\cf2 x)",
         [](CharFormat& f) {
             f.automaticColour = false;
             f.colour = Colour{0, 128, 0};
         }},
        {R"(\cf1 y\cf0 x)", [](CharFormat&) {}},
        {R"(y\cf9 x)", [](CharFormat&) {}},
        {R"(y\super x)", [](CharFormat& f) { f.position = VerticalPosition::Superscript; }},
        {R"(y\sub x)", [](CharFormat& f) { f.position = VerticalPosition::Subscript; }},
        {R"(\super y\nosupersub x)", [](CharFormat&) {}},
        {R"(\b\i\ul\strike\fs40\f1\cf1\super y\plain x)", [](CharFormat&) {}},
        {R"({\b\i y}x)", [](CharFormat&) {}},
        {R"(\b{\i y}x)", [](CharFormat& f) { f.bold = true; }},
        {R"({\b y{\i y}x})", [](CharFormat& f) { f.bold = true; }},
    };
    for (const CharCase& c : cases) {
        SCOPED_TRACE(c.body);
        CharFormat expected;
        // The \deff0 in kHeader gives unformatted text font 0, so the expected default format
        // takes font 0 before the case's change is applied.
        expected.font = 0; // the \deff0 font
        c.change(expected);
        EXPECT_EQ(FormatOfX(c.body), expected);
    }
}

TEST(RtfReaderFormat, RunsSplitWhereFormattingChanges) {
    // The space after each control word is consumed with it, so "\b b" adds just "b". In "e\b\b0
    // f" bold is switched on and off with no text in between, so e and f keep the same format and
    // merge into "ef".
    const Document doc = ReadRtf(std::string(kHeader) + R"(a\b b\b0 c{\i d}e\b\b0 f})");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto& runs = doc.paragraphs[0].runs;
    const std::vector<std::string> texts = {"a", "b", "c", "d", "ef"};
    ASSERT_EQ(runs.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(runs[i].text, texts[i]);
    }
    EXPECT_TRUE(runs[1].format.bold);
    EXPECT_TRUE(runs[3].format.italic);
}

struct ParagraphCase {
    const char* body;
    std::function<void(ParagraphFormat&)> change;
};

TEST(RtfReaderFormat, ParagraphFormatting) {
    // A case whose paragraph y precedes x checks whether formatting carries into the next
    // paragraph: after \pard it does not, and without \pard it does.
    const std::vector<ParagraphCase> cases = {
        {R"(x\par)", [](ParagraphFormat&) {}},
        {R"(\ql x\par)", [](ParagraphFormat&) {}},
        {R"(\qc x\par)", [](ParagraphFormat& f) { f.alignment = Alignment::Centre; }},
        {R"(\qr x\par)", [](ParagraphFormat& f) { f.alignment = Alignment::Right; }},
        {R"(\qj x\par)", [](ParagraphFormat& f) { f.alignment = Alignment::Justify; }},
        {R"(\li720 x\par)", [](ParagraphFormat& f) { f.leftIndent = 720; }},
        {R"(\ri360 x\par)", [](ParagraphFormat& f) { f.rightIndent = 360; }},
        {R"(\fi-360\li360 x\par)",
         [](ParagraphFormat& f) {
             f.firstLineIndent = -360;
             f.leftIndent = 360;
         }},
        {R"(\sb120\sa60 x\par)",
         [](ParagraphFormat& f) {
             f.spaceBefore = 120;
             f.spaceAfter = 60;
         }},
        {R"(\qc\li720\sb120 y\par\pard x\par)", [](ParagraphFormat&) {}},
        {R"(\qc y\par x\par)", [](ParagraphFormat& f) { f.alignment = Alignment::Centre; }},
        // The paragraph takes the formatting in force at its \par.
        {R"(x\qr\par)", [](ParagraphFormat& f) { f.alignment = Alignment::Right; }},
        // A paragraph without \par at the end of the document keeps its formatting.
        {R"(\qc x)", [](ParagraphFormat& f) { f.alignment = Alignment::Centre; }},
    };
    for (const ParagraphCase& c : cases) {
        SCOPED_TRACE(c.body);
        const Document doc = ReadRtf(kHeader + std::string(c.body) + "}");
        // The last paragraph whose whole text is "x" is taken, which in two-paragraph cases is the
        // second one.
        const zorvel::rtf::Paragraph* found = nullptr;
        for (const auto& paragraph : doc.paragraphs) {
            if (paragraph.PlainText() == "x") {
                found = &paragraph;
            }
        }
        ASSERT_NE(found, nullptr);
        ParagraphFormat expected;
        c.change(expected);
        EXPECT_EQ(found->format, expected);
    }
}

TEST(RtfReaderFormat, FontTable) {
    // The table mixes braced entries with the unbraced f4, adds \panose and \falt groups that must
    // not reach the names, and gives f6 a name written as \'hh escapes.
    const Document doc =
        ReadRtf(R"({\rtf1\ansi\ansicpg1251\deff1{\fonttbl)"
                R"({\f0\froman\fcharset204\fprq2{\*\panose 02020603050405020304}Times New Roman;})"
                R"({\f1\fswiss\fcharset0 Arial{\*\falt Helvetica};})"
                R"({\f2\fnil\fcharset2 Symbol;}{\f3\fnil Wingdings;}\f4\fcharset161  Spaced  ;)"
                R"({\f5\fcharset0\cpg1251 Cpg;}{\f6 \'cf\'e8;}}x})");
    struct Expected {
        int number;
        const char* name;
        int charset;
        int codePage;
        bool symbolic;
    };
    // The expected code pages pair 204 with 1251, 0 with 1252 and 161 with 1253. An explicit
    // \cpg1251 wins over \fcharset0. A font with no charset gets -1 and the document's
    // \ansicpg1251. Name spaces are trimmed, and the escaped name of f6 is decoded through 1251.
    const std::vector<Expected> expected = {
        {0, "Times New Roman", 204, 1251, false},
        {1, "Arial", 0, 1252, false},
        {2, "Symbol", 2, 1251, true},
        {3, "Wingdings", -1, 1251, true},
        {4, "Spaced", 161, 1253, false},
        {5, "Cpg", 0, 1251, false},
        {6, "Пи", -1, 1251, false},
    };
    ASSERT_EQ(doc.fonts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(doc.fonts[i].number, expected[i].number);
        EXPECT_EQ(doc.fonts[i].name, expected[i].name);
        EXPECT_EQ(doc.fonts[i].charset, expected[i].charset);
        EXPECT_EQ(doc.fonts[i].codePage, expected[i].codePage);
        EXPECT_EQ(doc.fonts[i].symbolic, expected[i].symbolic);
    }
    // \deff1 picks font 1 as the default, though entry 0 is listed first.
    EXPECT_EQ(doc.defaultFont, 1);
    ASSERT_NE(doc.FindFont(4), nullptr);
    EXPECT_EQ(doc.FindFont(4)->name, "Spaced");
    EXPECT_EQ(doc.FindFont(9), nullptr);
    // Text without \f is in the default font.
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.font, 1);
}

TEST(RtfReaderFormat, ColourTableEntries) {
    // Entry 0 is empty (automatic); a missing component is 0; an entry may lack its ';'.
    const Document doc =
        ReadRtf(R"({\rtf1{\colortbl;\red10\green20\blue30;\blue255;\red300;\red7}{\cf1 a}{\cf2 b})"
                R"({\cf3 c}{\cf4 d}{\cf0 e}{\cf5 f}})");
    // All six groups are plain text in one paragraph; runs split only where the resulting colour
    // differs.
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto& runs = doc.paragraphs[0].runs;
    // \cf0 and the missing entry 5 are both automatic, so "e" and "f" share a run.
    const std::vector<std::string> texts = {"a", "b", "c", "d", "ef"};
    // Traced entry by entry: 1 gives (10, 20, 30); 2 has only \blue255; 3 has \red300, which is
    // capped at 255; 4 is "\red7" without its ';'; 5 does not exist, so "f" stays automatic like
    // "e".
    const std::vector<std::pair<bool, Colour>> expected = {
        {false, {10, 20, 30}}, {false, {0, 0, 255}}, {false, {255, 0, 0}},
        {false, {7, 0, 0}},    {true, {0, 0, 0}},
    };
    ASSERT_EQ(runs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(runs[i].text, texts[i]);
        EXPECT_EQ(runs[i].format.automaticColour, expected[i].first);
        if (!expected[i].first) {
            EXPECT_EQ(runs[i].format.colour, expected[i].second);
        }
    }
}

} // namespace
