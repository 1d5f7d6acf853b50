#pragma once

#include "db/database.h"
#include "text/bilingual.h"

#include <cstddef>
#include <vector>

namespace zorvel {

// Where the type that a change names by its place is once the database follows its package.
struct FollowedPlace {
    std::size_t position = 0; // counted from 0, in the catalogue brought up to date
    bool bundledUpdated = false;
    std::vector<text::Bilingual> notices; // see DatabaseChange::notices
};

// Every change to a database that follows its bundled one brings it up to date first (see
// FollowBundled), as an import does, so that no change leaves a catalogue naming files that
// a package update dropped. The change names a type by its `position` (from 0) in the
// catalogue as it reads before: a package update may add types before it or drop some, so the
// same type is found again afterwards, by its table file (and, among types sharing one, by
// their order). A position past the end is handed back unchanged, for the change to refuse.
// Throws DatabaseError, also when the update dropped that very type (a bundled type the
// installed package no longer has).
FollowedPlace FollowBundledBeforeChange(const Database& database, std::size_t position);

} // namespace zorvel
