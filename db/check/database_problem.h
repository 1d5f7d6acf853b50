#pragma once

#include <string>

namespace zorvel {

// One problem of a database: the file (relative to the database folder, e.g. "zorvel.ini" or
// "Dbase/LPO236.TBL"), the field (counted from 1; 0 when the problem is not about a field)
// and the reason, in English for the person who maintains the database. A kept photometric
// file is made of lines, not fields: its problems name the line instead (from 1; 0 for none).
struct DatabaseProblem {
    std::string file;
    int field = 0;
    std::string reason;
    int line = 0;

    // "FILE: field N: reason", "FILE: line N: reason", or "FILE: reason" for neither.
    std::string Text() const;

    bool operator==(const DatabaseProblem&) const = default;
};

} // namespace zorvel
