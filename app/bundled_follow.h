#pragma once

#include "db/database.h"

namespace zorvel {

// When the program starts in a user's database that follows the bundled one (see
// FollowBundled), brings its bundled types and help up to date with the installed package
// (`database`'s bundled folder), waiting a short while at most for a change that runs. Whatever
// goes wrong (a read-only or busy database, a broken one) is left alone: the program starts all the
// same with the database as it is, and the next zorvel-db change tries again.
void FollowBundledDatabase(Database database) noexcept;

} // namespace zorvel
