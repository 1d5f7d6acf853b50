#pragma once

#include "db/change/database_lock.h"

#include <chrono>
#include <filesystem>

namespace zorvel {

// Makes a database of the user's own in `to` (created when missing) from the bundled one in
// `from`: a copy of zorvel.ini, and symbolic links to every file of Dbase that the catalogue
// names and to zorvelhelp.rtf when present, so that a package update reaches it (see
// SyncWithBundled); the record of the bundled catalogue (zorvel.bundled) with it. Refused when `to`
// holds a zorvel.ini or a Dbase already, or when the catalogue in `from` does not read cleanly or
// names a missing file. The copy takes the lock beside `to` (see CreationLockFile: `to` may not
// exist yet), then the database's own lock, each waiting at most `lockWait`, so that one copy
// or change runs at a time. It is made in a staging folder inside `to` and moved into place,
// the catalogue last, so that a failure leaves nothing half-copied (and no folder it made); a
// copy killed before its catalogue was in place is cleared by the next copy into `to` (the
// next first import, or init), one killed after it by the next change to the database (see
// TemporaryFilesIn). Every write, link, rename and removal is a step (see file_steps.h).
// Throws DatabaseError.
void CopyBundledDatabase(const std::filesystem::path& from, const std::filesystem::path& to,
                         std::chrono::milliseconds lockWait = DatabaseLock::DefaultWait);

// As CopyBundledDatabase, for the first change to a user's database: a database that is in `to`
// already, or that another process makes meanwhile (found under the locks), is no fault but
// left as it is. Returns whether the database was made now. Throws DatabaseError.
bool MakeDatabaseWhenMissing(const std::filesystem::path& from, const std::filesystem::path& to,
                             std::chrono::milliseconds lockWait = DatabaseLock::DefaultWait);

} // namespace zorvel
