#pragma once

#include "db/check/database_problem.h"
#include "db/files/catalogue.h"

#include <filesystem>
#include <vector>

namespace zorvel {

// What changes that ended half-way (killed, or the computer lost power) left in the database
// in `databaseFolder`, whose catalogue names `catalogue`: temporary files, the journal, and
// the files the journal names that are still to go. None of it hinders the program, but the
// database is not as a finished change leaves it; the next change to the database clears it.
// A change running at the same time shows here as well.
std::vector<DatabaseProblem> UnfinishedChanges(const std::filesystem::path& databaseFolder,
                                               const LuminaireCatalogue& catalogue);

} // namespace zorvel
