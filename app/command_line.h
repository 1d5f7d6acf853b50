#pragma once

// The program's command line, read before any window or display exists: --help and --version
// answer at once, Qt's own options (-platform, -style, ...) go on to Qt, anything else that
// looks like an option is a mistake of the user's, and the rest are photometric files to add to
// the user's database (what a file manager's "open with" passes). Standard C++ only, so that it
// works (and is tested) without a display.

#include <string>
#include <vector>

namespace zorvel {

enum class CommandLineAction {
    Run,         // start the program as usual
    ShowHelp,    // print the usage on standard output and end with status 0
    ShowVersion, // print the version on standard output and end with status 0
    UsageError,  // print the problem and the usage on standard error and end with status 2
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::Run;
    std::string problem; // what was wrong, for UsageError
    // The photometric files (EULUMDAT .ldt, IES .ies) to import once the window is shown, as
    // given: relative to the folder the program was started in.
    std::vector<std::string> files;
};

// Reads argv[1] .. argv[argc - 1]. An unknown option, a Qt option without its value, or "-"
// (the program reads no standard input) is a usage error; after "--" every argument is a file;
// --help wins over --version when both are given.
CommandLine ParseCommandLine(int argc, const char* const argv[]);

// "Usage: zorvel [OPTION]..." with one line per option.
std::string UsageText();

// "zorvel 2.92": the program's name and version.
std::string VersionText();

// The exit status for a usage error, as command-line tools use it.
inline constexpr int UsageErrorStatus = 2;

} // namespace zorvel
