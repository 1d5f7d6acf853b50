#include "db/bundled/follow_before_change.h"

#include "db/bundled/bundled_sync.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/files/file_names.h"

#include <string>

namespace zorvel {

namespace {

// The types of `catalogue` whose table file is `tableFile`, letter case aside, before
// `position`.
std::size_t SameTableBefore(const LuminaireCatalogue& catalogue, const std::string& tableFile,
                            std::size_t position) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < position; ++i) {
        count += FoldFileNameCase(catalogue[i].TableFile) == tableFile ? 1 : 0;
    }
    return count;
}

} // namespace

FollowedPlace FollowBundledBeforeChange(const Database& database, std::size_t position) {
    FollowedPlace place{position, false, {}};
    if (!FollowsBundled(database.folder)) {
        return place;
    }
    LuminaireCatalogue before;
    try {
        before = LoadCatalogue(database.folder);
    } catch (const DatabaseError&) {
        place.bundledUpdated = FollowBundled(database, &place.notices); // which says why not
        return place;
    }
    place.bundledUpdated = FollowBundled(database, &place.notices);
    if (!place.bundledUpdated || position >= before.size()) {
        return place;
    }
    const std::string table = FoldFileNameCase(before[position].TableFile);
    const std::size_t sameBefore = SameTableBefore(before, table, position);
    const LuminaireCatalogue after = LoadCatalogue(database.folder);
    std::size_t seen = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (FoldFileNameCase(after[i].TableFile) == table && seen++ == sameBefore) {
            place.position = i;
            return place;
        }
    }
    const std::string number = std::to_string(position + 1);
    throw DatabaseError(text::Bilingual{
        "type " + number + " (\"" + before[position].DisplayName +
            "\") was a bundled type that the installed package no longer has: bringing the "
            "database up to date with the package removed it",
        "тип " + number + " («" + before[position].DisplayName +
            "») поставлялся с программой, а в установленной версии его нет: при обновлении "
            "базы он удалён"});
}

} // namespace zorvel
