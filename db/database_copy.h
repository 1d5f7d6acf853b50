#pragma once

#include <filesystem>

namespace zorvel {

// Makes a database of the user's own in `to` (created when missing) from the bundled one in
// `from`: a copy of zorvel.ini, and symbolic links to every file of Dbase that the catalogue
// names and to zorvelhelp.rtf when present, so that a package update reaches it (see
// SyncWithBundled); the record of the bundled catalogue (zorvel.bundled) with it. Refused when `to`
// holds a zorvel.ini or a Dbase already, or when the catalogue in `from` does not read cleanly or
// names a missing file. The copy is made in a temporary folder and moved into place, so that
// a failure leaves nothing half-copied. Throws DatabaseError.
void CopyBundledDatabase(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace zorvel
