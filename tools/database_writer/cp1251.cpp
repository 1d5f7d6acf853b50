#include "tools/database_writer/cp1251.h"

#include <stdexcept>

namespace zorvel::tools {

namespace {

// Decodes the code point that starts at `pos` and advances `pos` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        throw std::invalid_argument("invalid UTF-8 lead byte");
    }
    if (pos + length > text.size()) {
        throw std::invalid_argument("truncated UTF-8 sequence");
    }
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            throw std::invalid_argument("invalid UTF-8 continuation byte");
        }
        value = (value << 6) | (next & 0x3F);
    }
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < Smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        throw std::invalid_argument("overlong or invalid UTF-8 sequence");
    }
    pos += length;
    return value;
}

unsigned char ToWindows1251(char32_t c) {
    if (c < 0x80) {
        return static_cast<unsigned char>(c);
    }
    if (c >= 0x0410 && c <= 0x044F) { // А..я
        return static_cast<unsigned char>(0xC0 + (c - 0x0410));
    }
    switch (c) {
    case 0x0401: // Ё
        return 0xA8;
    case 0x0451: // ё
        return 0xB8;
    case 0x2116: // №
        return 0xB9;
    case 0x00AB: // «
        return 0xAB;
    case 0x00BB: // »
        return 0xBB;
    case 0x2013: // en dash
        return 0x96;
    case 0x2014: // em dash
        return 0x97;
    default:
        throw std::invalid_argument("character not in the windows-1251 subset");
    }
}

} // namespace

std::string EncodeWindows1251(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        out.push_back(static_cast<char>(ToWindows1251(NextCodePoint(utf8, pos))));
    }
    return out;
}

} // namespace zorvel::tools
