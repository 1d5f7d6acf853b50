#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zorvel {

// One problem of a database: the file (relative to the database folder, e.g. "zorvel.ini" or
// "Dbase/LPO236.TBL"), the field (counted from 1; 0 when the problem is not about a field)
// and the reason, in English for the person who maintains the database.
struct DatabaseProblem {
    std::string file;
    int field = 0;
    std::string reason;

    // "FILE: field N: reason", or "FILE: reason" for field 0.
    std::string Text() const;

    bool operator==(const DatabaseProblem&) const = default;
};

// Every problem of the database in `databaseFolder`, read with the program's own readers; an
// empty list for a database that reads cleanly. The catalogue is read as far as it can be (a
// problem there is one problem); then the lamp list and the table of every type read are read
// whole, and each picture must exist and begin with a JPEG, PNG, BMP or GIF signature. A file
// that several types share is checked once. Each reader stops at the first problem of its
// file, so a broken file gives one problem, and every broken file is reported. Last come the
// leftovers of changes that ended half-way (see UnfinishedChanges).
std::vector<DatabaseProblem> CheckDatabase(const std::filesystem::path& databaseFolder);

} // namespace zorvel
