// Which database zorvel-db reads and changes when no DIR is given: the program's own choice for
// reading (named on the standard error), the user's database for changes, never the bundled
// one.

#include "dbtool/arguments.h"
#include "dbtool/commands.h"
#include "dbtool/run.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zorvel::dbtool;
using zorvel::test::TempFolder;

namespace {

const std::filesystem::path BundledData = std::filesystem::path(ZORVEL_SOURCE_DIR) / "data";

// A database of one type, "Own", in `folder`.
void WriteOneTypeDatabase(const TempFolder& scratch, const std::filesystem::path& folder,
                          const std::string& name) {
    const auto relative = std::filesystem::relative(folder, scratch.path());
    scratch.write(relative / "zorvel.ini", "1\n\"" + name + "\",O.TBL,O.LMP,O.JPG,1.1\n");
    scratch.write(relative / "Dbase/O.LMP", "1\n\"Lamp\",100\n");
}

struct ListRun {
    int status = 0;
    std::string out;
    std::string notes;
};

ListRun RunList(const zorvel::Environment& environment, const std::filesystem::path& start) {
    Arguments arguments;
    arguments.command = &ListCommand;
    std::ostringstream out;
    std::ostringstream notes;
    const int status = ListCommand.run(CommandContext{arguments, environment, out, &notes, start});
    return {status, out.str(), notes.str()};
}

TEST(ReadingCommands, ReadTheDatabaseTheProgramOpensAndNameIt) {
    TempFolder scratch;
    const auto start = scratch.path() / "start";
    const auto user = scratch.path() / "xdg" / "zorvel";
    std::filesystem::create_directories(start);
    zorvel::Environment environment;
    environment.xdgDataHome = (scratch.path() / "xdg").string();
    environment.bundledDatabase = BundledData.string();

    // Neither the start folder nor the user's: the bundled database, read-only.
    ListRun run = RunList(environment, start);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("1. Встраиваемый растровый, 4x18 |")) << run.out;
    EXPECT_EQ(run.notes,
              "zorvel-db: reading the bundled database " + BundledData.string() + " (read-only)\n");

    // The user's database once it exists.
    WriteOneTypeDatabase(scratch, user, "User's");
    run = RunList(environment, start);
    EXPECT_TRUE(run.out.starts_with("1. User's |")) << run.out;
    EXPECT_EQ(run.notes, "zorvel-db: reading the database " + user.string() + "\n");

    // The start folder first, when it holds a database.
    WriteOneTypeDatabase(scratch, start, "Started in");
    run = RunList(environment, start);
    EXPECT_TRUE(run.out.starts_with("1. Started in |")) << run.out;
    EXPECT_EQ(run.notes, "zorvel-db: reading the database " + start.string() + "\n");

    // DIR, when given, is read without a word.
    Arguments arguments;
    arguments.command = &ShowCommand;
    arguments.position = 1;
    arguments.folder = BundledData;
    std::ostringstream out;
    std::ostringstream notes;
    EXPECT_EQ(ShowCommand.run(CommandContext{arguments, environment, out, &notes, start}), 0);
    EXPECT_TRUE(out.str().starts_with("1. Встраиваемый растровый, 4x18\n")) << out.str();
    EXPECT_EQ(notes.str(), "");
}

TEST(ReadingCommands, NoDatabaseAnywhereNamesEveryFolderLookedIn) {
    TempFolder scratch;
    zorvel::Environment environment;
    environment.xdgDataHome = (scratch.path() / "xdg").string();
    environment.bundledDatabase = (scratch.path() / "bundled").string();
    try {
        RunList(environment, scratch.path());
        FAIL() << "a database was found";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "there is no luminaire database (zorvel.ini) in " + scratch.path().string() +
                      ", " + (scratch.path() / "xdg" / "zorvel").string() + " or " +
                      (scratch.path() / "bundled").string() + ": give its folder DIR");
    }
}

struct ChangeCase {
    const char* what;
    std::vector<std::string> args; // DIR stands for the bundled database, USER for the user's
    int status;
    std::string err; // the start of the standard error
};

// Changes work on the user's database, say plainly when there is none, and refuse the bundled
// one, touching nothing.
TEST(Changes, NoUserDatabaseAndTheBundledOneAreRefusedPlainly) {
    TempFolder scratch;
    zorvel::Environment environment;
    environment.xdgDataHome = (scratch.path() / "xdg").string();
    environment.home = (scratch.path() / "home").string();
    const auto bundled = scratch.path() / "bundled";
    std::filesystem::create_directories(bundled);
    std::filesystem::copy(BundledData / "zorvel.ini", bundled / "zorvel.ini");
    environment.bundledDatabase = bundled.string();
    const auto user = (scratch.path() / "xdg" / "zorvel").string();
    const auto empty = scratch.path() / "empty";
    std::filesystem::create_directories(empty);

    const ChangeCase cases[] = {
        {"remove without a user database",
         {"remove", "1"},
         1,
         "zorvel-db: you have no database of your own yet (" + user +
             " holds no zorvel.ini): \"zorvel-db import FILE\" makes it from the bundled one\n"},
        {"rename without a user database",
         {"rename", "1", "New"},
         1,
         "zorvel-db: you have no database of your own yet (" + user + " holds no zorvel.ini)"},
        {"remove in a folder without a database",
         {"remove", "1", empty.string()},
         1,
         "zorvel-db: there is no luminaire database in " + empty.string() + " (no zorvel.ini)\n"},
        {"rename in the bundled database",
         {"rename", "1", "New", bundled.string()},
         1,
         "zorvel-db: " + bundled.string() +
             " is the bundled database, which belongs to the "
             "package and is read-only"},
        {"remove in the bundled database, another spelling of its path",
         {"remove", "1", (bundled / ".").string()},
         1,
         "zorvel-db: " + (bundled / ".").string() + " is the bundled database"},
        {"init in the bundled database",
         {"init", bundled.string()},
         1,
         "zorvel-db: " + bundled.string() + " is the bundled database"},
    };
    const auto catalogue = [&] {
        std::ifstream in(bundled / "zorvel.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = catalogue();
    for (const ChangeCase& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunZorvelDb(c.args, environment, out, err), c.status) << c.what;
        EXPECT_EQ(out.str(), "") << c.what;
        EXPECT_TRUE(err.str().starts_with(c.err)) << c.what << "\n" << err.str();
        EXPECT_FALSE(std::filesystem::exists(user)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(empty / "zorvel.lock")) << c.what;
    }
    EXPECT_EQ(catalogue(), before);
    // Nothing was made in the bundled folder, not even a lock.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(bundled),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
