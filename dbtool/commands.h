#pragma once

#include "dbtool/arguments.h"
#include "dbtool/database_location.h"

#include <filesystem>
#include <ostream>

namespace zorvel::dbtool {

// What every command is handed: the parsed command line, the environment that decides the
// folders, and where its results go. A command returns the exit status (0 done, 1 problems
// found) and throws, with a message naming the file, when it cannot do its work.
struct CommandContext {
    const Arguments& arguments;
    const Environment& environment;
    std::ostream& out;
};

// The database folder the command works on: DIR when given, else the user's database.
std::filesystem::path DatabaseFolder(const CommandContext& context);

int RunCheck(const CommandContext& context);
int RunList(const CommandContext& context);
int RunShow(const CommandContext& context);
int RunImport(const CommandContext& context);
int RunCu(const CommandContext& context);
int RunInit(const CommandContext& context);
int RunUgr(const CommandContext& context);

} // namespace zorvel::dbtool
