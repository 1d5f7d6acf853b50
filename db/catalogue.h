#pragma once

#include <filesystem>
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

// Reads `folder`/zorvel.ini (the working directory by default). Throws DatabaseError.
LuminaireCatalogue LoadCatalogue(const std::filesystem::path& folder = {});

// The path of a luminaire file named in the catalogue: `folder`/Dbase/`fileName`. When the
// exact name does not exist, a file in Dbase whose name differs only in letter case is used.
// Throws DatabaseError for a name that could leave the folder (separators, "." or "..",
// absolute, control characters) or is empty.
std::filesystem::path LuminaireFilePath(const std::string& fileName,
                                        const std::filesystem::path& folder = {});

} // namespace zorvel
