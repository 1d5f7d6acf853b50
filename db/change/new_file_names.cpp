#include "db/change/new_file_names.h"

#include "db/files/database_error.h"
#include "db/files/file_names.h"
#include "text/path_text.h"

#include <set>
#include <system_error>

namespace zorvel {

namespace {

constexpr std::size_t MaxStemLength = 8;
constexpr std::size_t MaxExtensionLength = 3;
constexpr int MaxNumber = 99999;

bool IsAsciiAlphanumeric(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

char ToUpper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Names that Windows keeps for devices, whatever the extension.
bool IsDeviceName(const std::string& stem) {
    static const std::set<std::string> Devices = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    return Devices.contains(stem);
}

std::string PictureExtension(std::string_view extension) {
    std::string upper;
    for (const char c : extension) {
        if (!IsAsciiAlphanumeric(c)) {
            upper.clear();
            break;
        }
        upper.push_back(ToUpper(c));
    }
    if (upper.empty() || extension.size() > MaxExtensionLength || upper == "TBL" ||
        upper == "LMP" || upper == "LDT" || upper == "IES") {
        throw DatabaseError("the picture's file name extension \"" + std::string(extension) +
                            "\" is not 1 to 3 letters or digits other than TBL, LMP, LDT and IES");
    }
    return upper;
}

// Every name in use, letter case folded.
std::set<std::string> TakenNames(const std::filesystem::path& dbase,
                                 const LuminaireCatalogue& catalogue) {
    std::set<std::string> taken;
    std::error_code error;
    for (std::filesystem::directory_iterator it(dbase, error), end; !error && it != end;
         it.increment(error)) {
        taken.insert(FoldFileNameCase(text::PathText(it->path().filename())));
    }
    if (error) {
        const text::Bilingual cause = text::SystemErrorText(error);
        throw DatabaseError(text::PathText(dbase), 0,
                            text::Bilingual{"the folder cannot be listed (" + cause.english + ")",
                                            "содержимое папки не читается: " + cause.russian});
    }
    for (const CatalogueRow& row : catalogue) {
        for (const std::string* name : {&row.TableFile, &row.LampFile, &row.PictureFile}) {
            taken.insert(FoldFileNameCase(*name));
        }
    }
    return taken;
}

} // namespace

std::string StemFromHint(std::string_view hint) {
    std::string stem;
    for (const char c : hint) {
        if (IsAsciiAlphanumeric(c) && stem.size() < MaxStemLength) {
            stem.push_back(ToUpper(c));
        }
    }
    return stem.empty() ? "TYPE" : stem;
}

NewFileNames ChooseNewFileNames(const std::filesystem::path& dbase,
                                const LuminaireCatalogue& catalogue, std::string_view hint,
                                std::string_view pictureExtension) {
    const std::string extension = PictureExtension(pictureExtension);
    const std::set<std::string> taken = TakenNames(dbase, catalogue);
    const std::string stem = StemFromHint(hint);
    for (int number = 0; number <= MaxNumber; ++number) {
        std::string candidate = stem;
        if (number > 0) {
            const std::string digits = std::to_string(number);
            candidate = stem.substr(0, MaxStemLength - digits.size()) + digits;
        }
        const NewFileNames names{candidate + ".TBL", candidate + ".LMP",
                                 candidate + "." + extension, candidate};
        const auto free = [&](const std::string& name) {
            return !taken.contains(FoldFileNameCase(name));
        };
        if (!IsDeviceName(candidate) && free(names.table) && free(names.lamps) &&
            free(names.picture) && free(candidate + ".LDT") && free(candidate + ".IES")) {
            return names;
        }
    }
    throw DatabaseError(text::Bilingual{
        "no free file name for \"" + stem + "\" in " + text::PathText(dbase),
        "в папке «" + text::PathText(dbase) + "» нет свободного имени файла для «" + stem + "»"});
}

} // namespace zorvel
