#include "rtf/document.h"

namespace zorvel::rtf {

std::string Paragraph::PlainText() const {
    std::string text;
    for (const Run& run : listText) {
        text += run.text;
    }
    for (const Run& run : runs) {
        text += run.text;
    }
    return text;
}

const Font* Document::FindFont(int number) const {
    // The last definition of a number wins, as it does while reading.
    for (auto it = fonts.rbegin(); it != fonts.rend(); ++it) {
        if (it->number == number) {
            return &*it;
        }
    }
    return nullptr;
}

std::string Document::PlainText() const {
    std::string text;
    for (const Paragraph& paragraph : paragraphs) {
        text += paragraph.PlainText();
        text += '\n';
    }
    return text;
}

} // namespace zorvel::rtf
