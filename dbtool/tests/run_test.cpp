// The whole command line: what goes to the standard output and error, and the exit status.

#include "dbtool/arguments.h"
#include "dbtool/commands.h"
#include "dbtool/run.h"
#include "dbtool/usage_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace zorvel::dbtool;

namespace {

const std::string Bundled = (std::filesystem::path(ZORVEL_SOURCE_DIR) / "data").string();

struct RunCase {
    std::vector<std::string> args;
    int status;
    std::string outStart; // what the output begins with ("" for nothing at all)
    std::string errStart;
    bool usageOnErr; // the whole usage follows the error
};

TEST(RunZorvelDb, StatusOutputAndErrors) {
    const RunCase cases[] = {
        {{"--help"}, 0, "Usage: zorvel-db COMMAND", "", false},
        {{"list", "--help"}, 0, "Usage: zorvel-db COMMAND", "", false},
        {{"--version"}, 0, std::string("zorvel-db ") + ZORVEL_VERSION + "\n", "", false},
        {{}, 2, "", "zorvel-db: no command given\n", true},
        {{"lsit"}, 2, "", "zorvel-db: unknown command \"lsit\"\n", true},
        {{"list", "--csv"}, 2, "", "zorvel-db: unknown option \"--csv\" for list\n", true},
        {{"cu", "a.ldt", "--floor", "1,5"},
         2,
         "",
         "zorvel-db: --floor: \"1,5\" is not a number (write the decimal point as a period)\n"
         "Run \"zorvel-db --help\" for the usage.\n",
         false},
        {{"show", "0", Bundled}, 2, "", "zorvel-db: show: \"0\" is not a position", false},
        // A negative number is a wrong position, not an unknown option: a short error.
        {{"remove", "-1"},
         2,
         "",
         "zorvel-db: remove: \"-1\" is not a position (a whole number from 1)\n"
         "Run \"zorvel-db --help\" for the usage.\n",
         false},
        // An empty new name is a wrong command line, like every other.
        {{"rename", "1", ""},
         2,
         "",
         "zorvel-db: rename: the new name is empty\nRun \"zorvel-db --help\" for the usage.\n",
         false},
        {{"show", "9", Bundled},
         1,
         "",
         "zorvel-db: show: there is no type 9: the catalogue holds 8 types\n",
         false},
        {{"list", "no-such-folder"}, 1, "", "zorvel-db: ", false},
        {{"cu", "missing.ies"}, 1, "", "zorvel-db: missing.ies: cannot open the file\n", false},
        {{"list", Bundled}, 0, "1. Встраиваемый растровый, 4x18 | RASTR418.TBL", "", false},
        {{"show", "8", Bundled}, 0, "8. С призматическим рассеивателем\n", "", false},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = RunZorvelDb(c.args, zorvel::Environment{}, out, err);
        std::string line;
        for (const auto& arg : c.args) {
            line += arg + " ";
        }
        EXPECT_EQ(status, c.status) << line;
        if (c.outStart.empty()) {
            EXPECT_EQ(out.str(), "") << line;
        } else {
            EXPECT_TRUE(out.str().starts_with(c.outStart)) << line << "\n" << out.str();
        }
        if (c.errStart.empty()) {
            EXPECT_EQ(err.str(), "") << line;
        } else {
            EXPECT_TRUE(err.str().starts_with(c.errStart)) << line << "\n" << err.str();
        }
        EXPECT_EQ(err.str().find("Usage: zorvel-db") != std::string::npos, c.usageOnErr) << line;
    }
}

// Every command of the table is in the usage with each of its options, and the parser takes
// each of them as it is named there.
TEST(CommandTable, UsageAndParserFollowTheTable) {
    const std::string usage = UsageText();
    for (const Command* command : CommandTable()) {
        const std::string name(command->name);
        EXPECT_NE(usage.find("\n  " + name + (command->name.starts_with('-') ? " " : "")),
                  std::string::npos)
            << name;
        std::vector<std::string> line{name};
        if (command->operand != Operand::None) {
            line.push_back("1");
        }
        if (command->operand == Operand::PositionAndText) {
            line.push_back("name");
        }
        EXPECT_EQ(ParseArguments(line).command, command) << name;
        for (const Option& option : command->options) {
            EXPECT_NE(usage.find("\n      " + std::string(option.name)), std::string::npos)
                << name << " " << option.name;
        }
    }
}

} // namespace
