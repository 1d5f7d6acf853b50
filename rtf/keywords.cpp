#include "rtf/keywords.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace zorvel::rtf::detail {

namespace {

// One table row: a control word name and the meaning it maps to; several names can share a
// meaning, as \cell and \nestcell both act as a tab.
struct Entry {
    std::string_view name;
    KeywordInfo info;
};

// Meaning of a word that is not a fixed character; character stays 0.
constexpr KeywordInfo K(Keyword keyword) {
    return KeywordInfo{keyword, 0};
}
// Meaning of a word that stands for one fixed character, such as \emdash for U+2014.
constexpr KeywordInfo C(char32_t character) {
    return KeywordInfo{Keyword::SpecialChar, character};
}
// Shared by every destination the reader drops, from \info to \pict.
constexpr KeywordInfo kSkip = K(Keyword::SkippedDestination);
constexpr KeywordInfo kUnderline = K(Keyword::Underline);

// Sorted by name for the binary search below.
constexpr std::array kEntries = {
    Entry{"aftncn", kSkip},
    Entry{"aftnsep", kSkip},
    Entry{"aftnsepc", kSkip},
    Entry{"annotation", kSkip},
    Entry{"ansi", K(Keyword::Ansi)},
    Entry{"ansicpg", K(Keyword::AnsiCodePage)},
    Entry{"atnauthor", kSkip},
    Entry{"atndate", kSkip},
    Entry{"atnicn", kSkip},
    Entry{"atnid", kSkip},
    Entry{"atnparent", kSkip},
    Entry{"atnref", kSkip},
    Entry{"atntime", kSkip},
    Entry{"author", kSkip},
    Entry{"b", K(Keyword::Bold)},
    Entry{"bin", K(Keyword::Binary)},
    Entry{"bkmkend", kSkip},
    Entry{"bkmkstart", kSkip},
    Entry{"blue", K(Keyword::Blue)},
    Entry{"bullet", C(0x2022)},
    Entry{"buptim", kSkip},
    Entry{"cell", K(Keyword::Tab)},
    Entry{"cf", K(Keyword::Colour)},
    Entry{"colortbl", K(Keyword::ColourTable)},
    Entry{"comment", kSkip},
    Entry{"cpg", K(Keyword::FontCodePage)},
    Entry{"creatim", kSkip},
    Entry{"datafield", kSkip},
    Entry{"deff", K(Keyword::DefaultFont)},
    Entry{"do", kSkip},
    Entry{"doccomm", kSkip},
    Entry{"docvar", kSkip},
    Entry{"emdash", C(0x2014)},
    Entry{"emspace", C(0x2003)},
    Entry{"endash", C(0x2013)},
    Entry{"enspace", C(0x2002)},
    Entry{"f", K(Keyword::Font)},
    Entry{"fcharset", K(Keyword::FontCharset)},
    Entry{"fi", K(Keyword::FirstLineIndent)},
    Entry{"filetbl", kSkip},
    Entry{"fldinst", kSkip},
    Entry{"fonttbl", K(Keyword::FontTable)},
    Entry{"footer", kSkip},
    Entry{"footerf", kSkip},
    Entry{"footerl", kSkip},
    Entry{"footerr", kSkip},
    Entry{"footnote", kSkip},
    Entry{"fs", K(Keyword::FontSize)},
    Entry{"ftncn", kSkip},
    Entry{"ftnsep", kSkip},
    Entry{"ftnsepc", kSkip},
    Entry{"green", K(Keyword::Green)},
    Entry{"header", kSkip},
    Entry{"headerf", kSkip},
    Entry{"headerl", kSkip},
    Entry{"headerr", kSkip},
    Entry{"i", K(Keyword::Italic)},
    Entry{"info", kSkip},
    Entry{"keywords", kSkip},
    Entry{"ldblquote", C(0x201C)},
    Entry{"li", K(Keyword::LeftIndent)},
    Entry{"line", K(Keyword::LineBreak)},
    Entry{"listoverridetable", kSkip},
    Entry{"listtable", kSkip},
    Entry{"listtext", K(Keyword::ListText)},
    Entry{"lquote", C(0x2018)},
    Entry{"ltrmark", C(0x200E)},
    Entry{"mac", K(Keyword::Mac)},
    Entry{"nestcell", K(Keyword::Tab)},
    Entry{"nonshppict", kSkip},
    Entry{"nosupersub", K(Keyword::NoSuperSub)},
    Entry{"objdata", kSkip},
    Entry{"object", kSkip},
    Entry{"operator", kSkip},
    Entry{"page", K(Keyword::LineBreak)},
    Entry{"par", K(Keyword::ParagraphEnd)},
    Entry{"pard", K(Keyword::ParagraphDefault)},
    Entry{"pc", K(Keyword::Pc)},
    Entry{"pca", K(Keyword::Pca)},
    Entry{"pict", kSkip},
    Entry{"plain", K(Keyword::Plain)},
    Entry{"pntext", K(Keyword::ListText)},
    Entry{"pntxta", kSkip},
    Entry{"pntxtb", kSkip},
    Entry{"printim", kSkip},
    Entry{"private", kSkip},
    Entry{"qc", K(Keyword::AlignCentre)},
    Entry{"qd", K(Keyword::AlignJustify)},
    Entry{"qj", K(Keyword::AlignJustify)},
    Entry{"ql", K(Keyword::AlignLeft)},
    Entry{"qmspace", C(0x2005)},
    Entry{"qr", K(Keyword::AlignRight)},
    Entry{"rdblquote", C(0x201D)},
    Entry{"red", K(Keyword::Red)},
    Entry{"revtbl", kSkip},
    Entry{"revtim", kSkip},
    Entry{"ri", K(Keyword::RightIndent)},
    Entry{"row", K(Keyword::ParagraphEnd)},
    Entry{"rquote", C(0x2019)},
    Entry{"rtf", K(Keyword::Rtf)},
    Entry{"rtlmark", C(0x200F)},
    Entry{"rxe", kSkip},
    Entry{"sa", K(Keyword::SpaceAfter)},
    Entry{"sb", K(Keyword::SpaceBefore)},
    Entry{"sect", K(Keyword::ParagraphEnd)},
    Entry{"strike", K(Keyword::Strike)},
    Entry{"striked", K(Keyword::Strike)},
    Entry{"stylesheet", kSkip},
    Entry{"sub", K(Keyword::Subscript)},
    Entry{"subject", kSkip},
    Entry{"super", K(Keyword::Superscript)},
    Entry{"tab", K(Keyword::Tab)},
    Entry{"tc", kSkip},
    Entry{"template", kSkip},
    Entry{"title", kSkip},
    Entry{"txe", kSkip},
    Entry{"u", K(Keyword::UnicodeChar)},
    Entry{"uc", K(Keyword::UnicodeSkip)},
    Entry{"ul", kUnderline},
    Entry{"uld", kUnderline},
    Entry{"uldash", kUnderline},
    Entry{"uldashd", kUnderline},
    Entry{"uldashdd", kUnderline},
    Entry{"uldb", kUnderline},
    Entry{"ulhwave", kUnderline},
    Entry{"ulldash", kUnderline},
    Entry{"ulnone", K(Keyword::UnderlineNone)},
    Entry{"ulth", kUnderline},
    Entry{"ulthd", kUnderline},
    Entry{"ulthdash", kUnderline},
    Entry{"ulthdashd", kUnderline},
    Entry{"ulthdashdd", kUnderline},
    Entry{"ulthldash", kUnderline},
    Entry{"ululdbwave", kUnderline},
    Entry{"ulw", kUnderline},
    Entry{"ulwave", kUnderline},
    Entry{"userprops", kSkip},
    Entry{"v", K(Keyword::Hidden)},
    Entry{"xe", kSkip},
    Entry{"zwj", C(0x200D)},
    Entry{"zwnj", C(0x200C)},
};

// Strict less-than between neighbours, so a duplicate name fails as surely as a misplaced one.
constexpr bool IsSorted() {
    for (std::size_t i = 1; i < kEntries.size(); ++i) {
        if (!(kEntries[i - 1].name < kEntries[i].name)) {
            return false;
        }
    }
    return true;
}
// Runs at compile time; an unsorted table stops the build instead of making lower_bound miss
// names.
static_assert(IsSorted(), "keyword table must be sorted by name");

} // namespace

// lower_bound finds the first entry not less than name, and only an exact match counts. For "bo"
// it lands on "bullet", which differs, so the result is Unknown.
KeywordInfo FindKeyword(std::string_view name) {
    const auto it = std::lower_bound(std::begin(kEntries), std::end(kEntries), name,
                                     [](const Entry& e, std::string_view n) { return e.name < n; });
    // Checking against the end first avoids reading past the table when name sorts after "zwnj".
    if (it != std::end(kEntries) && it->name == name) {
        return it->info;
    }
    // A value-initialised KeywordInfo: Keyword::Unknown with character 0, which the reader
    // ignores.
    return {};
}

bool StartsDestination(Keyword keyword) {
    // These are the four keywords that HandleTextWord turns into a destination; SpecialChar,
    // UnicodeChar and formatting words return false.
    return keyword == Keyword::SkippedDestination || keyword == Keyword::FontTable ||
           keyword == Keyword::ColourTable || keyword == Keyword::ListText;
}

char32_t UnicodeOfParameter(int parameter) {
    if (parameter < 0 && parameter >= -32768) {
        return static_cast<char32_t>(parameter + 65536);
    }
    if (parameter < 0 || parameter > 0xFFFF) {
        return 0xFFFD;
    }
    return static_cast<char32_t>(parameter);
}

} // namespace zorvel::rtf::detail
