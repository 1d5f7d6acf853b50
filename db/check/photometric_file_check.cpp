#include "db/check/photometric_file_check.h"

#include "db/change/database_change.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"

#include <system_error>

namespace zorvel {

std::vector<std::filesystem::path> KeptPhotometricFiles(const std::filesystem::path& databaseFolder,
                                                        const std::string& tableFile) {
    const std::string stem = FileStem(tableFile);
    std::vector<std::filesystem::path> files;
    for (const std::string_view extension : KeptPhotometricExtensions) {
        try {
            const std::filesystem::path path =
                LuminaireFilePath(stem + std::string(extension), databaseFolder);
            std::error_code error;
            if (std::filesystem::exists(path, error)) {
                files.push_back(path);
            }
        } catch (const DatabaseError&) {
            return {}; // the catalogue's check names the table file already
        }
    }
    return files;
}

} // namespace zorvel
