#pragma once

namespace zorvel {

// When the program starts in a user's database that follows the bundled one (see
// SyncWithBundled), brings its bundled types and help up to date with the installed package
// (ZORVEL_BUNDLED_DATABASE when set, to run from a source checkout). Whatever goes wrong (a
// read-only or busy database, a broken one) is left alone: the program starts all the same
// with the database as it is, and the next zorvel-db change tries again.
void FollowBundledDatabase() noexcept;

} // namespace zorvel
