#include "db/change/database_remove.h"

#include "db/change/database_change.h"
#include "db/check/photometric_file_check.h"
#include "db/files/catalogue_edit.h"
#include "db/files/database_error.h"
#include "db/files/file_names.h"
#include "text/path_text.h"

#include <algorithm>
#include <system_error>

namespace zorvel {

RemovedLuminaireType RemoveLuminaireType(const std::filesystem::path& databaseFolder,
                                         std::size_t position,
                                         const std::optional<std::string>& expectedName) {
    DatabaseChange change(databaseFolder);
    LuminaireCatalogue catalogue = change.catalogue();
    if (position >= catalogue.size()) {
        throw DatabaseError("the catalogue has no type " + std::to_string(position + 1) +
                            "; it holds " + std::to_string(catalogue.size()));
    }
    if (expectedName && catalogue[position].DisplayName != *expectedName) {
        throw DatabaseError("type " + std::to_string(position + 1) + " is \"" +
                            catalogue[position].DisplayName + "\", not \"" + *expectedName +
                            "\"; the list has changed: look at it again");
    }
    const std::string newCatalogue =
        CatalogueWithoutRow(change.catalogueFile(), change.catalogueBytes(), position);
    RemovedLuminaireType removed{catalogue[position], {}, change.notices()};
    catalogue.erase(catalogue.begin() + static_cast<std::ptrdiff_t>(position));

    for (const std::string* name :
         {&removed.row.TableFile, &removed.row.LampFile, &removed.row.PictureFile}) {
        if (CatalogueNames(catalogue, *name)) {
            continue; // another type's file, too
        }
        const std::filesystem::path file = LuminaireFilePath(*name, databaseFolder);
        const std::string onDisk = text::PathText(file.filename());
        std::error_code error;
        const bool exists = std::filesystem::exists(std::filesystem::symlink_status(file, error));
        if (exists && std::find(removed.removedFiles.begin(), removed.removedFiles.end(), onDisk) ==
                          removed.removedFiles.end()) {
            removed.removedFiles.push_back(onDisk);
        }
    }
    // The kept photometric file goes with the table, unless another type's table has its stem.
    const std::string stem = FoldFileNameCase(FileStem(removed.row.TableFile));
    const bool stemShared =
        std::any_of(catalogue.begin(), catalogue.end(), [&](const CatalogueRow& row) {
            return FoldFileNameCase(FileStem(row.TableFile)) == stem;
        });
    if (!stemShared) {
        for (const auto& kept : KeptPhotometricFiles(databaseFolder, removed.row.TableFile)) {
            const std::string onDisk = text::PathText(kept.filename());
            if (!CatalogueNames(catalogue, onDisk)) {
                removed.removedFiles.push_back(onDisk);
            }
        }
    }
    change.PlanFiles(removed.removedFiles);
    change.Commit(newCatalogue, catalogue,
                  {"the catalogue's layout does not allow removing the type safely; remove it by "
                   "hand (see the database format)",
                   "каталог устроен так, что тип нельзя надёжно удалить"});
    return removed;
}

} // namespace zorvel
