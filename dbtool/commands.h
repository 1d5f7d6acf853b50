#pragma once

#include "db/bundled/database_location.h"
#include "dbtool/arguments.h"

#include <filesystem>
#include <ostream>
#include <span>
#include <string_view>

namespace zorvel::dbtool {

// What every command is handed: the parsed command line, the environment that decides the
// folders, and where its results go. A command returns the exit status (0 done, 1 problems
// found) and throws, with a message naming the file, when it cannot do its work.
struct CommandContext {
    const Arguments& arguments;
    const Environment& environment;
    std::ostream& out;
    // Where a command says which database it chose when no DIR was given (the standard
    // error); nowhere when null.
    std::ostream* notes = nullptr;
    // The folder the program was started in; empty: the process's working directory.
    std::filesystem::path startFolder = {};
};

// The database a reading command (list, show, check) reads: DIR when given; else the one the
// program's window opens (ChooseDatabaseFolder: the start folder when it holds a database,
// else the user's, else the bundled one, which is read-only), named on `notes`. Throws
// std::runtime_error naming every folder looked in when none holds a database.
std::filesystem::path DatabaseFolder(const CommandContext& context);

// What a change needs of the folder it works on.
enum class ChangeTarget {
    Existing,    // remove, rename: a database must be there
    MayBeCreated // import, init: the database may yet be made from the bundled one
};

// The database a change (import, remove, rename, init) works on: DIR when given, else the
// user's database. Throws std::runtime_error for the bundled database (read-only: it belongs
// to the package) and, for an Existing target, a folder that holds no database, saying so.
std::filesystem::path DatabaseToChange(const CommandContext& context, ChangeTarget target);

// What a command takes before DIR.
enum class Operand {
    None,
    Position,        // N: a type's position in the list, from 1
    PhotometricFile, // FILE: an .ldt or .ies file
    // FILE...: one or more .ldt or .ies files; a last argument that is not named .ldt or .ies
    // is DIR
    PhotometricFiles,
    PositionAndText, // N TEXT: a type's position and a text for it
};

// One option of a command, e.g. "--ratio Z".
struct Option {
    std::string_view name;  // "--ratio"
    std::string_view value; // the value's word in the usage, "Z"; empty for an option without
    std::string_view help;  // the usage's description, lines separated by "\n"
    // Checks the value and stores it; throws UsageError for a value that does not fit.
    void (*apply)(Arguments& arguments, std::string_view value);
};

// One command of zorvel-db, everything about it in one place: the word that names it, what it
// takes (from which the arguments are checked and its usage line is written), its description
// in the usage, and its work. The program's own options --help and --version are commands
// too, named by the option.
struct Command {
    std::string_view name;
    Operand operand = Operand::None;
    bool takesFolder = true; // DIR may follow
    std::string_view help;   // lines separated by "\n"
    std::span<const Option> options;
    int (*run)(const CommandContext& context) = nullptr;
};

extern const Command CheckCommand;
extern const Command ListCommand;
extern const Command ShowCommand;
extern const Command ImportCommand;
extern const Command RemoveCommand;
extern const Command RenameCommand;
extern const Command CuCommand;
extern const Command UgrCommand;
extern const Command RoomCommand;
extern const Command RankCommand;
extern const Command InitCommand;
extern const Command HelpCommand;
extern const Command VersionCommand;

// Every command, in the order of the usage: the commands, then the program's options.
std::span<const Command* const> CommandTable();

// The command named `name` ("import", "--help"), or nullptr.
const Command* FindCommand(std::string_view name);

} // namespace zorvel::dbtool
