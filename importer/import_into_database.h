#pragma once

// The import of manufacturers' photometric files into a user's database, as the window and the
// command line both make it: every file read first, the database made or brought up to date
// once, then each type added on its own, all or nothing.

#include "db/database.h"
#include "importer/import_error.h"
#include "importer/luminaire_import.h"
#include "text/bilingual.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace zorvel::importer {

// Why a file was not imported.
enum class RefusalCause {
    File,           // the file, or adding its type, failed: the error says where and why
    SamePhotometry, // a type keeps the very same file already (see ImportRequest::again)
    Database,       // the database could not be made or brought up to date: no file went in
};

// What became of one file, in the order the files were handed in: added, or refused and why.
struct FileImport {
    std::filesystem::path photometricFile; // as handed in
    bool read = false; // the file was read and its type computed, before the database was touched
    std::optional<ImportedType> added;
    std::optional<ImportError> refusal; // when not added
    RefusalCause cause = RefusalCause::File;
};

struct DatabaseImport {
    std::vector<FileImport> files; // one for each request, in their order
    bool databaseCreated = false;  // the database was made from the bundled one
    bool bundledUpdated = false;   // its bundled types were brought up to date first
    // What the user should know of what readying it found: a journal set aside, named.
    std::vector<text::Bilingual> notices;
};

// Reads every file first, so that files that cannot be read touch no folder. When one could be
// read, readies the database once: one that holds none (no zorvel.ini in its folder) is made
// from the bundled one (CopyBundledDatabase); one that follows the bundled one is brought up to
// date (FollowBundled), so that the new types' numbers are the ones its catalogue will show.
// Should either fail, no file is added: a database that could not follow the package may
// name files the package no longer has, and its types' numbers would move at the next
// change. Then adds the types one by one, each all or nothing. Never throws: every failure
// refuses the files it concerns; one not worded in Russian gets a Russian lead-in.
DatabaseImport ImportIntoDatabase(const Database& database,
                                  const std::vector<ImportRequest>& requests,
                                  const PictureMaker& picture);

} // namespace zorvel::importer
