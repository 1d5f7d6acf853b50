#include "db/database_rename.h"

#include "db/catalogue_append.h"
#include "db/catalogue_edit.h"
#include "db/database_change.h"
#include "db/database_import.h"
#include "db/database_text.h"

#include <stdexcept>

namespace zorvel {

namespace {

void RenameType(const std::filesystem::path& databaseFolder, std::size_t position,
                const std::string& newName) {
    if (newName.empty()) {
        throw DatabaseUpdateError("the luminaire type's new name is empty");
    }
    DatabaseChange change(databaseFolder);
    LuminaireCatalogue catalogue = change.catalogue();
    if (position >= catalogue.size()) {
        throw DatabaseUpdateError("the catalogue has no type " + std::to_string(position + 1) +
                                  "; it holds " + std::to_string(catalogue.size()));
    }
    std::string quoted;
    try {
        quoted = QuotedText(newName, StyleOfTextFile(change.catalogueBytes()).coding);
    } catch (const std::invalid_argument& problem) {
        throw DatabaseUpdateError(problem.what());
    }
    const std::string newCatalogue =
        CatalogueWithName(change.catalogueFile(), change.catalogueBytes(), position, quoted);
    catalogue[position].DisplayName = newName;
    change.Commit(newCatalogue, catalogue,
                  "the catalogue's layout does not allow renaming the type safely; rename it by "
                  "hand (see the database format)");
}

} // namespace

void RenameLuminaireType(const std::filesystem::path& databaseFolder, std::size_t position,
                         const std::string& newName) {
    try {
        RenameType(databaseFolder, position, newName);
    } catch (const DatabaseUpdateError&) {
        throw;
    } catch (const std::exception& error) { // file system and reading errors
        throw DatabaseUpdateError(error.what());
    }
}

} // namespace zorvel
