// Fuzzes LoadCatalogue and the lookup of each type's files: any input gives a complete
// catalogue whose file names all stay inside "Dbase", or DatabaseError.
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "fuzz/fuzz_input_file.h"
#include "testsupport/temp_folder.h"

#include <cstdlib>
#include <fstream>

namespace {

// A database folder whose "zorvel.ini" is a link to the input file, with a few files in Dbase
// for the case-insensitive lookup to find.
struct CatalogueFolder {
    zorvel::fuzz::InputFile input;
    zorvel::test::TempFolder folder;

    CatalogueFolder() {
        std::filesystem::create_symlink(input.path(), folder.path() / zorvel::CatalogueFileName);
        const auto dbase = folder.path() / zorvel::DatabaseFolderName;
        std::filesystem::create_directory(dbase);
        for (const char* name : {"A.TBL", "a.lmp", "LPO.jpg"}) {
            std::ofstream(dbase / name).put('\n');
        }
    }
};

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
    static const CatalogueFolder database;
    database.input.write(data, size);
    try {
        const auto& folder = database.folder.path();
        const zorvel::LuminaireCatalogue catalogue = zorvel::LoadCatalogue(folder);
        for (const zorvel::CatalogueRow& row : catalogue) {
            if (!(row.AvgToMinRatio >= 0)) {
                std::abort();
            }
            CheckInsideDbase(row.TableFile, folder);
            CheckInsideDbase(row.LampFile, folder);
            CheckInsideDbase(row.PictureFile, folder);
        }
    } catch (const zorvel::DatabaseError&) {
    }
    return 0;
}
