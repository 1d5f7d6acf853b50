#include "db/photometric_file_check.h"

#include "db/catalogue.h"
#include "db/database_error.h"

#include <system_error>

namespace zorvel {

std::vector<std::filesystem::path> KeptPhotometricFiles(const std::filesystem::path& databaseFolder,
                                                        const std::string& tableFile) {
    const std::size_t dot = tableFile.rfind('.');
    const std::string stem = dot == std::string::npos ? tableFile : tableFile.substr(0, dot);
    std::vector<std::filesystem::path> files;
    for (const char* extension : {".LDT", ".IES"}) {
        try {
            const std::filesystem::path path = LuminaireFilePath(stem + extension, databaseFolder);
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
