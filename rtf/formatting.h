#pragma once

#include "rtf/document.h"
#include "rtf/keywords.h"

#include <optional>

// Character and paragraph formatting of body text and list text, as the control words of
// a group set it.
namespace zorvel::rtf::detail {

inline constexpr int kDefaultHalfPoints = 24; // 12 pt

// Character formatting as the control words set it; fonts and colours are resolved
// against the tables only when text is added.
struct CharState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    VerticalPosition position = VerticalPosition::Normal;
    int halfPoints = kDefaultHalfPoints;
    int font = -1;  // -1: the document's default font
    int colour = 0; // index into the colour table; 0 is the automatic colour
};

// Applies a character formatting word (\plain, \b, \i, \ul, \fs, \f, \cf, \super and the
// like) to `chars`. False when `word` is not one.
bool ApplyCharacterWord(const ControlWord& word, CharState& chars);

// Applies a paragraph formatting word (\pard, \ql, \qc, \li, \sb and the like) to
// `paragraph`. False when `word` is not one.
bool ApplyParagraphWord(const ControlWord& word, ParagraphFormat& paragraph);

// The format of a run: `font` is the font the text is in (the document's default when the
// group names none), `colour` the colour table's entry for chars.colour (nullopt: automatic).
CharFormat ResolveFormat(const CharState& chars, int font, const std::optional<Colour>& colour);

} // namespace zorvel::rtf::detail
