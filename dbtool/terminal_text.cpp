#include "dbtool/terminal_text.h"

#include "calc/number_text.h"
#include "dbtool/message_text.h"
#include "text/utf8.h"

namespace zorvel::dbtool {

std::string TerminalText(std::string_view utf8) {
    const std::string repaired = text::RepairUtf8(utf8);
    std::string text;
    text.reserve(repaired.size());
    for (std::size_t i = 0; i < repaired.size(); ++i) {
        const auto byte = static_cast<unsigned char>(repaired[i]);
        const bool c1Control = byte == 0xC2 && i + 1 < repaired.size() &&
                               static_cast<unsigned char>(repaired[i + 1]) >= 0x80 &&
                               static_cast<unsigned char>(repaired[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F) {
            text += '?';
        } else if (c1Control) {
            text += '?';
            ++i; // both bytes of the C1 control
        } else {
            text += repaired[i];
        }
    }
    return text;
}

std::string PadLeft(const std::string& text, std::size_t width) {
    const std::size_t length = text::Utf8Length(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}

std::string PadRight(const std::string& text, std::size_t width) {
    const std::size_t length = text::Utf8Length(text);
    return length >= width ? text : text + std::string(width - length, ' ');
}

std::string LampsText(const LampList& lamps) {
    std::string text;
    for (const auto& lamp : lamps) {
        if (!text.empty()) {
            text += "; ";
        }
        text +=
            TerminalText(lamp.LampName) + " " + FormatNumberExact(lamp.LampFlux) + " " + Tr("lm");
    }
    return text;
}

} // namespace zorvel::dbtool
