// Changes to a user's database under failures, kills and competition: every write, flush,
// rename and removal of an import (with the photometric file it keeps), a removal (with the
// kept photometric file it deletes) and a renaming is made to fail (as a full disk
// does) or to end the process (as a kill or a power cut does), one step at a time; and several
// processes change one database at once. Afterwards the database holds exactly the changes
// reported as done (a killed change either wholly or not at all), the next change goes
// through, and the check finds nothing: no leftover, no file that no type uses.

#include "db/bundled/database_copy.h"
#include "db/bundled/database_location.h"
#include "db/change/database_import.h"
#include "db/change/database_lock.h"
#include "db/change/database_remove.h"
#include "db/change/database_rename.h"
#include "db/change/file_steps.h"
#include "db/change/temporary_files.h"
#include "db/check/database_check.h"
#include "db/check/photometric_file_check.h"
#include "db/check/unused_files.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/tests/change_runs.h"
#include "db/tests/database_fixture.h"
#include "text/path_text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace zorvel {
namespace {

using test::Findings;
using test::TempFolder;

// The bytes of the photometric file that the type named `name` keeps: each its own.
std::string KeptBytesOf(const std::string& name) {
    return "EULUMDAT of " + name + "\r\n";
}

NewLuminaireType TypeNamed(const std::string& name) {
    NewLuminaireType type = test::PlainType(name, "safe");
    type.photometricBytes = KeptBytesOf(name);
    return type;
}

// Types A and B; B shares A's picture, so removing A keeps it. A keeps its photometric file,
// B none.
const std::string TwoTypes = "2\r\n"
                             "\"A\",A.TBL,A.LMP,A.JPG,1.1\r\n"
                             "\"B\",B.TBL,B.LMP,a.jpg,1.2\r\n";

void WriteTwoTypes(const TempFolder& folder) {
    folder.write(CatalogueFileName, TwoTypes);
    test::WriteTypeFiles(folder, "A");
    folder.write("Dbase/A.LDT", KeptBytesOf("A"));
    folder.write("Dbase/B.TBL", test::GoodTable());
    folder.write("Dbase/B.LMP", test::GoodLampList());
}

std::vector<std::string> Names(const LuminaireCatalogue& catalogue) {
    std::vector<std::string> names;
    for (const CatalogueRow& row : catalogue) {
        names.push_back(row.DisplayName);
    }
    return names;
}

struct Operation {
    const char* name;
    std::function<void(const std::filesystem::path&)> run;
    std::vector<std::string> after; // the names of the types once it is done; before: A, B
    // What the database holds besides A and B (what a killed import left, a journal that
    // cannot be completed); nothing when null.
    void (*leftovers)(const TempFolder& folder) = nullptr;
};

// What an import killed after its first new file left: its journal, that file, and the
// temporary files of the next two.
void WriteLeftovers(const TempFolder& folder) {
    folder.write("zorvel.journal", "zorvel-db change\nLOST.TBL\nLOST.LMP\nLOST.JPG\n");
    folder.write("Dbase/LOST.TBL", test::GoodTable());
    folder.write("Dbase/LOST.LMP.~zorvel-0123456789abcdef.tmp", "");
    folder.write("zorvel.ini.~zorvel-fedcba9876543210.tmp", "3\r\n");
}

// A journal that cannot be completed: it names a folder of Dbase, which no change makes.
void WriteJournalNamingAFolder(const TempFolder& folder) {
    folder.write("zorvel.journal", "zorvel-db change\nLOST.TBL\nKEPT\n");
    folder.write("Dbase/LOST.TBL", test::GoodTable());
    folder.write("Dbase/KEPT/notes.txt", "the user's own");
}

// Types A and B, with leftovers when the operation wants them.
void WriteDatabaseFor(const Operation& operation, const TempFolder& folder) {
    WriteTwoTypes(folder);
    if (operation.leftovers != nullptr) {
        operation.leftovers(folder);
    }
}

const std::vector<std::string> Before = {"A", "B"};

const std::vector<Operation>& Operations() {
    static const std::vector<Operation> operations = {
        {"import",
         [](const auto& folder) { AddLuminaireType(folder, TypeNamed("C")); },
         {"A", "B", "C"}},
        {"removal", [](const auto& folder) { RemoveLuminaireType(folder, 0); }, {"B"}},
        {"renaming", [](const auto& folder) { RenameLuminaireType(folder, 1, "B2"); }, {"A", "B2"}},
        {"importOnLeftovers",
         [](const auto& folder) { AddLuminaireType(folder, TypeNamed("C")); },
         {"A", "B", "C"},
         WriteLeftovers},
        {"importOnAJournalSetAside",
         [](const auto& folder) { AddLuminaireType(folder, TypeNamed("C")); },
         {"A", "B", "C"},
         WriteJournalNamingAFolder},
        {"removalOnAJournalSetAside",
         [](const auto& folder) { RemoveLuminaireType(folder, 0); },
         {"B"},
         WriteJournalNamingAFolder},
    };
    return operations;
}

// Every type keeps its own photometric file, byte for byte, but B (renamed B2), which has none.
void ExpectKeptFiles(const std::filesystem::path& folder) {
    for (const CatalogueRow& row : LoadCatalogue(folder)) {
        SCOPED_TRACE(row.DisplayName);
        const auto kept = KeptPhotometricFiles(folder, row.TableFile);
        if (row.DisplayName.starts_with("B")) {
            EXPECT_TRUE(kept.empty());
        } else {
            ASSERT_EQ(kept.size(), 1U);
            EXPECT_EQ(test::FileBytes(kept[0]), KeptBytesOf(row.DisplayName));
        }
    }
}

// A journal that could not be completed was set aside whole, and what it names stays.
void ExpectJournalSetAside(const std::filesystem::path& folder) {
    EXPECT_FALSE(std::filesystem::exists(folder / "zorvel.journal"));
    EXPECT_EQ(test::FileBytes(folder / "zorvel.journal.set-aside"),
              "zorvel-db change\nLOST.TBL\nKEPT\n");
    EXPECT_EQ(test::FileBytes(folder / "Dbase/KEPT/notes.txt"), "the user's own");
    EXPECT_TRUE(std::filesystem::exists(folder / "Dbase/LOST.TBL"));
}

// The state after a change was made or not, checked through the next change, an import.
void ExpectSoundWith(const std::filesystem::path& folder, std::vector<std::string> names) {
    EXPECT_EQ(Names(LoadCatalogue(folder)), names);
    ExpectKeptFiles(folder);
    const bool journalSetAside = std::filesystem::exists(folder / "Dbase/KEPT");
    ASSERT_NO_THROW(AddLuminaireType(folder, TypeNamed("next")));
    names.push_back("next");
    EXPECT_EQ(Names(LoadCatalogue(folder)), names);
    if (journalSetAside) {
        ExpectJournalSetAside(folder);
        // What it named is the user's to look at: files no type uses, no damage.
        EXPECT_TRUE(CheckDatabase(folder).empty()) << Findings(folder);
    } else {
        EXPECT_EQ(Findings(folder), "");
    }
}

long StepsOf(const Operation& operation) {
    TempFolder folder;
    WriteDatabaseFor(operation, folder);
    SetFileStepTrap({});
    operation.run(folder.path());
    return FileStepsTaken();
}

class ChangeSteps : public testing::TestWithParam<Operation> {};

// A step fails: the change is refused and nothing of it remains, or (at a step after the new
// catalogue is in place) it is reported done and is in the catalogue.
TEST_P(ChangeSteps, FailingAtAnyStepKeepsExactlyWhatIsReported) {
    const Operation& operation = GetParam();
    const long steps = StepsOf(operation);
    ASSERT_GT(steps, 5);
    int failures = 0;
    for (long step = 1; step <= steps; ++step) {
        SCOPED_TRACE("failing step " + std::to_string(step) + " of " + std::to_string(steps));
        TempFolder folder;
        WriteDatabaseFor(operation, folder);
        const auto before = test::Snapshot(folder.path());
        SetFileStepTrap({.failAt = step});
        bool done = true;
        try {
            operation.run(folder.path());
        } catch (const DatabaseError& error) {
            done = false;
            ++failures;
            EXPECT_NE(std::string(error.what()).find("No space left"), std::string::npos)
                << error.what();
            EXPECT_NE(error.russianMessage().find("на диске нет места"), std::string::npos)
                << error.russianMessage();
        }
        SetFileStepTrap({});
        if (!done && operation.leftovers == nullptr) {
            auto now = test::Snapshot(folder.path());
            now.erase("zorvel.ini.bak"); // may already hold the catalogue, unchanged
            EXPECT_EQ(now, before);
        }
        ExpectSoundWith(folder.path(), done ? operation.after : Before);
    }
    EXPECT_GT(failures, 0);
    std::cout << operation.name << ": " << steps << " steps, " << failures
              << " refused when failing\n";
}

// The process ends at a step, in a child process, leaving everything as a kill would: the
// database is as before or as after, and the next change clears what the run left.
TEST_P(ChangeSteps, KilledAtAnyStepLeavesBeforeOrAfter) {
    const Operation& operation = GetParam();
    const long steps = StepsOf(operation);
    int killedBefore = 0;
    int killedAfter = 0;
    int reportedByCheck = 0;
    for (long step = 1; step <= steps; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step) + " of " + std::to_string(steps));
        TempFolder folder;
        WriteDatabaseFor(operation, folder);
        ASSERT_EQ(test::ExitStatusKilledAtStep(step, [&] { operation.run(folder.path()); }),
                  FileStepKillStatus);

        const std::vector<std::string> names = Names(LoadCatalogue(folder.path()));
        const bool after = names == operation.after;
        EXPECT_TRUE(after || names == Before);
        ++(after ? killedAfter : killedBefore);
        reportedByCheck += Findings(folder.path()).empty() ? 0 : 1;
        ExpectSoundWith(folder.path(), names);
    }
    std::cout << operation.name << ": killed at each of " << steps << " steps, " << killedBefore
              << " times before and " << killedAfter << " after the change; the check reported "
              << "what was left " << reportedByCheck << " times\n";
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeSteps, testing::ValuesIn(Operations()),
                         [](const auto& info) { return std::string(info.param.name); });

// The first import into a user's database that does not exist yet (or is an empty folder):
// the database is made from the bundled one, then the type is added. A failure or a kill at
// any step leaves no database, the bundled types, or them and the new type; the next first
// import clears what the run left and goes through, and nothing of the copy remains beside it.
struct FirstImport {
    const char* name;
    bool folderExists; // the user's folder is there already, empty
};

class FirstImportSteps : public testing::TestWithParam<FirstImport> {
protected:
    void SetUp() override {
        WriteTwoTypes(bundled_);
        if (GetParam().folderExists) {
            std::filesystem::create_directory(user());
        }
    }
    std::filesystem::path user() const { return home_.path() / "zorvel"; }
    // The user's folder as before the first import.
    void ResetUser() const {
        std::filesystem::remove_all(user());
        if (GetParam().folderExists) {
            std::filesystem::create_directory(user());
        }
    }
    void Import(const std::string& name) const {
        if (!HoldsDatabase(user())) {
            MakeDatabaseWhenMissing(bundled_.path(), user());
        }
        AddLuminaireType(user(), TypeNamed(name));
    }
    // The names of the types, none when the user has no database.
    std::vector<std::string> NamesNow() const {
        return HoldsDatabase(user()) ? Names(LoadCatalogue(user())) : std::vector<std::string>{};
    }
    // The state after the run, checked through the next first import.
    void ExpectSoundWith(std::vector<std::string> names) const {
        ASSERT_NO_THROW(Import("next"));
        if (names.empty()) {
            names = Before;
        }
        names.push_back("next");
        EXPECT_EQ(NamesNow(), names);
        EXPECT_EQ(Findings(user()), "");
        for (const auto& folder : {home_.path(), user()}) {
            for (const auto& entry : std::filesystem::directory_iterator(folder)) {
                EXPECT_FALSE(IsStagingFolderName(text::PathText(entry.path().filename())))
                    << entry.path();
            }
        }
        // Nor the lock beside the folder, which a killed making of the database leaves.
        EXPECT_FALSE(std::filesystem::exists(
            std::filesystem::symlink_status(home_.path() / ".zorvel.lock")));
    }
    long Steps() const {
        SetFileStepTrap({});
        Import("C");
        return FileStepsTaken();
    }

    TempFolder bundled_;
    TempFolder home_;
};

TEST_P(FirstImportSteps, FailingAtAnyStepKeepsExactlyWhatIsReported) {
    const long steps = Steps();
    ResetUser();
    ASSERT_GT(steps, 10);
    int failures = 0;
    for (long step = 1; step <= steps; ++step) {
        SCOPED_TRACE("failing step " + std::to_string(step) + " of " + std::to_string(steps));
        const auto before = test::Snapshot(home_.path());
        SetFileStepTrap({.failAt = step});
        bool copied = false;
        bool done = true;
        try {
            if (!HoldsDatabase(user())) {
                MakeDatabaseWhenMissing(bundled_.path(), user());
            }
            copied = true;
            AddLuminaireType(user(), TypeNamed("C"));
        } catch (const DatabaseError& error) {
            done = false;
            ++failures;
            EXPECT_NE(std::string(error.what()).find("No space left"), std::string::npos)
                << error.what();
        }
        SetFileStepTrap({});
        if (!copied) {
            EXPECT_EQ(test::Snapshot(home_.path()), before); // no database, no folder made
        }
        const std::vector<std::string> names = NamesNow();
        const std::vector<std::string> expected = done     ? std::vector<std::string>{"A", "B", "C"}
                                                  : copied ? Before
                                                           : std::vector<std::string>{};
        EXPECT_EQ(names, expected);
        ExpectSoundWith(names);
        ResetUser();
    }
    EXPECT_GT(failures, 0);
    std::cout << GetParam().name << ": " << steps << " steps, " << failures
              << " refused when failing\n";
}

TEST_P(FirstImportSteps, KilledAtAnyStepLeavesNoneBundledOrAfter) {
    const long steps = Steps();
    ResetUser();
    int killedWithoutDatabase = 0;
    int killedWithBundled = 0;
    int killedAfter = 0;
    int reportedByCheck = 0;
    for (long step = 1; step <= steps; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step) + " of " + std::to_string(steps));
        ASSERT_EQ(test::ExitStatusKilledAtStep(step, [&] { Import("C"); }), FileStepKillStatus);

        const std::vector<std::string> names = NamesNow();
        if (names.empty()) {
            ++killedWithoutDatabase;
        } else if (names == Before) {
            ++killedWithBundled;
        } else {
            EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
            ++killedAfter;
        }
        if (!names.empty()) {
            reportedByCheck += Findings(user()).empty() ? 0 : 1;
        }
        ExpectSoundWith(names);
        ResetUser();
    }
    EXPECT_GT(killedWithoutDatabase, 0);
    EXPECT_GT(killedWithBundled, 0);
    EXPECT_GT(killedAfter, 0);
    std::cout << GetParam().name << ": killed at each of " << steps << " steps, "
              << killedWithoutDatabase << " times before the database was made, "
              << killedWithBundled << " with the bundled types only and " << killedAfter
              << " after the import; the check reported what was left " << reportedByCheck
              << " times\n";
}

INSTANTIATE_TEST_SUITE_P(Changes, FirstImportSteps,
                         testing::Values(FirstImport{"intoNewFolder", false},
                                         FirstImport{"intoEmptyFolder", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// `zorvel-db init` into a new or an empty folder, killed at every step: the next init
// completes or clears what the run left and makes the database (or, when the killed run had
// put the catalogue in place, finds it made and leaves nothing of the copy beside it); a
// change to it goes through and the check finds nothing.
TEST_P(FirstImportSteps, InitKilledAtAnyStepIsClearedOrCompletedByTheNextInit) {
    SetFileStepTrap({});
    CopyBundledDatabase(bundled_.path(), user());
    const long steps = FileStepsTaken();
    ResetUser();
    ASSERT_GT(steps, 5);
    int madeByTheKilledRun = 0;
    for (long step = 1; step <= steps; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step) + " of " + std::to_string(steps));
        ASSERT_EQ(test::ExitStatusKilledAtStep(
                      step, [&] { CopyBundledDatabase(bundled_.path(), user()); }),
                  FileStepKillStatus);
        const bool made = HoldsDatabase(user());
        madeByTheKilledRun += made ? 1 : 0;
        try {
            CopyBundledDatabase(bundled_.path(), user());
            EXPECT_FALSE(made);
        } catch (const DatabaseError& error) {
            EXPECT_TRUE(made) << error.what();
            EXPECT_NE(std::string(error.what()).find("exists already"), std::string::npos)
                << error.what();
        }
        EXPECT_EQ(NamesNow(), Before);
        EXPECT_EQ(Findings(user()), "");
        ExpectSoundWith(Before);
        ResetUser();
    }
    EXPECT_GT(madeByTheKilledRun, 0);
    EXPECT_LT(madeByTheKilledRun, steps);
}

// Two first imports into a database that does not exist yet, at once, several pairs: one
// makes the database, the other waits for it and adds its type all the same.
TEST_P(FirstImportSteps, TwoFirstImportsAtOnceBothAddTheirType) {
    constexpr int Pairs = 10;
    for (int pair = 0; pair < Pairs; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        std::vector<pid_t> children;
        for (const char* name : {"C", "D"}) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                try {
                    Import(name);
                } catch (const std::exception& error) {
                    std::cerr << name << ": " << error.what() << "\n";
                    _exit(1);
                }
                _exit(0);
            }
            children.push_back(child);
        }
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const std::vector<std::string> names = NamesNow();
        const std::multiset<std::string> types(names.begin(), names.end());
        EXPECT_EQ(types, (std::multiset<std::string>{"A", "B", "C", "D"}));
        EXPECT_EQ(Findings(user()), "");
        EXPECT_FALSE(std::filesystem::exists(home_.path() / ".zorvel.lock"));
        ResetUser();
    }
}

// Journals that can be neither completed nor undone: each is set aside under another name,
// with a notice naming it; the change goes through, what the journal names stays, and nothing
// outside the database folder is touched.
struct HopelessJournal {
    const char* name;
    void (*write)(const TempFolder& folder, const TempFolder& outside);
    const char* reason; // in the notice
};

void WriteJournalText(const TempFolder& folder, const std::string& names) {
    folder.write("zorvel.journal", "zorvel-db change\n" + names);
}

const HopelessJournal HopelessJournalCases[] = {
    {"namesAFolder",
     [](const TempFolder& folder, const TempFolder&) {
         WriteJournalText(folder, "SUB\n");
         folder.write("Dbase/SUB/inside.txt", "kept");
     },
     "names the folder Dbase/SUB"},
    {"nameTooLong",
     [](const TempFolder& folder, const TempFolder&) {
         WriteJournalText(folder, std::string(300, 'N') + "\n");
     },
     "longer than a file name may be"},
    {"isAFolder",
     [](const TempFolder& folder, const TempFolder&) {
         folder.write("zorvel.journal/inside.txt", "kept");
     },
     "no plain file"},
    {"namesParent",
     [](const TempFolder& folder, const TempFolder&) { WriteJournalText(folder, "..\n"); },
     "no plain file name"},
    {"namesAPathOut",
     [](const TempFolder& folder, const TempFolder& outside) {
         WriteJournalText(folder, "../" + outside.path().filename().string() + "/victim\n");
     },
     "no plain file name"},
    {"namesAnAbsolutePath",
     [](const TempFolder& folder, const TempFolder& outside) {
         WriteJournalText(folder, text::PathText(outside.path() / "victim") + "\n");
     },
     "no plain file name"},
    {"isALinkOut",
     [](const TempFolder& folder, const TempFolder& outside) {
         outside.write("journal", "zorvel-db change\nvictim\n");
         std::filesystem::create_symlink(outside.path() / "journal",
                                         folder.path() / "zorvel.journal");
     },
     "no plain file"},
    {"dbaseIsALinkOut",
     [](const TempFolder& folder, const TempFolder& outside) {
         // The types' files lie outside, reached through Dbase.
         for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "Dbase")) {
             std::filesystem::copy(entry.path(), outside.path() / entry.path().filename());
         }
         std::filesystem::remove_all(folder.path() / "Dbase");
         std::filesystem::create_directory_symlink(outside.path(), folder.path() / "Dbase");
         WriteJournalText(folder, "victim\n");
     },
     "is a link or no folder"},
};

class HopelessJournals : public testing::TestWithParam<HopelessJournal> {};

TEST_P(HopelessJournals, AreSetAsideAndTheChangeGoesThrough) {
    const HopelessJournal& c = GetParam();
    TempFolder folder;
    TempFolder outside;
    WriteTwoTypes(folder);
    outside.write("victim", "not the database's");
    c.write(folder, outside);
    std::error_code error;
    const bool journalIsLink = std::filesystem::is_symlink(folder.path() / "zorvel.journal");
    const std::string journalText =
        journalIsLink || std::filesystem::is_directory(folder.path() / "zorvel.journal")
            ? std::string()
            : test::FileBytes(folder.path() / "zorvel.journal");
    const auto outsideBefore = test::Snapshot(outside.path());

    // The check says what the next change will do.
    const std::string findings = Findings(folder.path());
    EXPECT_NE(findings.find("sets it aside as zorvel.journal.set-aside"), std::string::npos)
        << findings;

    const AddedLuminaireType added = AddLuminaireType(folder.path(), TypeNamed("C"));
    ASSERT_EQ(added.notices.size(), 1U);
    const std::string kept = text::PathText(folder.path() / "zorvel.journal.set-aside");
    EXPECT_NE(added.notices[0].english.find(c.reason), std::string::npos)
        << added.notices[0].english;
    EXPECT_NE(added.notices[0].english.find("set aside as " + kept), std::string::npos)
        << added.notices[0].english;
    EXPECT_NE(added.notices[0].russian.find("«" + kept + "»"), std::string::npos)
        << added.notices[0].russian;
    EXPECT_EQ(Names(LoadCatalogue(folder.path())), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::symlink_status(folder.path() / "zorvel.journal", error)));
    EXPECT_EQ(std::filesystem::is_symlink(folder.path() / "zorvel.journal.set-aside"),
              journalIsLink);
    if (!journalText.empty()) {
        EXPECT_EQ(test::FileBytes(folder.path() / "zorvel.journal.set-aside"), journalText);
    }
    EXPECT_EQ(test::Snapshot(outside.path()).count("victim"), 1U);
    if (std::string(c.name) != "dbaseIsALinkOut") {
        EXPECT_EQ(test::Snapshot(outside.path()), outsideBefore);
    }
    if (std::filesystem::exists(folder.path() / "Dbase/SUB")) {
        EXPECT_EQ(test::FileBytes(folder.path() / "Dbase/SUB/inside.txt"), "kept");
    }

    // The database works again: the next changes find no journal; a second hopeless journal
    // is set aside beside the first.
    EXPECT_TRUE(RemoveLuminaireType(folder.path(), 2).notices.empty());
    WriteJournalText(folder, "..\n");
    EXPECT_EQ(RenameLuminaireType(folder.path(), 1, "B2").size(), 1U);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "zorvel.journal.set-aside-2"));
    EXPECT_EQ(Names(LoadCatalogue(folder.path())), (std::vector<std::string>{"A", "B2"}));
}

INSTANTIATE_TEST_SUITE_P(Journals, HopelessJournals, testing::ValuesIn(HopelessJournalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A lock file that is no plain file is refused by name and never followed: a link to a place
// outside the database creates nothing there; the lock beside a folder not yet made likewise.
struct HostileLock {
    const char* name;
    void (*make)(const std::filesystem::path& lock, const TempFolder& outside);
    const char* what;
};

const HostileLock HostileLockCases[] = {
    {"danglingLinkOut",
     [](const auto& lock, const TempFolder& outside) {
         std::filesystem::create_symlink(outside.path() / "made-by-the-lock", lock);
     },
     "is a symbolic link"},
    {"linkToAFileOut",
     [](const auto& lock, const TempFolder& outside) {
         outside.write("victim", "not the database's");
         std::filesystem::create_symlink(outside.path() / "victim", lock);
     },
     "is a symbolic link"},
    {"folder", [](const auto& lock, const TempFolder&) { std::filesystem::create_directory(lock); },
     "is a folder"},
    {"fifo", [](const auto& lock, const TempFolder&) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
     "is a special file"},
};

class HostileLocks : public testing::TestWithParam<HostileLock> {};

TEST_P(HostileLocks, AreRefusedByNameAndNeverFollowed) {
    const HostileLock& c = GetParam();
    // The lock of a change, inside the database folder.
    {
        TempFolder folder;
        TempFolder outside;
        WriteTwoTypes(folder);
        c.make(folder.path() / LockFileName, outside);
        // Not the lock itself: a special file is never read.
        const auto before = test::Snapshot(folder.path() / "Dbase");
        const std::string catalogue = test::FileBytes(folder.path() / CatalogueFileName);
        const auto outsideBefore = test::Snapshot(outside.path());
        try {
            AddLuminaireType(folder.path(), TypeNamed("C"));
            ADD_FAILURE() << "imported";
        } catch (const DatabaseError& error) {
            const std::string lock = text::PathText(folder.path() / LockFileName);
            EXPECT_NE(std::string(error.what()).find(lock + ": the lock file " + c.what),
                      std::string::npos)
                << error.what();
            EXPECT_NE(error.russianMessage().find("«" + lock + "»: файл блокировки"),
                      std::string::npos)
                << error.russianMessage();
        }
        EXPECT_EQ(test::Snapshot(folder.path() / "Dbase"), before);
        EXPECT_EQ(test::FileBytes(folder.path() / CatalogueFileName), catalogue);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "zorvel.journal"));
        EXPECT_TRUE(
            std::filesystem::exists(std::filesystem::symlink_status(folder.path() / LockFileName)));
        EXPECT_EQ(test::Snapshot(outside.path()), outsideBefore);
    }
    // The lock beside a database folder not made yet.
    {
        TempFolder bundled;
        TempFolder home;
        TempFolder outside;
        WriteTwoTypes(bundled);
        c.make(home.path() / ".zorvel.lock", outside);
        const auto outsideBefore = test::Snapshot(outside.path());
        try {
            MakeDatabaseWhenMissing(bundled.path(), home.path() / "zorvel");
            ADD_FAILURE() << "made";
        } catch (const DatabaseError& error) {
            EXPECT_NE(std::string(error.what())
                          .find(".zorvel.lock: the lock file " + std::string(c.what)),
                      std::string::npos)
                << error.what();
        }
        EXPECT_FALSE(std::filesystem::exists(home.path() / "zorvel"));
        EXPECT_EQ(test::Snapshot(outside.path()), outsideBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Locks, HostileLocks, testing::ValuesIn(HostileLockCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Processes that each import and remove at the same time, several rounds: every change reported
// done is in the catalogue, none is lost, and no file is left that no type uses.
TEST(ConcurrentChanges, NoneIsLostAndNothingIsLeftOver) {
    constexpr int Processes = 6;
    constexpr int Rounds = 8;
    constexpr int Seeds = 30; // more than all removals together
    TempFolder folder;
    TempFolder reports;
    std::string catalogue = std::to_string(Seeds) + "\r\n";
    std::multiset<std::string> expected;
    for (int i = 0; i < Seeds; ++i) {
        catalogue += "\"seed" + std::to_string(i) + "\",A.TBL,A.LMP,A.JPG,1\r\n";
        expected.insert("seed" + std::to_string(i));
    }
    folder.write(CatalogueFileName, catalogue);
    test::WriteTypeFiles(folder, "A");

    std::vector<pid_t> children;
    for (int p = 0; p < Processes; ++p) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::ofstream report(reports.path() / std::to_string(p));
            for (int round = 0; round < Rounds; ++round) {
                try {
                    if ((round + p) % 3 == 2) {
                        const RemovedLuminaireType removed =
                            RemoveLuminaireType(folder.path(), static_cast<std::size_t>(p));
                        report << "removed " << removed.row.DisplayName << "\n";
                    } else {
                        const std::string name =
                            "p" + std::to_string(p) + "r" + std::to_string(round);
                        AddLuminaireType(folder.path(), TypeNamed(name));
                        report << "added " << name << "\n";
                    }
                } catch (const std::exception& error) {
                    report << "failed " << error.what() << "\n";
                }
                report.flush();
            }
            _exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    int changes = 0;
    for (int p = 0; p < Processes; ++p) {
        std::ifstream report(reports.path() / std::to_string(p));
        std::string what;
        std::string name;
        while (report >> what && std::getline(report >> std::ws, name)) {
            ++changes;
            if (what == "added") {
                expected.insert(name);
            } else if (what == "removed") {
                ASSERT_EQ(expected.count(name), 1U) << name;
                expected.erase(name);
            } else {
                ADD_FAILURE() << "process " << p << ": " << name;
            }
        }
    }
    EXPECT_EQ(changes, Processes * Rounds);
    const std::vector<std::string> names = Names(LoadCatalogue(folder.path()));
    EXPECT_EQ(std::multiset<std::string>(names.begin(), names.end()), expected);
    EXPECT_EQ(Findings(folder.path()), "");
    std::cout << Processes << " processes x " << Rounds << " rounds: " << changes
              << " changes done at the same time, " << names.size() << " types at the end\n";
}

// A second change waits for the first; after the wait it gives up with a clear message.
TEST(DatabaseLock, SecondChangeWaitsThenReportsTheDatabaseBusy) {
    TempFolder folder;
    WriteTwoTypes(folder);
    {
        const DatabaseLock first(folder.path());
        try {
            const DatabaseLock second(folder.path(), std::chrono::milliseconds(200));
            ADD_FAILURE() << "a second lock was granted";
        } catch (const DatabaseError& error) {
            EXPECT_NE(std::string(error.what()).find("is busy"), std::string::npos) << error.what();
            EXPECT_EQ(error.russianMessage(),
                      "база светильников в папке «" + text::PathText(folder.path()) +
                          "» занята: другое её изменение идёт уже 0,2 с; повторите, когда оно "
                          "закончится");
        }
    }
    std::optional<DatabaseLock> first(std::in_place, folder.path());
    std::thread letGo([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        first.reset();
    });
    EXPECT_NO_THROW(AddLuminaireType(folder.path(), TypeNamed("C"))); // waits, then goes on
    letGo.join();
    EXPECT_EQ(Names(LoadCatalogue(folder.path())), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / LockFileName));
}

// The system lets go of a killed holder's lock: the next change need not wait.
TEST(DatabaseLock, KilledHolderNeverBlocks) {
    TempFolder folder;
    WriteTwoTypes(folder);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const DatabaseLock held(folder.path());
        _exit(0); // no destructor: the lock file stays, as after a kill
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(std::filesystem::exists(folder.path() / LockFileName));
    EXPECT_NO_THROW(DatabaseLock(folder.path(), std::chrono::milliseconds(0)));
    EXPECT_EQ(Findings(folder.path()), "");
}

} // namespace
} // namespace zorvel
