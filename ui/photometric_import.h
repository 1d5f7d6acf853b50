#pragma once

// The window's import of manufacturers' photometric files: each file becomes a new luminaire
// type of the user's database, through the import library. Runs on a worker thread: it reads
// and writes files only, never a widget.

#include "db/database_location.h"
#include "importer/luminaire_import.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvel {

// Where imported types go.
struct ImportTarget {
    std::filesystem::path userFolder;    // the user's database
    std::filesystem::path bundledFolder; // copied to userFolder first when that has none
};

// The user's database and the bundled one by `environment`. Throws std::runtime_error when
// the environment names no folder of the user's (neither XDG_DATA_HOME nor HOME).
ImportTarget ImportTargetOf(const Environment& environment);

// A file that was not imported, and why.
struct RefusedFile {
    std::filesystem::path photometricFile; // as handed in
    std::string file;                      // where the problem is, as the import names it
    int line = 0;                          // from 1; 0 for the whole file
    std::string reason;                    // in Russian, for the window
};

struct ImportOutcome {
    std::vector<importer::ImportedType> added; // in the order of the files
    std::vector<RefusedFile> refused;
    bool databaseCreated = false; // the user's database was made from the bundled one

    // Appends the outcome of a later import.
    void Append(ImportOutcome later);
};

// Reads every file first, so that files that cannot be read touch no folder; then, when one
// could be read, makes the user's database from the bundled one when there is none yet (no
// zorvel.ini in userFolder), or brings one that follows the bundled one up to date; then adds
// the types one by one, each all or nothing. Never throws: every
// failure refuses the files it concerns.
ImportOutcome ImportPhotometricFiles(const std::vector<std::filesystem::path>& files,
                                     const ImportTarget& target);

} // namespace zorvel
