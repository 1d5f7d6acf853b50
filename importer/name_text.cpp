#include "importer/name_text.h"

#include "text/utf8.h"
#include "text/windows1251.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace zorvel::importer {

namespace {

constexpr std::string_view Ellipsis = "\u2026";

// The replacement of a character of ISO 8859-1's upper half that windows-1251 lacks, or
// nullptr for one it holds or has no fitting replacement for.
const char* Latin1Replacement(char32_t c) {
    static constexpr std::array<const char*, 64> Letters = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
        "D", "N", "O", "O", "O", "O", "O",  "x", "O", "U", "U", "U", "U", "Y", "Th", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  "/", "o", "u", "u", "u", "u", "y", "th", "y"};
    if (c >= 0xC0 && c <= 0xFF) {
        return Letters[c - 0xC0];
    }
    switch (c) {
    case 0xB9:
        return "1";
    case 0xB2:
        return "2";
    case 0xB3:
        return "3";
    default:
        return nullptr;
    }
}

struct Character {
    char32_t codePoint;
    std::string_view bytes;
};

// The characters of well-formed UTF-8 text.
std::vector<Character> Characters(std::string_view utf8) {
    std::vector<Character> characters;
    for (std::size_t i = 0; i < utf8.size();) {
        const text::DecodedUtf8 decoded = text::DecodeUtf8(utf8.substr(i));
        const std::size_t length = std::max<std::size_t>(1, decoded.length);
        characters.push_back({decoded.length == 0 ? text::ReplacementCharacter : decoded.codePoint,
                              utf8.substr(i, length)});
        i += length;
    }
    return characters;
}

bool IsBlankOrControl(char32_t c) {
    return c <= 0x20 || (c >= 0x7F && c <= 0xA0);
}

bool IsCutPunctuation(char c) {
    return c == ' ' || c == ',' || c == ';' || c == '-' || c == ':';
}

std::string TrimCutEnd(std::string text) {
    while (!text.empty() && IsCutPunctuation(text.back())) {
        text.pop_back();
    }
    return text;
}

// Small letters of ASCII and of the Russian alphabet.
bool IsSmallLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 0x430 && c <= 0x44F) || c == 0x451;
}

char32_t Small(char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        return c + ('a' - 'A');
    }
    if (c >= 0x410 && c <= 0x42F) {
        return c + 0x20;
    }
    return c == 0x401 ? 0x451 : c; // Ё
}

char32_t Capital(char32_t c) {
    if (c >= 'a' && c <= 'z') {
        return c - ('a' - 'A');
    }
    if (c >= 0x430 && c <= 0x44F) {
        return c - 0x20;
    }
    return c == 0x451 ? 0x401 : c;
}

// Abbreviations of lamp technology kept in capitals.
bool IsAbbreviation(std::string_view word) {
    static constexpr std::string_view Known[] = {
        "LED", "OLED", "CFL", "HID", "HPS", "LPS",  "MH",   "CMH",  "HQI", "HIT",  "HIE",
        "QT",  "PAR",  "AR",  "MR",  "GLS", "RGB",  "RGBW", "COB",  "SMD", "DALI", "DC",
        "AC",  "UV",   "IR",  "CRI", "CCT", "CDM",  "HCI",  "HST",  "HSE", "HQL",  "HPL",
        "TC",  "TCL",  "TL",  "PL",  "ESL", "SON",  "ЛБ",   "ЛД",   "ЛДЦ", "ЛТБ",  "ЛЛ",
        "ЛН",  "КЛЛ",  "КГ",  "ДРЛ", "ДРИ", "ДНАТ", "МГЛ",  "ЭПРА", "ПРА"};
    return std::find(std::begin(Known), std::end(Known), word) != std::end(Known);
}

bool HoldsDigit(std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string FieldText(std::string_view utf8) {
    std::string result;
    bool pendingSpace = false;
    for (const Character& character : Characters(utf8)) {
        const char32_t c = character.codePoint;
        if (c == text::ReplacementCharacter) {
            return {}; // garbled: better no name from this text than a wrong one
        }
        if (IsBlankOrControl(c)) {
            pendingSpace = !result.empty();
            continue;
        }
        if (pendingSpace) {
            result += ' ';
            pendingSpace = false;
        }
        if (c == '"') {
            result += '\'';
        } else if (const char* replacement = Latin1Replacement(c)) {
            result += replacement;
        } else {
            result += character.bytes;
        }
    }
    return result;
}

std::string UnwritableCharacter(std::string_view utf8) {
    for (const Character& character : Characters(utf8)) {
        if (!text::IsWindows1251Encodable(character.bytes)) {
            return std::string(character.bytes);
        }
    }
    return {};
}

std::string WholeWordsCut(std::string_view text, std::size_t limit) {
    if (text::Utf8Length(text) <= limit) {
        return std::string(text);
    }
    const std::string_view head = text::FirstUtf8Characters(text, limit);
    if (text[head.size()] == ' ') {
        return TrimCutEnd(std::string(head)); // the cut falls between two words
    }
    const std::size_t lastSpace = head.rfind(' ');
    if (lastSpace != std::string_view::npos) {
        const std::string cut = TrimCutEnd(std::string(head.substr(0, lastSpace)));
        if (!cut.empty()) {
            return cut;
        }
    }
    return TrimCutEnd(std::string(text::FirstUtf8Characters(text, limit - 1))) +
           std::string(Ellipsis);
}

std::string ReadableCase(std::string_view text) {
    const std::vector<Character> characters = Characters(text);
    if (std::any_of(characters.begin(), characters.end(),
                    [](const Character& c) { return IsSmallLetter(c.codePoint); })) {
        return std::string(text);
    }
    std::string result;
    bool capitalNext = true; // the text's first letter
    std::size_t wordStart = 0;
    while (wordStart <= text.size()) {
        const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        const std::string_view word = text.substr(wordStart, wordEnd - wordStart);
        std::string letters; // "LED," and "(HPS)" are abbreviations, too
        std::copy_if(word.begin(), word.end(), std::back_inserter(letters),
                     [](char c) { return c != ',' && c != ';' && c != '(' && c != ')'; });
        if (HoldsDigit(word) || IsAbbreviation(letters)) {
            result += word;
            capitalNext = capitalNext && word.empty();
        } else {
            for (const Character& character : Characters(word)) {
                char32_t c = Small(character.codePoint);
                if (capitalNext && IsSmallLetter(c)) {
                    c = Capital(c);
                    capitalNext = false;
                }
                text::AppendUtf8(result, c);
            }
        }
        if (wordEnd < text.size()) {
            result += ' ';
        }
        wordStart = wordEnd + 1;
    }
    return result;
}

} // namespace zorvel::importer
