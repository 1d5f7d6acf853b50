#pragma once

#include "db/change/database_lock.h"

#include <chrono>
#include <filesystem>

namespace zorvel {

// A luminaire database that the program works in, handed to every call that reads or changes
// it: no call looks for a database in the process's working directory.
struct Database {
    std::filesystem::path folder;        // holds zorvel.ini and Dbase
    std::filesystem::path bundledFolder; // the package's database that it is made from and follows
    // How long a change waits for another one to finish (see DatabaseLock).
    std::chrono::milliseconds lockWait = DatabaseLock::DefaultWait;
};

} // namespace zorvel
