#pragma once

#include <string_view>

namespace zorvel::rtf::detail {

// The control words the reader acts on. Every other control word is ignored.
enum class Keyword {
    Unknown,
    // Destinations.
    SkippedDestination, // \info, \stylesheet, \pict, \object, \header, \footer and the like
    FontTable,
    ColourTable,
    ListText, // \pntext, \listtext: the bullet or number of a list item
    // Document.
    Rtf,
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCodePage,
    DefaultFont,
    UnicodeSkip, // \ucN
    // Font and colour tables.
    FontCharset,
    FontCodePage, // \cpgN
    Red,
    Green,
    Blue,
    // Text.
    ParagraphEnd, // \par, \sect, \row
    LineBreak,    // \line, \page
    Tab,          // \tab, \cell, \nestcell
    UnicodeChar,  // \uN
    Binary,       // \binN
    SpecialChar,  // \emdash, \bullet, \lquote and others: one fixed character
    // Character formatting.
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    FontSize,
    Font,
    Colour,
    Superscript,
    Subscript,
    NoSuperSub,
    Hidden, // \v
    // Paragraph formatting.
    ParagraphDefault, // \pard
    AlignLeft,
    AlignCentre,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstLineIndent,
    SpaceBefore,
    SpaceAfter,
};

struct KeywordInfo {
    Keyword keyword = Keyword::Unknown;
    char32_t character = 0; // the character of a SpecialChar
};

// The meaning of control word `name` (letters only, without backslash and parameter).
KeywordInfo FindKeyword(std::string_view name);

// A control word as read: its meaning and its numeric parameter, if it has one.
struct ControlWord {
    KeywordInfo info;
    bool hasParameter = false;
    int parameter = 0; // saturates at INT_MAX and INT_MIN + 1
};

// True for the words that start a destination of their own: inside a table or beyond the
// tracked depth they turn the group into a skipped one.
bool StartsDestination(Keyword keyword);

// The character of \uN: a signed 16-bit number, so characters above U+7FFF come
// negative; values outside 16 bits give U+FFFD.
char32_t UnicodeOfParameter(int parameter);

} // namespace zorvel::rtf::detail
