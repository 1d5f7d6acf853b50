#pragma once

#include "app/command_line.h"
#include "db/bundled/database_location.h"

#include <QStringList>

#include <filesystem>
#include <memory>
#include <ostream>

namespace zorvel {

class FileHandOffServer;
class Zorvel;

// The files of the command line as absolute paths, from the folder the program started in.
QStringList CommandLineFiles(const CommandLine& commandLine,
                             const std::filesystem::path& startFolder);

// Whether a window of the program already running took the command line's files (see
// window_hand_off.h); then this start ends without a window of its own.
bool HandedToRunningWindow(const CommandLine& commandLine);

// What the program does between its command line and its event loop: gives `window` the
// database it runs on (see db/bundled/database_choice.h; when there is none, it says on `errors`
// where it looked and leaves the window on the working directory, so that start-up reports the
// missing database), brings a user's database that follows the bundled one up to date, starts up
// `window` and imports the files named on the command line, relative to the folder the program
// was started in, as soon as the window shows (see start_up.h: a tip window open at start does
// not hold the import up). False when start-up failed and the program ends.
bool StartProgram(Zorvel& window, const CommandLine& commandLine, const Environment& environment,
                  std::ostream& errors);

// Lets `window` take the files that later starts of the program are opened with, for as long as
// the returned server lives: it imports them as dropped files and comes to the front.
std::unique_ptr<FileHandOffServer> TakeFilesOpenedLater(Zorvel& window);

} // namespace zorvel
