#pragma once

#include "rtf/document.h"
#include "rtf/text_encoding.h"

#include <string_view>
#include <vector>

namespace zorvel::rtf::detail {

// Where a piece of text goes and how it looks.
struct RunPlace {
    bool listText = false; // the bullet or number of the paragraph rather than its text
    CharFormat format;
};

// The document's paragraphs as they are read: text joins the last run while the format
// stays the same, and a \par ends the paragraph.
class BodyText {
public:
    // Text already in UTF-8.
    void Append(std::string_view utf8, const RunPlace& place);
    void AppendCodePoint(char32_t codePoint, const RunPlace& place);
    // A character of a \uN: symbol fonts map their private-use characters back through
    // `decoder`, pairs of surrogates combine into one character, and control characters
    // other than the tab show nothing.
    void AppendUnicode(char32_t codePoint, const ByteDecoder& decoder, const RunPlace& place);

    // Ends the paragraph being read, with formatting `format`.
    void EndParagraph(const ParagraphFormat& format, const RunPlace& place);
    // Keeps a paragraph that the document ended without a \par.
    void FinishParagraph(const ParagraphFormat& format, const RunPlace& place);

    std::vector<Paragraph> Finish() { return std::move(paragraphs_); }

private:
    void FlushSurrogate(const RunPlace& place);
    void AppendToRun(std::string_view utf8, const RunPlace& place);

    std::vector<Paragraph> paragraphs_;
    Paragraph paragraph_;        // the paragraph being read
    char32_t highSurrogate_ = 0; // the first half of a pair, waiting for the second
};

} // namespace zorvel::rtf::detail
