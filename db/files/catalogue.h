#pragma once

#include "db/files/database_error.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvel {

// One luminaire type of the catalogue "zorvel.ini".
struct CatalogueRow {
    std::string DisplayName; // UTF-8
    std::string TableFile;   // file names inside the folder "Dbase"
    std::string LampFile;
    std::string PictureFile;
    double AvgToMinRatio = 0; // average to minimum illuminance; enters under Russian norms only

    bool operator==(const CatalogueRow&) const = default;
};

// Rows in file order: the type at list position k is element k (row k + 1 of the file).
using LuminaireCatalogue = std::vector<CatalogueRow>;

inline constexpr const char* CatalogueFileName = "zorvel.ini";
inline constexpr const char* DatabaseFolderName = "Dbase";

// Fields of one type in the catalogue: display name, table, lamp and picture files, z.
inline constexpr std::size_t CatalogueFieldsPerType = 5;

// The most luminaire types a catalogue may hold: a bound on memory and on the length of the
// list for a damaged or hostile file.
inline constexpr std::size_t MaxCatalogueTypes = 10'000;

// Reads `folder`/zorvel.ini: a count, then five fields per
// type. Throws DatabaseError, naming the field, when the file cannot be read, ends early, the
// count is not a whole number 0 or more, there are more than MaxCatalogueTypes, an AvgToMinRatio is
// text or negative, or a file name is not a plain file name (see UnsafeFileNameReason). Fields
// after the last type are not read.
LuminaireCatalogue LoadCatalogue(const std::filesystem::path& folder);

// The same for a catalogue file of any name, `file`.
LuminaireCatalogue ReadCatalogueFile(const std::filesystem::path& file);

// What can be read of a catalogue: the types read whole before the first error, and the error.
struct PartialCatalogue {
    LuminaireCatalogue rows;
    std::optional<DatabaseError> error; // none when the catalogue reads cleanly
};
// Reads `file` as ReadCatalogueFile does, but keeps the types read before an error (for a
// check that reports the problems of their files, too).
PartialCatalogue ReadCatalogueAsFarAsPossible(const std::filesystem::path& file);

// The path of a luminaire file named in the catalogue: `folder`/Dbase/`fileName` (UTF-8), with
// the platform's separator. When the exact name does not exist, a file in Dbase whose name
// differs only in letter case (ASCII and the Cyrillic letters of windows-1251) is used, the
// first in byte order should there be several; when none does, the exact path is returned and
// opening it fails. Throws DatabaseError (field 0) for a name that could leave the folder or
// name no file: empty, "." or "..", a slash or backslash, a drive prefix, control characters.
std::filesystem::path LuminaireFilePath(const std::string& fileName,
                                        const std::filesystem::path& folder);

} // namespace zorvel
