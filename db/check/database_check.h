#pragma once

#include "db/check/database_problem.h"
#include "db/check/photometric_file_check.h"

#include <filesystem>
#include <vector>

namespace zorvel {

// Every problem of the database in `databaseFolder`, read with the program's own readers; an
// empty list for a database that reads cleanly. The catalogue is read as far as it can be (a
// problem there is one problem); then the lamp list and the table of every type read are read
// whole, and each picture must exist and begin with a JPEG, PNG, BMP or GIF signature. A file
// that several types share is checked once. Each reader stops at the first problem of its
// file, so a broken file gives one problem, and every broken file is reported. Files are read
// through symbolic links; a link whose file is missing is a problem, the help's too. A
// catalogue or lamp list in UTF-8 without the mark is a problem (its letters read garbled).
// With `readPhotometricFile`, each type's kept photometric files (see KeptPhotometricFiles) are
// read with it as well, after the type's picture; without it they are not looked at. Last come
// the leftovers of changes that ended half-way (see UnfinishedChanges).
std::vector<DatabaseProblem> CheckDatabase(const std::filesystem::path& databaseFolder,
                                           const PhotometricFileReader& readPhotometricFile = {});

} // namespace zorvel
