// The text that the reader takes from small documents, one construct per case.
#include "rtf/rtf_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zorvel::rtf::ReadRtf;

struct TextCase {
    const char* name;
    std::string rtf;
    std::string text; // paragraphs separated by '\n', as Document::PlainText gives them
};

const char kCyrillicFonts[] =
    R"({\fonttbl{\f0\froman\fcharset204 Times New Roman;}{\f1\fswiss\fcharset0 Arial;})"
    R"({\f2\fnil\fcharset2 Symbol;}{\f3\fnil\fcharset2 Wingdings;}})";

std::string Doc(const std::string& body) {
    return std::string(R"({\rtf1\ansi\ansicpg1251\deff0)") + kCyrillicFonts + body + "}";
}

void CheckCases(const std::vector<TextCase>& cases) {
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadRtf(c.rtf).PlainText(), c.text);
    }
}

TEST(RtfReaderText, GroupsParagraphsAndBreaks) {
    CheckCases({
        {"plain text", R"({\rtf1 Hello})", "Hello\n"},
        {"two paragraphs", R"({\rtf1 A\par B})", "A\nB\n"},
        {"empty paragraphs are kept", R"({\rtf1 A\par\par B\par})", "A\n\nB\n"},
        {"trailing \\par ends the last paragraph", R"({\rtf1 A\par })", "A\n"},
        {"space ends a control word", R"({\rtf1 \b bold\b0  x})", "bold x\n"},
        {"nested groups", R"({\rtf1 a{b{c}d}e})", "abcde\n"},
        {"empty groups", R"({\rtf1 a{}{{}}b})", "ab\n"},
        {"tab and line", R"({\rtf1 A\tab B\line C})", "A\tB\nC\n"},
        {"line ends in the file mean nothing", "{\\rtf1 a\r\nb\nc\r}", "abc\n"},
        {"backslash before a line end is \\par", "{\\rtf1 a\\\nb}", "a\nb\n"},
        {"\\sect and \\row end paragraphs", R"({\rtf1 a\sect b\row c})", "a\nb\nc\n"},
        {"\\cell is a tab", R"({\rtf1 a\cell b})", "a\tb\n"},
        {"\\pard and \\plain show nothing", R"({\rtf1\pard\plain a\pard b\plain c})", "abc\n"},
        {"literal tab byte", "{\\rtf1 a\tb}", "a\tb\n"},
        {"other control bytes are dropped",
         std::string("{\\rtf1 a\x01\x1f"
                     "b}"),
         "ab\n"},
        {"text before the document group", R"(x{\rtf1 y})", "xy\n"},
    });
}

TEST(RtfReaderText, ControlSymbolsAndSpecialCharacters) {
    CheckCases({
        {"escaped braces and backslash", R"({\rtf1 \{\}\\})", "{}\\\n"},
        {"no-break space", R"({\rtf1 a\~b})", "a\u00A0b\n"},
        {"non-breaking hyphen", R"({\rtf1 a\_b})", "a\u2011b\n"},
        {"optional hyphen shows nothing", R"({\rtf1 a\-b})", "ab\n"},
        {"\\| and \\: show nothing", R"({\rtf1 a\|\:b})", "ab\n"},
        {"dashes", R"({\rtf1 \emdash\endash})", "\u2014\u2013\n"},
        {"quotes", R"({\rtf1 \lquote a\rquote \ldblquote b\rdblquote})",
         "\u2018a\u2019\u201Cb\u201D\n"},
        {"bullet", R"({\rtf1 \bullet})", "\u2022\n"},
        {"spaces", R"({\rtf1 \emspace\enspace\qmspace})", "\u2003\u2002\u2005\n"},
        {"unknown words are ignored", R"({\rtf1 \foo\bar12 x\zzz-5 y})", "xy\n"},
        {"very long unknown word", "{\\rtf1 \\" + std::string(100, 'q') + " z}", "z\n"},
        {"uppercase after backslash is an unknown symbol", R"({\rtf1 \Ab})", "b\n"},
    });
}

TEST(RtfReaderText, CyrillicThroughHexEscapes) {
    CheckCases({
        {"\\fcharset204 font", Doc(R"(\f0 \'cf\'f0\'e8\'e2\'e5\'f2)"), "Привет\n"},
        {"default font is \\deff", Doc(R"(\'e0\'e1\'e2 \'c0\'df\'b8\'a8)"), "абв АЯёЁ\n"},
        {"\\fcharset0 font reads windows-1252", Doc(R"(\f1 \'e0\'e9\'fc)"), "àéü\n"},
        {"font change inside a group", Doc(R"(\'e0{\f1\'e0}\'e0)"), "аàа\n"},
        {"uppercase hex digits", Doc(R"(\'C0\'Df)"), "АЯ\n"},
        {"\\ansicpg without font table", R"({\rtf1\ansi\ansicpg1251 \'ea\'f2\'ee})", "кто\n"},
        {"\\ansi without code page is windows-1252", R"({\rtf1\ansi \'e0})", "à\n"},
        {"\\fcharset1 takes the document code page",
         R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset1 X;}}\'e0})", "а\n"},
        {"\\cpg overrides the character set",
         R"({\rtf1\ansi{\fonttbl{\f0\fcharset0\cpg1251 X;}}\'e0})", "а\n"},
        {"Central European character set", R"({\rtf1\ansi{\fonttbl{\f0\fcharset238 X;}}\'b9\'e8})",
         "ąč\n"},
        {"Greek character set", R"({\rtf1\ansi{\fonttbl{\f0\fcharset161 X;}}\'e1\'e2})", "αβ\n"},
        {"\\mac document", R"({\rtf1\mac \'8a})", "ä\n"},
        {"\\pc document", R"({\rtf1\pc \'81})", "ü\n"},
        {"raw upper bytes go through the code page",
         std::string("{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0}"), "Пр\n"},
        {"undefined byte of a code page", R"({\rtf1\ansi \'81})", "\uFFFD\n"},
        {"multi-byte code page without a table",
         R"({\rtf1\ansi{\fonttbl{\f0\fcharset128 X;}}a\'82\'a0})", "a\uFFFD\uFFFD\n"},
        {"Symbol font bullet and Greek", Doc(R"(\f2\'b7 a)"), "\u2022 α\n"},
        {"Wingdings list bullet", Doc(R"(\f3\'a7\'d8)"), "\u25AA\u27A2\n"},
        {"unknown font number uses the document code page", Doc(R"(\f9\'e0)"), "а\n"},
        {"one hex digit is dropped", Doc(R"(a\'ez)"), "az\n"},
        {"no hex digit", Doc(R"(a\'zz)"), "azz\n"},
    });
}

TEST(RtfReaderText, UnicodeCharacters) {
    CheckCases({
        {"\\u with one fallback", R"({\rtf1 \u1055?\u1088?\u1080?})", "При\n"},
        {"fallback as hex escape", Doc(R"(\u1071\'df)"), "Я\n"},
        {"negative \\u above U+7FFF", R"({\rtf1 \u-4064?})", "\uF020\n"},
        {"\\uc2 skips two", Doc(R"(\uc2\u1071\'df\'dfX)"), "ЯX\n"},
        {"\\uc0 skips nothing", R"({\rtf1\uc0\u1071 X})", "ЯX\n"},
        {"\\uc is kept per group", R"({\rtf1{\uc2\u1071 ab}\u1071 ab})", "ЯЯb\n"},
        {"a control word counts as one fallback", R"({\rtf1\uc2\u1071\emdash Xy})", "Яy\n"},
        {"a brace ends the fallback", R"({\rtf1\uc3\u1071{}abc})", "Яabc\n"},
        {"fallback skipping at group end", R"({\rtf1{\uc5\u1071}abc})", "Яabc\n"},
        {"surrogate pair", R"({\rtf1 \u-10179?\u-8694?})", "\U0001F60A\n"},
        {"lone high surrogate", R"({\rtf1 \u-10179?x})", "\uFFFDx\n"},
        {"lone low surrogate", R"({\rtf1 \u-8694?x})", "\uFFFDx\n"},
        {"out of range parameter", R"({\rtf1 \u70000?x})", "\uFFFDx\n"},
        {"\\u without parameter is ignored", R"({\rtf1 \u x})", "x\n"},
        {"control character from \\u is dropped", R"({\rtf1 a\u7?b})", "ab\n"},
        {"Symbol private-use bullet", Doc(R"({\f2\u-3913\'b7})"), "\u2022\n"},
        {"Cyrillic font name via \\u in the font table",
         R"({\rtf1{\fonttbl{\f0\fcharset204 \u1040?B;}}x})", "x\n"},
    });
}

TEST(RtfReaderText, SkippedDestinations) {
    CheckCases({
        {"ignorable destination", R"({\rtf1 a{\*\foo hidden {\bar more}}b})", "ab\n"},
        {"ignorable with known word", R"({\rtf1 a{\*\b hidden}b})", "ab\n"},
        {"info", R"({\rtf1 {\info{\title T}{\author A}}x})", "x\n"},
        {"stylesheet", R"({\rtf1 {\stylesheet{\s0 Normal;}{\s1 Heading 1;}}x})", "x\n"},
        {"pict", R"({\rtf1 a{\pict\pngblip 89504e47}b})", "ab\n"},
        {"object with result", R"({\rtf1 a{\object{\*\objdata 0102}{\result R}}b})", "ab\n"},
        {"header and footer", R"({\rtf1 {\header H}{\headerl H}{\footer F}{\footerr F}x})", "x\n"},
        {"footnote", R"({\rtf1 a{\footnote N}b})", "ab\n"},
        {"field shows its result", R"({\rtf1 {\field{\*\fldinst HYPERLINK x}{\fldrslt link}}})",
         "link\n"},
        {"field instruction without asterisk", R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 1}}})",
         "1\n"},
        {"font table and colour table show nothing",
         R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}x})", "x\n"},
        {"\\par inside a skipped group", R"({\rtf1 a{\info x\par y}b})", "ab\n"},
        {"hidden text", R"({\rtf1 a{\v hidden\par}b\v c\v0 d})", "abd\n"},
        {"panose and falt inside a font entry",
         R"({\rtf1{\fonttbl{\f0\fcharset204{\*\panose 0202}{\*\falt Times}Arial;}}x})", "x\n"},
    });
}

TEST(RtfReaderText, BinaryData) {
    CheckCases({
        {"\\bin in a picture may hold braces", R"({\rtf1 a{\pict\bin4 }}{{}b})", "ab\n"},
        {"\\bin in the body is skipped", R"({\rtf1 a\bin3 xyzb})", "ab\n"},
        {"\\bin longer than the input", R"({\rtf1 a\bin100 xyz)", "a\n"},
        {"\\bin with zero length", R"({\rtf1 a\bin0 b})", "ab\n"},
        {"\\bin with negative length", R"({\rtf1 a\bin-5 b})", "ab\n"},
        {"\\bin as a fallback of \\u", R"({\rtf1 \u1071\bin2 xyb})", "Яb\n"},
        {"backslashes inside binary data", "{\\rtf1 a{\\pict\\bin3 \\\\{}b}", "ab\n"},
    });
}

TEST(RtfReaderText, UnbalancedAndTruncated) {
    CheckCases({
        {"text after the document group is ignored", R"({\rtf1 a}}}b)", "a\n"},
        {"unclosed groups", R"({\rtf1 a{\b b{\i c)", "abc\n"},
        {"stray closing brace first", R"(}{\rtf1 a})", "a\n"},
        {"truncated hex escape", R"({\rtf1\ansicpg1251 a\'e)", "a\n"},
        {"truncated after backslash", R"({\rtf1 a\)", "a\n"},
        {"truncated control word", R"({\rtf1 a\pa)", "a\n"},
        {"truncated \\u keeps the character", R"({\rtf1 a\u1071)", "aЯ\n"},
        {"truncated inside the font table", R"({\rtf1{\fonttbl{\f0\fcharset204 Ari)", ""},
        {"truncated inside a skipped destination", R"({\rtf1 a{\*\foo b)", "a\n"},
        {"empty input", "", ""},
        {"only an opening brace", "{", ""},
        {"only closing braces", "}}}}", ""},
        {"not RTF at all", "plain words", "plain words\n"},
        {"minus without digits", R"({\rtf1 \li- x})", "- x\n"},
    });
}

TEST(RtfReaderText, ListText) {
    const std::string rtf = Doc(R"(\pard\fi-360\li360{\pntext\f2\'b7\tab}Item one\par)"
                                R"({\listtext\pard\plain\f3\fs20 \'a7\tab}\'ce\'e4\'e8\'ed\par)"
                                R"(\pard Plain\par)");
    const auto doc = ReadRtf(rtf);
    ASSERT_EQ(doc.paragraphs.size(), 3u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"\u2022\t", "Item one"}, {"\u25AA\t", "Один"}, {"", "Plain"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        std::string list;
        for (const auto& run : doc.paragraphs[i].listText) {
            list += run.text;
        }
        std::string text;
        for (const auto& run : doc.paragraphs[i].runs) {
            text += run.text;
        }
        EXPECT_EQ(list, expected[i].first);
        EXPECT_EQ(text, expected[i].second);
    }
    // \pard inside the list text group does not reach the paragraph.
    EXPECT_EQ(doc.paragraphs[1].format.leftIndent, 360);
    EXPECT_EQ(doc.paragraphs[1].format.firstLineIndent, -360);
    // The list text keeps its own formatting and does not leak into the paragraph.
    EXPECT_EQ(doc.paragraphs[1].listText[0].format.halfPoints, 20);
    EXPECT_EQ(doc.paragraphs[1].runs[0].format.halfPoints, 24);
}

TEST(RtfReaderText, ListTextOutsideTheBodyIsSkipped) {
    EXPECT_EQ(ReadRtf(R"({\rtf1{\fonttbl{\f0{\pntext x}Arial;}}y})").PlainText(), "y\n");
    const auto doc = ReadRtf(R"({\rtf1{\fonttbl{\f0{\pntext x}Arial;}}y})");
    ASSERT_EQ(doc.fonts.size(), 1u);
    EXPECT_EQ(doc.fonts[0].name, "Arial");
}

} // namespace
