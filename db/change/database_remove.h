#pragma once

#include "db/files/catalogue.h"
#include "text/bilingual.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvel {

// What RemoveLuminaireType removed.
struct RemovedLuminaireType {
    CatalogueRow row;                      // the type's catalogue entry as it was
    std::vector<std::string> removedFiles; // names on disk in Dbase; files other types share stay
    std::vector<text::Bilingual> notices;  // see DatabaseChange::notices
};

// Removes the type at `position` (counted from 0) from the database in `databaseFolder`: its
// entry in the catalogue (every other byte of the catalogue kept, the count one less, the
// previous catalogue kept as zorvel.ini.bak) and then those of its files in Dbase that no other
// entry names, letter case aside, with its kept photometric file (STEM.LDT, STEM.IES) unless
// another type's table file has the same stem. Safe as every change is (see DatabaseChange): a run
// killed at any step leaves the type either whole or gone. With `expectedName`, the type must
// have that display name when the change reads the catalogue, under the lock: another process
// may have added or removed types since the caller looked at the list. Throws DatabaseError;
// then nothing has changed.
RemovedLuminaireType RemoveLuminaireType(const std::filesystem::path& databaseFolder,
                                         std::size_t position,
                                         const std::optional<std::string>& expectedName = {});

} // namespace zorvel
