#pragma once

#include "db/database.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zorvel {

// The environment variables that decide where the databases lie, read once by a program's
// main and handed down, so that tests can give their own.
struct Environment {
    std::optional<std::string> xdgDataHome;     // XDG_DATA_HOME
    std::optional<std::string> home;            // HOME
    std::optional<std::string> bundledDatabase; // ZORVEL_BUNDLED_DATABASE
};

// The environment of this process.
Environment ProcessEnvironment();

// The user's own database: $XDG_DATA_HOME/zorvel, or ~/.local/share/zorvel when XDG_DATA_HOME
// is unset, empty or not an absolute path (as the XDG base directory rules say). Throws
// std::runtime_error when neither gives a folder (no HOME either).
std::filesystem::path UserDatabaseFolder(const Environment& environment);

// The database that comes with the program: ZORVEL_BUNDLED_DATABASE when set and not empty
// (to run from a source checkout), else the installed data folder, found from the running
// program's own folder (bin/../share/zorvel), so that an unpacked package works from any root.
std::filesystem::path BundledDatabaseFolder(const Environment& environment);

// The user's own database (UserDatabaseFolder) with the bundled one it is made from and
// follows (BundledDatabaseFolder). Throws std::runtime_error as UserDatabaseFolder does.
Database UserDatabase(const Environment& environment);

// Whether `folder` holds a database: a catalogue file zorvel.ini (or a link to one).
bool HoldsDatabase(const std::filesystem::path& folder);

} // namespace zorvel
