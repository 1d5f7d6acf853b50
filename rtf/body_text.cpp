#include "rtf/body_text.h"

#include "text/utf8.h"

#include <string>
#include <utility>

namespace zorvel::rtf::detail {

void BodyText::Append(std::string_view utf8, const RunPlace& place) {
    FlushSurrogate(place);
    AppendToRun(utf8, place);
}

void BodyText::AppendCodePoint(char32_t codePoint, const RunPlace& place) {
    std::string utf8;
    text::AppendUtf8(utf8, codePoint);
    Append(utf8, place);
}

void BodyText::AppendUnicode(char32_t codePoint, const ByteDecoder& decoder,
                             const RunPlace& place) {
    if (codePoint >= 0xDC00 && codePoint <= 0xDFFF && highSurrogate_ != 0) {
        const char32_t combined =
            0x10000 + ((highSurrogate_ - 0xD800) << 10) + (codePoint - 0xDC00);
        highSurrogate_ = 0;
        AppendCodePoint(combined, place);
        return;
    }
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
        FlushSurrogate(place);
        highSurrogate_ = codePoint;
        return;
    }
    if (codePoint < 0x20 && codePoint != U'\t') {
        return; // control characters carry nothing to show
    }
    AppendCodePoint(decoder.MapUnicode(codePoint), place);
}

void BodyText::EndParagraph(const ParagraphFormat& format, const RunPlace& place) {
    FlushSurrogate(place);
    paragraph_.format = format;
    paragraphs_.push_back(std::move(paragraph_));
    paragraph_ = Paragraph{};
}

void BodyText::FinishParagraph(const ParagraphFormat& format, const RunPlace& place) {
    FlushSurrogate(place);
    if (paragraph_.runs.empty() && paragraph_.listText.empty()) {
        return;
    }
    EndParagraph(format, place);
}

void BodyText::FlushSurrogate(const RunPlace& place) {
    if (highSurrogate_ != 0) {
        highSurrogate_ = 0;
        AppendToRun("\xEF\xBF\xBD", place); // a high surrogate without its low half
    }
}

void BodyText::AppendToRun(std::string_view utf8, const RunPlace& place) {
    std::vector<Run>& runs = place.listText ? paragraph_.listText : paragraph_.runs;
    if (runs.empty() || !(runs.back().format == place.format)) {
        runs.push_back(Run{std::string(), place.format});
    }
    runs.back().text += utf8;
}

} // namespace zorvel::rtf::detail
