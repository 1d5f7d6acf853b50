#pragma once

#include "db/check/database_problem.h"

#include <filesystem>
#include <vector>

namespace zorvel {

// The files in Dbase of the database in `databaseFolder` that no type of its catalogue names,
// letter case aside: they do no harm (the program never opens them) but take room. Temporary
// files and the files of an unfinished change are not among them (see UnfinishedChanges).
// None when the catalogue does not read cleanly, since then any file may be meant.
std::vector<DatabaseProblem> UnusedFiles(const std::filesystem::path& databaseFolder);

} // namespace zorvel
