#pragma once

// Which database the programs read when none is named: the folder they were started in when
// that holds a database (as the program always worked), else the user's own database when it
// exists, else the database installed with the program (see database_location.h). The window
// program reads its catalogue and help from the chosen folder; zorvel-db's reading commands
// read it (the installed one is read-only).

#include "db/bundled/database_location.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvel {

// The folders that may hold a database, in the order they are tried.
struct DatabasePlaces {
    std::filesystem::path startFolder;               // the working directory at launch
    std::optional<std::filesystem::path> userFolder; // none when the environment names no home
    std::filesystem::path bundledFolder;
};

struct DatabaseChoice {
    // The first folder that holds a zorvel.ini; none when no folder does.
    std::optional<std::filesystem::path> folder;
    // Every folder looked in, in order, the chosen one last.
    std::vector<std::filesystem::path> looked;
};

// The places by the environment, for a program started in `startFolder`.
DatabasePlaces DatabasePlacesFor(const Environment& environment,
                                 const std::filesystem::path& startFolder);

DatabaseChoice ChooseDatabaseFolder(const DatabasePlaces& places);

// For standard error when no folder holds a database: one line per folder looked in,
// "zorvel: no luminaire database (zorvel.ini) in FOLDER".
std::string NoDatabaseText(const std::vector<std::filesystem::path>& looked);

} // namespace zorvel
