#pragma once

#include "db/bundled/database_location.h"

#include <ostream>
#include <string>
#include <vector>

namespace zorvel::dbtool {

// Runs the command line `args` (the arguments after the program's name) and returns the exit
// status: 0 done, 1 failed or problems found, 2 a command line that does not fit (the usage
// then goes to `err`). Results go to `out`, errors to `err` as "zorvel-db: message". Picture
// work (import, check) needs a QGuiApplication.
int RunZorvelDb(const std::vector<std::string>& args, const Environment& environment,
                std::ostream& out, std::ostream& err);

} // namespace zorvel::dbtool
