#pragma once

#include <filesystem>

namespace zorvel {

// Copies the database in `from` into `to` (created when missing): zorvel.ini, every file of
// Dbase that the catalogue names, and zorvelhelp.rtf when present. Refused when `to` holds a
// zorvel.ini or a Dbase already, or when the catalogue in `from` does not read cleanly or
// names a missing file. The copy is made in a temporary folder and moved into place, so that
// a failure leaves nothing half-copied. Throws DatabaseError.
void CopyBundledDatabase(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace zorvel
