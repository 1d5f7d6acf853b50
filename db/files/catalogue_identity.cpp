/*
 * Finds where a luminaire type now stands in a catalogue reread from disk. The first entry equal
 * in all five fields wins; only when there is none is the first entry taken whose three file names
 * match with letter case folded.
 */
#include "db/files/catalogue_identity.h"

#include "db/files/file_names.h"

#include <algorithm>

namespace zorvel {

namespace {

// The display name and ratio are left out, so an entry that differs only in them still matches.
bool SameFiles(const CatalogueRow& a, const CatalogueRow& b) {
    return FoldFileNameCase(a.TableFile) == FoldFileNameCase(b.TableFile) &&
           FoldFileNameCase(a.LampFile) == FoldFileNameCase(b.LampFile) &&
           FoldFileNameCase(a.PictureFile) == FoldFileNameCase(b.PictureFile);
}

} // namespace

std::optional<std::size_t> PositionOfSameType(const CatalogueRow& type,
                                              const LuminaireCatalogue& catalogue) {
    // The exact match is tried over the whole list first, so an unchanged entry wins over an
    // earlier one that only shares its files.
    auto found = std::find(catalogue.begin(), catalogue.end(), type);
    if (found == catalogue.end()) {
        found = std::find_if(catalogue.begin(), catalogue.end(),
                             [&](const CatalogueRow& other) { return SameFiles(type, other); });
    }
    if (found == catalogue.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - catalogue.begin());
}

} // namespace zorvel
