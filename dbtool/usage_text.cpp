#include "dbtool/usage_text.h"

#include "dbtool/commands.h"
#include "dbtool/message_text.h"

#include <algorithm>

#ifndef ZORVEL_VERSION
#error "ZORVEL_VERSION must be the project's version"
#endif

namespace zorvel::dbtool {

namespace {

// Where the descriptions start, and how far a command's options are indented.
constexpr std::size_t HelpColumn = 32;
constexpr std::size_t CommandIndent = 2;
constexpr std::size_t OptionIndent = 6;

// "  import FILE [DIR]" padded to the help column, then the description, its further lines
// under its first.
std::string UsageLine(std::size_t indent, const std::string& left, std::string_view help) {
    std::string line = std::string(indent, ' ') + left;
    line.resize(std::max(HelpColumn, line.size() + 1), ' ');
    for (const char c : help) {
        line += c;
        if (c == '\n') {
            line += std::string(HelpColumn, ' ');
        }
    }
    return line + '\n';
}

// "show N [DIR]": the command and what it takes.
std::string CommandShape(const Command& command) {
    std::string shape(command.name);
    if (command.operand == Operand::Position) {
        shape += " N";
    } else if (command.operand == Operand::PhotometricFile) {
        shape += " FILE";
    } else if (command.operand == Operand::PhotometricFiles) {
        shape += " FILE...";
    } else if (command.operand == Operand::PositionAndText) {
        shape += " N TEXT";
    }
    return shape + (command.takesFolder ? " [DIR]" : "");
}

std::string OptionShape(const Option& option) {
    return std::string(option.name) + (option.value.empty() ? "" : " ") + std::string(option.value);
}

} // namespace

std::string UsageText() {
    std::string text = Tr(R"(Usage: zorvel-db COMMAND [ARGUMENTS] [DIR]

Keeps a Zorvel luminaire database: checks it, lists and shows its types, and adds types
computed from manufacturers' photometric files (EULUMDAT .ldt, IESNA LM-63 .ies).

Commands:
)");
    std::string programOptions;
    for (const Command* command : CommandTable()) {
        if (command->name.starts_with('-')) {
            programOptions +=
                UsageLine(CommandIndent, std::string(command->name), Tr(command->help));
            continue;
        }
        text += UsageLine(CommandIndent, CommandShape(*command), Tr(command->help));
        for (const Option& option : command->options) {
            text += UsageLine(OptionIndent, OptionShape(option), Tr(option.help));
        }
    }
    return text + '\n' + programOptions + Tr(R"(
DIR is the database folder (the one holding zorvel.ini and Dbase). Without it, list, show and
check read the database the program opens: the working directory's when it holds one, else
the user's database, $XDG_DATA_HOME/zorvel (~/.local/share/zorvel), else the bundled one
(read-only); they name it on standard error. import, remove and rename change the user's
database; import creates it from the bundled database when it does not exist yet.

Environment:
  ZORVEL_BUNDLED_DATABASE       the folder of the bundled database, for init and for the
                                first import (default: the installed one)

Exit status: 0 done, 1 failed or problems found, 2 wrong command line.
)");
}

std::string VersionText() {
    return std::string("zorvel-db ") + ZORVEL_VERSION;
}

namespace {

int RunHelp(const CommandContext& context) {
    context.out << UsageText();
    return 0;
}

int RunVersion(const CommandContext& context) {
    context.out << VersionText() << '\n';
    return 0;
}

} // namespace

const Command HelpCommand{
    .name = "--help",
    .operand = Operand::None,
    .takesFolder = false,
    .help = Marked("this text"),
    .options = {},
    .run = RunHelp,
};

const Command VersionCommand{
    .name = "--version",
    .operand = Operand::None,
    .takesFolder = false,
    .help = Marked("the program's version"),
    .options = {},
    .run = RunVersion,
};

} // namespace zorvel::dbtool
