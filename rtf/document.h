#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The document model that the RTF reader produces: paragraphs of formatted runs, with the
// fonts and colours the runs refer to. All text is UTF-8.
namespace zorvel::rtf {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};

// One entry of the font table, addressed by its number (\fN).
struct Font {
    int number = 0;
    std::string name;
    int charset = -1;      // \fcharsetN; -1 when the table gives none
    int codePage = 0;      // the code page its \'hh bytes are in
    bool symbolic = false; // a symbol font whose characters the reader turned into Unicode
};

enum class VerticalPosition { Normal, Superscript, Subscript };

struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    VerticalPosition position = VerticalPosition::Normal;
    int halfPoints = 24; // font size in half-points (\fsN): 24 is 12 pt
    int font = -1;       // font number in Document::fonts; -1 when the document has none
    bool automaticColour = true;
    Colour colour; // text colour, when not automatic
    bool operator==(const CharFormat&) const = default;
};

struct Run {
    std::string text; // tabs as '\t', line breaks inside a paragraph as '\n'
    CharFormat format;
};

enum class Alignment { Left, Centre, Right, Justify };

// Paragraph formatting; lengths in twips (1/1440 inch), as the document gives them.
struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0; // relative to the left indent; negative for a hanging indent
    int spaceBefore = 0;
    int spaceAfter = 0;
    bool operator==(const ParagraphFormat&) const = default;
};

struct Paragraph {
    ParagraphFormat format;
    std::vector<Run> listText; // the bullet or number of a list item with its tab; may be empty
    std::vector<Run> runs;

    // The paragraph's text without formatting, list text included.
    std::string PlainText() const;
};

struct Document {
    std::vector<Font> fonts;
    std::vector<Paragraph> paragraphs;
    int defaultFont = 0; // \deffN

    // The font numbered `number`, or nullptr.
    const Font* FindFont(int number) const;
    // The whole text, paragraphs separated by '\n'.
    std::string PlainText() const;
};

} // namespace zorvel::rtf
