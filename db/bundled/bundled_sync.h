#pragma once

#include "db/database.h"
#include "text/bilingual.h"

#include <chrono>
#include <filesystem>
#include <vector>

namespace zorvel {

// Brings the user's database in `userFolder` up to date with the bundled one in
// `bundledFolder`, as a package update leaves it, and clears what changes cut short left (see
// DatabaseChange). Returns whether anything changed.
//
// The bundled types of the user's catalogue are the ones whose table file is a link into the
// bundled Dbase (see bundled_links.h). After the sync the catalogue holds, in this order:
// - the bundled catalogue's types in its order, each with links to its files; a type the user
//   renamed keeps the user's name (and ratio), even when the package renamed it since; a type
//   that the record of the last sync holds but the user's catalogue does not was removed by
//   the user and stays away;
// - then the user's own types in their order, their entries byte for byte as they were.
// A type the package dropped goes, and its links with it. So a package that adds a type moves
// the user's own types one place down: the same rule every time. The help becomes a link to
// the bundled help when missing, dangling or byte for byte the same (or when the earlier full
// copy made it); the record
// (BundledRecordFileName) then holds the bundled catalogue.
//
// A database made by the earlier full copy is taken over on the way: a type whose three files
// are byte for byte the bundled type's of the same table file gets links in their place; a
// type whose files differ (the package or the user changed them since) stays as the user's
// own, so the user may see the old one beside the new one.
//
// Runs as one change (see DatabaseChange) under the database's lock, waiting at most
// `lockWait`; it looks first without the lock and takes it only when there is something to do.
// Throws DatabaseError; then the user's catalogue is as before. With `notices`, adds to it what
// the user should know of what the change found (see DatabaseChange::notices).
bool SyncWithBundled(const std::filesystem::path& userFolder,
                     const std::filesystem::path& bundledFolder,
                     std::chrono::milliseconds lockWait = std::chrono::seconds(10),
                     std::vector<text::Bilingual>* notices = nullptr);

// Whether the database in `folder` follows a bundled one: it holds the record of a sync.
bool FollowsBundled(const std::filesystem::path& folder);

// The rule of following the package, for every program and every change: a database that
// follows its bundled one (FollowsBundled) is brought up to date with it (SyncWithBundled,
// waiting at most its lock wait); any other is left as it is. Returns whether anything
// changed. Throws DatabaseError. With `notices`, as SyncWithBundled.
bool FollowBundled(const Database& database, std::vector<text::Bilingual>* notices = nullptr);

} // namespace zorvel
