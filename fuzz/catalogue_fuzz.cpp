// Fuzzes LoadCatalogue and the lookup of each type's files: any input gives a complete
// catalogue whose file names all stay inside "Dbase", or DatabaseError.
#include "db/catalogue.h"
#include "db/database_error.h"
#include "fuzz_input_file.h"

#include <cstdlib>

namespace {

void CheckInsideDbase(const std::string& name, const std::filesystem::path& folder) {
    std::filesystem::path path;
    try {
        path = zorvel::LuminaireFilePath(name, folder);
    } catch (const zorvel::DatabaseError&) {
        std::abort(); // the catalogue accepted a name that the lookup refuses
    }
    if (path.parent_path() != folder / zorvel::DatabaseFolderName || !path.has_filename() ||
        path.filename() == "." || path.filename() == "..") {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zorvel::fuzz::InputFolder folder;
    static const bool dbase = [] {
        // A few files for the case-insensitive lookup to find.
        static const std::uint8_t empty[1] = {0};
        std::filesystem::create_directory(folder.folder() / zorvel::DatabaseFolderName);
        for (const char* name : {"A.TBL", "a.lmp", "LPO.jpg"}) {
            folder.write(std::filesystem::path(zorvel::DatabaseFolderName) / name, empty, 0);
        }
        return true;
    }();
    (void)dbase;
    folder.write(zorvel::CatalogueFileName, data, size);
    try {
        const zorvel::LuminaireCatalogue catalogue = zorvel::LoadCatalogue(folder.folder());
        for (const zorvel::CatalogueRow& row : catalogue) {
            if (!(row.AvgToMinRatio >= 0)) {
                std::abort();
            }
            CheckInsideDbase(row.TableFile, folder.folder());
            CheckInsideDbase(row.LampFile, folder.folder());
            CheckInsideDbase(row.PictureFile, folder.folder());
        }
    } catch (const zorvel::DatabaseError&) {
    }
    return 0;
}
