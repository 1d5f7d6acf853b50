#include "app/command_line.h"

#include <array>
#include <string_view>
#include <utility>

namespace zorvel {

namespace {

// Options that Qt reads itself (QGuiApplication, QApplication and the X11 platform plugin),
// named without their leading dash. Qt accepts each with one dash or two.
constexpr std::array QtOptionsWithValue = {std::string_view{"platform"},
                                           std::string_view{"platformpluginpath"},
                                           std::string_view{"platformtheme"},
                                           std::string_view{"plugin"},
                                           std::string_view{"qwindowgeometry"},
                                           std::string_view{"geometry"},
                                           std::string_view{"qwindowtitle"},
                                           std::string_view{"title"},
                                           std::string_view{"qwindowicon"},
                                           std::string_view{"icon"},
                                           std::string_view{"session"},
                                           std::string_view{"display"},
                                           std::string_view{"name"},
                                           std::string_view{"style"},
                                           std::string_view{"stylesheet"},
                                           std::string_view{"visual"}};
constexpr std::array QtFlags = {std::string_view{"reverse"}, std::string_view{"widgetcount"},
                                std::string_view{"sync"},    std::string_view{"nograb"},
                                std::string_view{"dograb"},  std::string_view{"testability"}};
// Options that Qt also takes in the form -option=value.
constexpr std::array QtOptionsWithEquals = {std::string_view{"style="},
                                            std::string_view{"stylesheet="},
                                            std::string_view{"qmljsdebugger="}};

template <typename Names> bool IsOneOf(std::string_view name, const Names& names) {
    for (std::string_view candidate : names) {
        if (name == candidate) {
            return true;
        }
    }
    return false;
}

bool HasPrefixFrom(std::string_view name, const auto& prefixes) {
    for (std::string_view prefix : prefixes) {
        if (name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// The option's name without its one or two leading dashes.
std::string_view OptionName(std::string_view argument) {
    argument.remove_prefix(1);
    if (argument.starts_with('-')) {
        argument.remove_prefix(1);
    }
    return argument;
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const argv[]) {
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || !argument.starts_with('-')) {
            files.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-") {
            return {CommandLineAction::UsageError, "'-': the program reads no standard input", {}};
        }
        if (argument == "--help" || argument == "-h") {
            help = true;
            continue;
        }
        if (argument == "--version") {
            version = true;
            continue;
        }
        const std::string_view name = OptionName(argument);
        if (IsOneOf(name, QtOptionsWithValue)) {
            if (i + 1 >= argc) {
                return {CommandLineAction::UsageError,
                        "option '" + std::string(argument) + "' needs a value",
                        {}};
            }
            ++i; // the value belongs to the option
            continue;
        }
        if (IsOneOf(name, QtFlags) || HasPrefixFrom(name, QtOptionsWithEquals)) {
            continue;
        }
        return {
            CommandLineAction::UsageError, "unknown option '" + std::string(argument) + "'", {}};
    }
    if (help) {
        return {CommandLineAction::ShowHelp, {}, {}};
    }
    if (version) {
        return {CommandLineAction::ShowVersion, {}, {}};
    }
    return {CommandLineAction::Run, {}, std::move(files)};
}

std::string UsageText() {
    return "Usage: zorvel [OPTION]... [FILE]...\n"
           "Interior lighting design by the utilization-factor (lumen) method.\n"
           "\n"
           "The program reads its luminaire database (zorvel.ini and the Dbase folder) and its\n"
           "help (zorvelhelp.rtf) from the working directory when it holds a zorvel.ini, else\n"
           "from the user's database ($XDG_DATA_HOME/zorvel, by default ~/.local/share/zorvel)\n"
           "when that exists, else from the database installed with the program.\n"
           "\n"
           "Each FILE, a manufacturer's EULUMDAT (.ldt) or IES (.ies) file, is added to the\n"
           "user's database as a new luminaire type, which the program then shows.\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n"
           "\n"
           "Qt's own options (-platform, -style, -display, ...) are passed to Qt.\n";
}

std::string VersionText() {
    return "zorvel " ZORVEL_VERSION "\n";
}

} // namespace zorvel
