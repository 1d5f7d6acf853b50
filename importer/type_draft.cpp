#include "importer/type_draft.h"

#include "importer/import_error.h"
#include "importer/name_text.h"
#include "text/utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace zorvel::importer {

namespace {

// A lamp's flux as catalogues give it: whole lumens, tenths below 100 lm.
double RoundedFlux(double flux) {
    return flux >= 100 ? std::round(flux) : std::round(flux * 10) / 10;
}

std::string Joined(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) {
        return first + second;
    }
    return first + " " + second;
}

bool HoldsLetter(const std::string& text) {
    // Any byte of a non-ASCII character counts: those are Cyrillic or other letters here.
    return std::any_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               static_cast<unsigned char>(c) >= 0x80;
    });
}

// A text from the file that the database can hold; `what` names it in the refusal, `option`
// is the command line's way to give another one (the window has none).
std::string Writable(std::string text, const text::Bilingual& what, const std::string& option) {
    const std::string character = UnwritableCharacter(text);
    if (!character.empty()) {
        const std::string english = what.english + " \"" + text + "\" holds \"" + character +
                                    "\", which the database's code page (windows-1251) has no "
                                    "byte for; give it with " +
                                    option;
        throw ImportError("", 0,
                          {english, what.russian + " «" + text + "» содержит символ «" + character +
                                        "», которого нет в кодовой странице базы (windows-1251)"},
                          english);
    }
    return text;
}

std::string Manufacturer(const std::string& text) {
    const std::string fitted = FieldText(text);
    return fitted.substr(0, fitted.find_first_of(",;"));
}

std::string DisplayNameOf(const photometry::PhotometricData& data, const std::string& fileStem) {
    const std::string maker = Manufacturer(data.manufacturer);
    std::string number = FieldText(data.luminaireNumber);
    if (number.empty() && FieldText(data.luminaireName).empty()) {
        // The maker alone would name all its files alike: the file's name tells them apart,
        // as manufacturers name their files after the product.
        number = FieldText(fileStem);
    }
    const std::string before = !maker.empty() && HoldsLetter(number)
                                   ? maker
                                   : Joined(maker, FieldText(data.luminaireName));
    std::string name;
    const std::size_t numberLength = text::Utf8Length(number) + (number.empty() ? 0 : 1);
    if (numberLength >= MaxDisplayNameCharacters) {
        name = WholeWordsCut(number, MaxDisplayNameCharacters);
    } else {
        name = Joined(WholeWordsCut(before, MaxDisplayNameCharacters - numberLength), number);
    }
    if (!HoldsLetter(name)) {
        const std::string stem = WholeWordsCut(FieldText(fileStem), MaxDisplayNameCharacters);
        if (HoldsLetter(stem) || name.empty()) {
            name = stem;
        }
    }
    return Writable(name, {"the display name", "название типа"}, "--name");
}

} // namespace

TypeDraft DraftType(const photometry::PhotometricData& data, double luminaireFlux,
                    const GivenNames& given, const std::string& fileStem) {
    TypeDraft draft;
    draft.displayName = given.displayName ? *given.displayName : DisplayNameOf(data, fileStem);
    const auto lampName = [&](std::size_t set) {
        if (given.lampName) {
            return *given.lampName;
        }
        const std::string text =
            set < data.lampSets.size()
                ? WholeWordsCut(ReadableCase(FieldText(data.lampSets[set].type)),
                                MaxLampNameCharacters)
                : std::string();
        return text.empty() ? "Лампа " + std::to_string(set + 1)
                            : Writable(text, {"the lamp name", "название лампы"}, "--lamp");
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
