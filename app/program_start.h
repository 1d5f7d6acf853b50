#pragma once

#include "app/command_line.h"
#include "db/database_location.h"

#include <ostream>

namespace zorvel {

class Zorvel;

// What the program does between its command line and its event loop: changes to the database
// folder it runs in (see database_folder.h; when there is none, it says on `errors` where it
// looked and stays where it is, so that start-up reports the missing database), brings a
// user's database that follows the bundled one up to date, starts up `window`, then imports the
// files named on the command line, relative to the folder the program was started in. False when
// start-up failed and the program ends.
bool StartProgram(Zorvel& window, const CommandLine& commandLine, const Environment& environment,
                  std::ostream& errors);

} // namespace zorvel
