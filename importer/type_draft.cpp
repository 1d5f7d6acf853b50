#include "importer/type_draft.h"

#include "text/utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zorvel::importer {

namespace {

// The Latin letters with accents of ISO 8859-1 (U+00C0..U+00FF), which windows-1251 cannot
// hold, as their plain letters: manufacturers' files in Western European languages then still
// give a usable name. x and / stand for the signs of multiplication and division.
std::string Latin1Letter(char32_t c) {
    static constexpr const char* Letters[64] = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
        "D", "N", "O", "O", "O", "O", "O",  "x", "O", "U", "U", "U", "U", "Y", "Th", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
        "d", "n", "o", "o", "o", "o", "o",  "/", "o", "u", "u", "u", "u", "y", "th", "y"};
    return Letters[c - 0xC0];
}

// `text` cut to at most `limit` characters; a word cut in the middle is dropped (when the
// cut keeps at least half of the limit), and so are blanks and commas at the end.
std::string NameCut(const std::string& text, std::size_t limit) {
    std::string cut(text::FirstUtf8Characters(text, limit));
    if (cut.size() < text.size() && text[cut.size()] != ' ') {
        const auto lastSpace = cut.rfind(' ');
        if (lastSpace != std::string::npos &&
            text::Utf8Length(cut.substr(0, lastSpace)) >= limit / 2) {
            cut.erase(lastSpace);
        }
    }
    while (!cut.empty() && (cut.back() == ' ' || cut.back() == ',')) {
        cut.pop_back();
    }
    return cut;
}

// A lamp's flux as catalogues give it: whole lumens, tenths below 100 lm.
double RoundedFlux(double flux) {
    return flux >= 100 ? std::round(flux) : std::round(flux * 10) / 10;
}

std::string Joined(const std::string& first, const std::string& second) {
    if (first.empty()) {
        return second;
    }
    if (second.empty()) {
        return first;
    }
    return first + " " + second;
}

} // namespace

std::string FieldText(std::string_view utf8) {
    const std::string repaired = text::RepairUtf8(utf8);
    std::string result;
    bool pendingSpace = false;
    std::size_t i = 0;
    while (i < repaired.size()) {
        const auto decoded = text::DecodeUtf8(std::string_view(repaired).substr(i));
        const std::size_t length = std::max<std::size_t>(1, decoded.length);
        const char32_t c = decoded.codePoint;
        i += length;
        if (c <= 0x20 || (c >= 0x7F && c <= 0xA0)) {
            pendingSpace = !result.empty(); // control characters, blanks, no-break space
            continue;
        }
        if (c == text::ReplacementCharacter) {
            continue; // a byte the file's coding did not define: nothing to show
        }
        if (pendingSpace) {
            result += ' ';
            pendingSpace = false;
        }
        if (c == '"') {
            result += '\'';
        } else if (c >= 0xC0 && c <= 0xFF) {
            result += Latin1Letter(c);
        } else {
            result.append(repaired, i - length, length);
        }
    }
    return NameCut(result, MaxNameCharacters);
}

TypeDraft DraftType(const photometry::PhotometricData& data, double luminaireFlux,
                    const std::optional<std::string>& name, const std::string& fallbackName) {
    TypeDraft draft;
    if (name) {
        draft.displayName = *name;
    } else {
        // The catalogue number identifies the luminaire best: when name and number are too
        // long together, the name is cut.
        const std::string number = FieldText(data.luminaireNumber);
        const std::size_t numberLength = text::Utf8Length(number) + (number.empty() ? 0 : 1);
        const std::string luminaireName =
            numberLength >= MaxNameCharacters
                ? std::string()
                : NameCut(FieldText(data.luminaireName), MaxNameCharacters - numberLength);
        draft.displayName = NameCut(Joined(luminaireName, number), MaxNameCharacters);
        if (draft.displayName.empty()) {
            draft.displayName = FieldText(fallbackName);
        }
    }
    const auto lampName = [&](std::size_t set) {
        const std::string text =
            set < data.lampSets.size() ? FieldText(data.lampSets[set].type) : std::string();
        return text.empty() ? "Лампа " + std::to_string(set + 1) : text;
    };
    if (data.absolute || data.lampSets.empty()) {
        draft.lamps.push_back({lampName(0), RoundedFlux(luminaireFlux)});
        return draft;
    }
    for (std::size_t set = 0; set < data.lampSets.size(); ++set) {
        const auto& lampSet = data.lampSets[set];
        const int count = std::max(1, std::abs(lampSet.count));
        draft.lamps.push_back({lampName(set), RoundedFlux(lampSet.flux / count)});
    }
    return draft;
}

} // namespace zorvel::importer
