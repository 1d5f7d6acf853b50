/*
 * Turns character and paragraph formatting words into changes of a group's CharState and
 * ParagraphFormat; each Apply function returns false for words outside its own set so the caller
 * can try the next. ResolveFormat later combines a CharState with the font and colour already
 * looked up into a run's CharFormat.
 */
#include "rtf/formatting.h"

#include <algorithm>

namespace zorvel::rtf::detail {

namespace {

constexpr int kMaxFontHalfPoints = 3276; // 1638 pt, the largest size word processors allow

} // namespace

bool ApplyCharacterWord(const ControlWord& word, CharState& chars) {
    const bool hasParameter = word.hasParameter;
    const int parameter = word.parameter;
    // Any nonzero parameter counts as on, so \b2 and \b-1 both turn bold on.
    const bool on = !hasParameter || parameter != 0; // \b, \b1 on; \b0 off
    switch (word.info.keyword) {
    case Keyword::Plain:
        // \plain resets every field, including font back to -1 and colour to 0.
        chars = CharState{};
        return true;
    case Keyword::Bold:
        chars.bold = on;
        return true;
    case Keyword::Italic:
        chars.italic = on;
        return true;
    case Keyword::Underline:
        chars.underline = on;
        return true;
    case Keyword::UnderlineNone:
        chars.underline = false;
        return true;
    case Keyword::Strike:
        chars.strike = on;
        return true;
    case Keyword::Hidden:
        chars.hidden = on;
        return true;
    case Keyword::FontSize:
        // For example, \fs0 or \fs-4 gives 24, and \fs5000 is capped at 3276.
        chars.halfPoints = hasParameter && parameter > 0 ? std::min(parameter, kMaxFontHalfPoints)
                                                         : kDefaultHalfPoints;
        return true;
    case Keyword::Font:
        // \f without a number keeps the current font.
        if (hasParameter) {
            chars.font = parameter;
        }
        return true;
    case Keyword::Colour:
        // A negative index such as \cf-2 becomes 0, the automatic colour.
        chars.colour = hasParameter ? std::max(parameter, 0) : 0;
        return true;
    case Keyword::Superscript:
        // \super0 sets Normal even when the text was subscript.
        chars.position = on ? VerticalPosition::Superscript : VerticalPosition::Normal;
        return true;
    case Keyword::Subscript:
        chars.position = on ? VerticalPosition::Subscript : VerticalPosition::Normal;
        return true;
    case Keyword::NoSuperSub:
        chars.position = VerticalPosition::Normal;
        return true;
    default:
        return false;
    }
}

bool ApplyParagraphWord(const ControlWord& word, ParagraphFormat& paragraph) {
    // Lengths in twips; a length word without a number sets 0.
    const int length = word.hasParameter ? word.parameter : 0;
    switch (word.info.keyword) {
    case Keyword::ParagraphDefault:
        // \pard restores every paragraph field to its default.
        paragraph = ParagraphFormat{};
        return true;
    case Keyword::AlignLeft:
        paragraph.alignment = Alignment::Left;
        return true;
    case Keyword::AlignCentre:
        paragraph.alignment = Alignment::Centre;
        return true;
    case Keyword::AlignRight:
        paragraph.alignment = Alignment::Right;
        return true;
    case Keyword::AlignJustify:
        paragraph.alignment = Alignment::Justify;
        return true;
    case Keyword::LeftIndent:
        paragraph.leftIndent = length;
        return true;
    case Keyword::RightIndent:
        paragraph.rightIndent = length;
        return true;
    // Negative values such as \fi-360 pass through unchanged.
    case Keyword::FirstLineIndent:
        paragraph.firstLineIndent = length;
        return true;
    case Keyword::SpaceBefore:
        paragraph.spaceBefore = length;
        return true;
    case Keyword::SpaceAfter:
        paragraph.spaceAfter = length;
        return true;
    default:
        return false;
    }
}

CharFormat ResolveFormat(const CharState& chars, int font, const std::optional<Colour>& colour) {
    CharFormat format;
    format.bold = chars.bold;
    format.italic = chars.italic;
    format.underline = chars.underline;
    format.strike = chars.strike;
    format.position = chars.position;
    format.halfPoints = chars.halfPoints;
    format.font = font;
    // Without a table colour the format keeps its default automatic colour; hidden has no
    // counterpart in CharFormat and is not copied.
    if (colour) {
        format.automaticColour = false;
        format.colour = *colour;
    }
    return format;
}

} // namespace zorvel::rtf::detail
