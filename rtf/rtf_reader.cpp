// The reader's main loop: the scanner (scanner) splits the input into braces, control
// words and text; the group stack (group_stack) keeps each group's state and destination;
// this file hands every word and character to the destination of the group it is in.
// The destinations are read apart:
//   body_text     the document's paragraphs and list text (the bullet of a list item),
//   formatting    the character and paragraph formatting of that text,
//   font_table    font names, character sets and the decoder of each font's bytes,
//   colour_table  the colours that \cfN refers to.
// Everything else is skipped: the keyword table (keywords.cpp) marks the destinations the
// reader does not show, among them field instructions (\fldinst; a field's result is read
// as body text) and pictures (\pict, whose \binN data the scanner steps over).
#include "rtf/rtf_reader.h"

#include "rtf/body_text.h"
#include "rtf/colour_table.h"
#include "rtf/font_table.h"
#include "rtf/formatting.h"
#include "rtf/group_stack.h"
#include "rtf/keywords.h"
#include "rtf/scanner.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace zorvel::rtf {

namespace {

using detail::BodyText;
using detail::ColourTable;
using detail::ControlWord;
using detail::Destination;
using detail::FontTable;
using detail::GroupStack;
using detail::Keyword;
using detail::RunPlace;
using detail::Scanner;

class Reader {
public:
    explicit Reader(std::string_view input) : input_(input) {}

    Document Read() {
        while (!input_.AtEnd()) {
            const char c = input_.Peek();
            if (c == '{') {
                input_.ReadByte();
                pendingSkip_ = 0;
                groups_.Open();
            } else if (c == '}') {
                input_.ReadByte();
                pendingSkip_ = 0;
                if (CloseGroup()) {
                    break; // the document's outermost group is closed: the document ends
                }
            } else if (c == '\\') {
                input_.ReadByte();
                ReadControl();
            } else if (c == '\r' || c == '\n') {
                input_.ReadByte(); // line ends in RTF carry no meaning
            } else {
                ReadText();
            }
        }
        FinishParagraph();
        return Finish();
    }

private:
    Destination CurrentDestination() const { return groups_.Top().destination; }

    // Returns true when the group closed is the document's outermost one.
    bool CloseGroup() {
        if (groups_.ClosingOutermost()) {
            FinishParagraph(); // text after the last \par still belongs to the document
            groups_.Close();
            return true;
        }
        const std::optional<Destination> closed = groups_.Close();
        if (closed == Destination::FontTable && CurrentDestination() != Destination::FontTable) {
            fonts_.EndNames();
        }
        if (closed == Destination::ColourTable &&
            CurrentDestination() != Destination::ColourTable) {
            colours_.End();
        }
        return false;
    }

    // --- Control words and symbols ---------------------------------------------

    void ReadControl() {
        if (input_.AtEnd()) {
            return;
        }
        if (input_.AtControlWord()) {
            HandleWord(input_.ReadControlWord());
        } else {
            ReadControlSymbol();
        }
    }

    void ReadControlSymbol() {
        const char symbol = static_cast<char>(input_.ReadByte());
        if (symbol == '*') {
            groups_.SetDestination(Destination::Skip); // an ignorable destination follows
            return;
        }
        if (symbol == '\'') {
            const std::optional<unsigned char> byte = input_.ReadHexByte();
            if (pendingSkip_ > 0) {
                --pendingSkip_;
            } else if (byte) {
                AddByte(*byte);
            }
            return;
        }
        if (pendingSkip_ > 0) {
            --pendingSkip_; // a control symbol counts as one fallback character of \uN
            return;
        }
        switch (symbol) {
        case '\\':
        case '{':
        case '}':
            AddCodePoint(static_cast<unsigned char>(symbol));
            break;
        case '~':
            AddCodePoint(0x00A0); // no-break space
            break;
        case '_':
            AddCodePoint(0x2011); // non-breaking hyphen
            break;
        case '\r':
        case '\n':
            EndParagraph(); // a backslash before a line end is a \par
            break;
        default:
            break; // \- (optional hyphen), \| and \: show nothing
        }
    }

    void HandleWord(const ControlWord& word) {
        if (word.info.keyword == Keyword::Binary) {
            input_.SkipBinary(word.hasParameter ? word.parameter : 0);
            if (pendingSkip_ > 0) {
                --pendingSkip_;
            }
            return;
        }
        if (pendingSkip_ > 0) {
            --pendingSkip_; // a control word counts as one fallback character of \uN
            return;
        }
        if (groups_.BeyondDepth()) {
            HandleWordBeyondDepth(word);
            return;
        }
        switch (CurrentDestination()) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            HandleFontTableWord(word);
            return;
        case Destination::ColourTable:
            if (detail::StartsDestination(word.info.keyword)) {
                groups_.SetDestination(Destination::Skip);
            } else {
                colours_.ApplyWord(word);
            }
            return;
        case Destination::Body:
        case Destination::ListText:
            HandleTextWord(word);
            return;
        }
    }

    // Beyond the tracked depth only text and destinations count; formatting is ignored.
    void HandleWordBeyondDepth(const ControlWord& word) {
        switch (word.info.keyword) {
        case Keyword::SkippedDestination:
        case Keyword::FontTable:
        case Keyword::ColourTable:
        case Keyword::ListText:
            groups_.SetDestination(Destination::Skip);
            return;
        case Keyword::ParagraphEnd:
        case Keyword::LineBreak:
        case Keyword::Tab:
        case Keyword::SpecialChar:
        case Keyword::UnicodeChar:
            if (CurrentDestination() == Destination::Body ||
                CurrentDestination() == Destination::ListText) {
                HandleTextWord(word);
            }
            return;
        default:
            return;
        }
    }

    void HandleFontTableWord(const ControlWord& word) {
        if (detail::StartsDestination(word.info.keyword)) {
            groups_.SetDestination(Destination::Skip); // no text of a font name
            return;
        }
        if (word.info.keyword == Keyword::UnicodeChar) {
            if (word.hasParameter) {
                fonts_.AddToName(detail::UnicodeOfParameter(word.parameter));
                pendingSkip_ = groups_.Top().unicodeSkip;
            }
            return;
        }
        fonts_.ApplyWord(word);
    }

    // A word in body text or list text.
    void HandleTextWord(const ControlWord& word) {
        detail::GroupState& top = groups_.Top();
        if (detail::ApplyCharacterWord(word, top.chars) ||
            detail::ApplyParagraphWord(word, top.paragraph)) {
            return;
        }
        switch (word.info.keyword) {
        // Destinations.
        case Keyword::SkippedDestination:
            groups_.SetDestination(Destination::Skip);
            return;
        case Keyword::FontTable:
            groups_.SetDestination(Destination::FontTable);
            return;
        case Keyword::ColourTable:
            groups_.SetDestination(Destination::ColourTable);
            colours_.Begin();
            return;
        case Keyword::ListText:
            groups_.SetDestination(Destination::ListText);
            return;
        // Document.
        case Keyword::Ansi:
            documentCodePage_ = 1252;
            return;
        case Keyword::Mac:
            documentCodePage_ = 10000;
            return;
        case Keyword::Pc:
            documentCodePage_ = 437;
            return;
        case Keyword::Pca:
            documentCodePage_ = 850;
            return;
        case Keyword::AnsiCodePage:
            if (word.hasParameter && word.parameter > 0) {
                documentCodePage_ = word.parameter;
            }
            return;
        case Keyword::DefaultFont:
            if (word.hasParameter) {
                defaultFont_ = word.parameter;
            }
            return;
        case Keyword::UnicodeSkip:
            if (word.hasParameter) {
                top.unicodeSkip = std::max(word.parameter, 0);
            }
            return;
        // Text.
        case Keyword::ParagraphEnd:
            EndParagraph();
            return;
        case Keyword::LineBreak:
            AddCodePoint(U'\n');
            return;
        case Keyword::Tab:
            AddCodePoint(U'\t');
            return;
        case Keyword::SpecialChar:
            AddCodePoint(word.info.character);
            return;
        case Keyword::UnicodeChar:
            if (word.hasParameter) {
                AddUnicode(detail::UnicodeOfParameter(word.parameter));
                pendingSkip_ = top.unicodeSkip;
            }
            return;
        default:
            return; // words of the tables, \rtf, and words the reader does not know
        }
    }

    // --- Text ---------------------------------------------------------------

    int EffectiveFont() const {
        const int font = groups_.Top().chars.font;
        return font >= 0 ? font : defaultFont_;
    }

    const ByteDecoder& Decoder() { return fonts_.DecoderOf(EffectiveFont(), documentCodePage_); }

    RunPlace Place() const {
        const detail::GroupState& top = groups_.Top();
        return RunPlace{
            top.destination == Destination::ListText,
            detail::ResolveFormat(top.chars, EffectiveFont(), colours_.Find(top.chars.colour))};
    }

    // Plain text between control words: fallback characters of \uN are skipped, runs of
    // ASCII go in whole, other bytes one at a time through the current font's code page.
    void ReadText() {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            input_.ReadByte();
            return;
        }
        if (groups_.TextDropped()) {
            input_.SkipText();
            return;
        }
        const Destination destination = CurrentDestination();
        if (destination == Destination::FontTable || destination == Destination::ColourTable) {
            AddByte(input_.ReadByte());
            return;
        }
        if (Decoder().AsciiCompatible()) {
            const std::string_view ascii = input_.ReadAscii();
            if (!ascii.empty()) {
                text_.Append(ascii, Place());
                return;
            }
        }
        AddByte(input_.ReadByte());
    }

    void AddByte(unsigned char byte) {
        switch (CurrentDestination()) {
        case Destination::FontTable:
            fonts_.AddNameByte(byte, documentCodePage_);
            return;
        case Destination::ColourTable:
            colours_.AddByte(byte);
            return;
        case Destination::Skip:
            return;
        case Destination::Body:
        case Destination::ListText:
            break;
        }
        if (byte == '\t') {
            AddCodePoint(U'\t');
        } else if (byte >= 0x20) {
            AddCodePoint(Decoder().Decode(byte));
        }
    }

    // A character of a \uN in body text or list text.
    void AddUnicode(char32_t codePoint) {
        if (groups_.TextDropped()) {
            return;
        }
        text_.AppendUnicode(codePoint, Decoder(), Place());
    }

    // A character from a control word or symbol, or a decoded byte, in any destination.
    void AddCodePoint(char32_t codePoint) {
        if (CurrentDestination() == Destination::FontTable) {
            fonts_.AddToName(codePoint);
            return;
        }
        if (groups_.TextDropped() || CurrentDestination() == Destination::ColourTable) {
            return;
        }
        text_.AppendCodePoint(codePoint, Place());
    }

    // --- Paragraphs ---------------------------------------------------------

    void EndParagraph() {
        if (CurrentDestination() != Destination::Body || groups_.TextDropped()) {
            return; // a \par inside list text or a skipped destination ends nothing
        }
        text_.EndParagraph(groups_.Top().paragraph, Place());
    }

    void FinishParagraph() { text_.FinishParagraph(groups_.Top().paragraph, Place()); }

    Document Finish() {
        Document doc;
        doc.fonts = fonts_.Finish(documentCodePage_);
        doc.paragraphs = text_.Finish();
        doc.defaultFont = defaultFont_;
        return doc;
    }

    Scanner input_;
    GroupStack groups_;
    int pendingSkip_ = 0; // fallback characters of a \uN still to skip

    int documentCodePage_ = 1252;
    int defaultFont_ = 0;
    FontTable fonts_;
    ColourTable colours_;
    BodyText text_;
};

} // namespace

Document ReadRtf(std::string_view rtf) {
    return Reader(rtf).Read();
}

} // namespace zorvel::rtf
