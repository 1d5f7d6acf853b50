#pragma once

// The window's import of manufacturers' photometric files: each file becomes a new luminaire
// type of the user's database, through the import library. Runs on a worker thread: it reads
// and writes files only, never a widget.

#include "db/database.h"
#include "importer/luminaire_import.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvel {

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

// The import of `files` into `database` (see importer::ImportIntoDatabase), with the
// window's pictures, as the window reports it. Never throws.
ImportOutcome ImportPhotometricFiles(const std::vector<std::filesystem::path>& files,
                                     const Database& database);

} // namespace zorvel
