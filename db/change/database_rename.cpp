#include "db/change/database_rename.h"

#include "db/change/database_change.h"
#include "db/files/catalogue_append.h"
#include "db/files/catalogue_edit.h"
#include "db/files/database_error.h"
#include "db/files/database_text.h"

namespace zorvel {

std::vector<text::Bilingual> RenameLuminaireType(const std::filesystem::path& databaseFolder,
                                                 std::size_t position, const std::string& newName) {
    if (newName.empty()) {
        throw DatabaseError("the luminaire type's new name is empty");
    }
    DatabaseChange change(databaseFolder);
    LuminaireCatalogue catalogue = change.catalogue();
    if (position >= catalogue.size()) {
        throw DatabaseError("the catalogue has no type " + std::to_string(position + 1) +
                            "; it holds " + std::to_string(catalogue.size()));
    }
    const std::string quoted = QuotedText(newName, StyleOfTextFile(change.catalogueBytes()).coding);
    const std::string newCatalogue =
        CatalogueWithName(change.catalogueFile(), change.catalogueBytes(), position, quoted);
    catalogue[position].DisplayName = newName;
    change.Commit(newCatalogue, catalogue,
                  {"the catalogue's layout does not allow renaming the type safely; rename it by "
                   "hand (see the database format)",
                   "каталог устроен так, что тип нельзя надёжно переименовать"});
    return change.notices();
}

} // namespace zorvel
