// Deep nesting, truncation and arbitrary bytes: the reader keeps what it can and never fails.
#include "rtf/rtf_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using zorvel::rtf::Document;
using zorvel::rtf::kMaxGroupDepth;
using zorvel::rtf::ReadRtf;

std::string Repeat(char c, std::size_t n) {
    return std::string(n, c);
}

// Decodes each sequence from its lead byte and rejects anything that is not well formed. That
// covers a bad lead or continuation byte, a sequence cut off by the end, an overlong form, a value
// above 0x10FFFF and a surrogate.
bool IsValidUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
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
        // The smallest value each length may carry, indexed by length: C0 80 decodes to 0, which
        // is below 0x80 and so rejected as overlong.
        const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

bool DocumentIsValidUtf8(const Document& doc) {
    // Font names are checked as well as the text, since they can also be built from \'hh escapes.
    for (const auto& font : doc.fonts) {
        if (!IsValidUtf8(font.name)) {
            return false;
        }
    }
    return IsValidUtf8(doc.PlainText());
}

TEST(RtfReaderRobustness, HundredThousandNestedGroupsKeepTheirText) {
    // Far deeper than kMaxGroupDepth, so these cases also check that nesting is handled without
    // running out of stack.
    const std::size_t n = 100000;
    struct Case {
        const char* name;
        std::string rtf;
        std::string text;
    };
    // An unclosed document still yields its text and a final paragraph break. Text after the
    // closing braces of the document group ("c") is not read. A skipped destination drops all its
    // nested content.
    const std::vector<Case> cases = {
        {"balanced", R"({\rtf1 )" + Repeat('{', n) + "deep" + Repeat('}', n) + " end}",
         "deep end\n"},
        {"never closed", R"({\rtf1 a)" + Repeat('{', n) + "deep", "adeep\n"},
        {"closed too often", R"({\rtf1 a)" + Repeat('{', n) + "b" + Repeat('}', 2 * n) + "c",
         "ab\n"},
        {"inside a skipped destination",
         R"({\rtf1 a{\*\foo )" + Repeat('{', n) + "x" + Repeat('}', n) + "}b}", "ab\n"},
        {"paragraphs deep down",
         R"({\rtf1 )" + Repeat('{', n) + R"(p\par q)" + Repeat('}', n) + "}", "p\nq\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadRtf(c.rtf).PlainText(), c.text);
    }
}

TEST(RtfReaderRobustness, GroupsBeyondTheDepthLimitTakeNoFormatting) {
    // The document group is depth 1; these groups fill the tracked depth exactly.
    const std::string tracked = Repeat('{', kMaxGroupDepth - 1);
    const std::string beyond = Repeat('{', 10);
    // Tracked depth is 1 + 255 = kMaxGroupDepth. The \b in the deepest tracked group applies to a,
    // x and b, while \i\fs60 in the ten deeper groups is ignored. Closing the 255 groups returns
    // to the document group, so c is not bold.
    const std::string rtf = R"({\rtf1 )" + tracked + R"(\b a)" + beyond + R"(\i\fs60 x)" +
                            Repeat('}', 10) + "b" + Repeat('}', kMaxGroupDepth - 1) + "c}";
    const Document doc = ReadRtf(rtf);
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto& runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "axb"); // bold from the deepest tracked group, no italic, no size
    EXPECT_TRUE(runs[0].format.bold);
    EXPECT_FALSE(runs[0].format.italic);
    EXPECT_EQ(runs[0].format.halfPoints, 24);
    EXPECT_EQ(runs[1].text, "c");
    EXPECT_FALSE(runs[1].format.bold);
}

TEST(RtfReaderRobustness, DestinationsBeyondTheDepthLimitAreSkipped) {
    // Every case sits 50 groups below the depth limit, so no group in it takes formatting of its
    // own.
    const std::string open = Repeat('{', kMaxGroupDepth + 50);
    const std::string close = Repeat('}', kMaxGroupDepth + 50);
    struct Case {
        const char* name;
        std::string inner;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"picture", R"(a{\pict 0102{\bin2 }}}}b)", "ab\n"},
        {"ignorable", R"(a{\*\foo b{c}}d)", "ad\n"},
        {"font table", R"(a{\fonttbl{\f0 Arial;}}b)", "ab\n"},
        {"text words still count", R"(a\tab b\par c\u1071 d)", "a\tb\ncЯ\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadRtf(R"({\rtf1 )" + open + c.inner + close + "}").PlainText(), c.text);
    }
}

TEST(RtfReaderRobustness, EveryPrefixGivesAPrefixOfTheText) {
    // Without \uN (whose digits could be cut), a truncated document shows the text up to
    // the cut and nothing else.
    const std::string rtf =
        R"({\rtf1\ansi\ansicpg1251\deff0{\fonttbl{\f0\fcharset204 Arial;}{\f1\fcharset2 Symbol;}})"
        R"({\colortbl;\red255\green0\blue0;}{\info{\title T}}\pard\qc\b\fs32 \'d0\'e0\'f1\'f7)"
        R"(\'e5\'f2\par\pard\plain{\pntext\f1\'b7\tab}\cf1 \'cf\'f3\'ed\'ea\'f2 {\i one}\tab two)"
        R"(\line three{\pict\bin3 }}}}\emdash\par{\*\bkmkstart x}four\par})";
    std::string full = ReadRtf(rtf).PlainText();
    ASSERT_EQ(full, "Расчет\n\u2022\tПункт one\ttwo\nthree\u2014\nfour\n");
    // A truncated document may still end its last paragraph, so line breaks are removed before the
    // prefix comparison. ASSERT stops at the first length that fails.
    full.erase(std::remove(full.begin(), full.end(), '\n'), full.end());
    for (std::size_t length = 0; length <= rtf.size(); ++length) {
        std::string text = ReadRtf(std::string_view(rtf).substr(0, length)).PlainText();
        text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
        ASSERT_EQ(full.compare(0, text.size(), text), 0) << "prefix of length " << length;
    }
}

TEST(RtfReaderRobustness, HugeParameters) {
    const Document doc = ReadRtf(R"({\rtf1\fs99999999999999999999 a\li-99999999999999 b\par)"
                                 R"(\uc2147483647\u1071 skipped{}c\f99999999999999999 d})");
    EXPECT_EQ(doc.PlainText(), "ab\nЯcd\n");
    EXPECT_EQ(doc.paragraphs[0].runs[0].format.halfPoints, 3276);
    EXPECT_LT(doc.paragraphs[0].format.leftIndent, 0);
}

TEST(RtfReaderRobustness, ArbitraryTokenSoupGivesValidUtf8) {
    const std::vector<std::string> tokens = {
        "{",
        "}",
        "\\",
        "\\'",
        "\\'e0",
        "\\'f",
        "\\u",
        "\\u-10179",
        "\\u-8694",
        "\\u1071",
        "\\uc0",
        "\\uc3",
        "\\bin",
        "\\bin2 ",
        "\\*",
        "\\pict",
        "\\par",
        "\\pard",
        "\\plain",
        "\\b",
        "\\fs",
        "\\f1",
        "\\cf2",
        "\\fonttbl",
        "\\f1\\fcharset2 Symbol;",
        "\\colortbl",
        ";",
        "\\red300",
        "\\pntext",
        "\\listtext",
        "\\tab",
        "\\line",
        "a",
        "\xd0",
        "\x01",
        " ",
        "\\~",
        "\\-",
        "\\v",
        "\\fcharset128",
        "\\ansicpg932",
        "\\mac",
        "\\deff1",
        "\xff",
        "\r\n",
        "7",
    };
    std::mt19937 random(20040121);
    std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
    std::uniform_int_distribution<int> length(0, 200);
    for (int i = 0; i < 3000; ++i) {
        std::string rtf = "{\\rtf1";
        for (int k = length(random); k > 0; --k) {
            rtf += tokens[pick(random)];
        }
        const Document doc = ReadRtf(rtf);
        ASSERT_TRUE(DocumentIsValidUtf8(doc)) << rtf;
    }
}

} // namespace
