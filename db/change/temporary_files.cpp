#include "db/change/temporary_files.h"

#include "db/files/database_error.h"
#include "db/files/file_names.h"
#include "text/path_text.h"

#include <random>
#include <set>
#include <string>
#include <system_error>

namespace zorvel {

namespace {

constexpr std::string_view Suffix = ".tmp";
constexpr std::string_view Marker = ".~zorvel-";
constexpr std::size_t RandomDigits = 16;

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool IsUpperAlphanumeric(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// NAME.EXT with 1 to 8 and 1 to 3 upper-case letters or digits: the names the import makes.
bool IsImportFileName(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot > 8 || name.size() - dot - 1 < 1 ||
        name.size() - dot - 1 > 3) {
        return false;
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i != dot && !IsUpperAlphanumeric(name[i])) {
            return false;
        }
    }
    return true;
}

bool HasRandomPart(std::string_view stem) {
    if (stem.size() < Marker.size() + RandomDigits) {
        return false;
    }
    const std::string_view tail = stem.substr(stem.size() - Marker.size() - RandomDigits);
    if (!tail.starts_with(Marker)) {
        return false;
    }
    for (const char c : tail.substr(Marker.size())) {
        if (!IsHexDigit(c)) {
            return false;
        }
    }
    return true;
}

// Earlier versions of zorvel-db wrote the new files of Dbase as NAME.EXT.tmp.
bool IsEarlierDbaseTemporary(std::string_view fileName) {
    return fileName.ends_with(Suffix) &&
           IsImportFileName(fileName.substr(0, fileName.size() - Suffix.size()));
}

void AddTemporaries(const std::filesystem::path& folder, bool isDbase,
                    const std::set<std::string>& named, std::vector<std::filesystem::path>& found) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = text::PathText(it->path().filename());
        const bool folder = it->is_directory(error);
        const bool temporary =
            folder ? !isDbase && IsStagingFolderName(name)
                   : IsTemporaryFileName(name) || (isDbase && IsEarlierDbaseTemporary(name));
        if (temporary && !named.contains(FoldFileNameCase(name))) {
            found.push_back(it->path());
        }
    }
}

} // namespace

std::filesystem::path TemporaryFileName(const std::filesystem::path& file) {
    std::random_device random; // a fresh source in every process, forked ones too
    std::uniform_int_distribution<int> digit(0, 15);
    std::string part;
    for (std::size_t i = 0; i < RandomDigits; ++i) {
        part.push_back("0123456789abcdef"[digit(random)]);
    }
    std::filesystem::path temporary = file;
    temporary += std::string(Marker) + part + std::string(Suffix);
    return temporary;
}

bool IsTemporaryFileName(std::string_view fileName) {
    if (!fileName.ends_with(Suffix)) {
        return false;
    }
    const std::string_view stem = fileName.substr(0, fileName.size() - Suffix.size());
    return HasRandomPart(stem) || stem == CatalogueFileName ||
           stem == std::string(CatalogueFileName) + ".bak";
}

bool IsStagingFolderName(std::string_view fileName) {
    return fileName.starts_with(StagingFolderPrefix) &&
           fileName.size() > StagingFolderPrefix.size();
}

std::vector<std::filesystem::path> TemporaryFilesIn(const std::filesystem::path& databaseFolder,
                                                    const LuminaireCatalogue& catalogue) {
    std::set<std::string> named;
    for (const CatalogueRow& row : catalogue) {
        for (const std::string* name : {&row.TableFile, &row.LampFile, &row.PictureFile}) {
            named.insert(FoldFileNameCase(*name));
        }
    }
    std::vector<std::filesystem::path> found;
    AddTemporaries(databaseFolder, false, {}, found);
    AddTemporaries(databaseFolder / DatabaseFolderName, true, named, found);
    return found;
}

} // namespace zorvel
