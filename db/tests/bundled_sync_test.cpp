// A user's database made from the bundled one follows package updates: the bundled folder is a
// temporary one that a test changes as an update would (a changed table, a renamed, an added
// and a removed type, new help), and the user's own types and edits must come through.

#include "db/bundled/bundled_links.h"
#include "db/bundled/bundled_sync.h"
#include "db/bundled/database_copy.h"
#include "db/bundled/follow_before_change.h"
#include "db/change/database_import.h"
#include "db/change/database_remove.h"
#include "db/change/database_rename.h"
#include "db/change/file_steps.h"
#include "db/check/database_check.h"
#include "db/check/unused_files.h"
#include "db/files/catalogue.h"
#include "db/files/luminaire_files.h"
#include "db/tests/change_runs.h"
#include "db/tests/database_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zorvel {
namespace {

using test::Findings;
using test::TempFolder;

std::string TableOf(double factor) {
    FactorRows factors{};
    for (auto& row : factors) {
        row.fill(factor);
    }
    return TableFileText(factors);
}

CatalogueRow Row(const std::string& name, const std::string& stem, double ratio) {
    return {name, stem + ".TBL", stem + ".LMP", stem + ".JPG", ratio};
}

// A bundled type's files; with `photometricFile`, also the photometric file its table was
// computed from, under that name.
void WriteBundledType(const TempFolder& bundled, const std::string& stem, double factor = 0.5,
                      const std::string& photometricFile = "") {
    bundled.write("Dbase/" + stem + ".TBL", TableOf(factor));
    bundled.write("Dbase/" + stem + ".LMP", test::GoodLampList());
    bundled.write("Dbase/" + stem + ".JPG", test::JpegBytes);
    if (!photometricFile.empty()) {
        bundled.write("Dbase/" + photometricFile, "photometry of " + stem);
    }
}

// The package as first installed: three types, A and C with their photometric files, and the
// help.
void WriteFirstPackage(const TempFolder& bundled) {
    bundled.write(
        CatalogueFileName,
        CatalogueFileText({Row("Альфа", "A", 1.1), Row("Бета", "B", 1.2), Row("Гамма", "C", 1.3)}));
    WriteBundledType(bundled, "A", 0.5, "A.LDT");
    WriteBundledType(bundled, "B");
    WriteBundledType(bundled, "C", 0.5, "C.ldt");
    bundled.write(HelpFileName, "{\\rtf1 help 1}");
}

// An update: A's table changes, B is renamed, C goes, D comes (ahead of A) with an IES file,
// the help is new.
void UpdatePackage(const TempFolder& bundled) {
    WriteBundledType(bundled, "A", 0.7, "A.LDT");
    WriteBundledType(bundled, "D", 0.5, "D.IES");
    for (const char* file : {"Dbase/C.TBL", "Dbase/C.LMP", "Dbase/C.JPG", "Dbase/C.ldt"}) {
        std::filesystem::remove(bundled.path() / file);
    }
    bundled.write(CatalogueFileName,
                  CatalogueFileText({Row("Дельта", "D", 1.4), Row("Альфа", "A", 1.1),
                                     Row("Бета новая", "B", 1.25)}));
    bundled.write(HelpFileName, "{\\rtf1 help 2}");
}

NewLuminaireType OwnType(const std::string& name) {
    return test::PlainType(name, "own");
}

std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const CatalogueRow& row : LoadCatalogue(folder)) {
        names.push_back(row.DisplayName);
    }
    return names;
}

// A user's database from the first package, with one type of the user's own.
struct Databases {
    TempFolder bundled;
    TempFolder home;
    std::filesystem::path user = home.path() / "zorvel";

    Databases() {
        WriteFirstPackage(bundled);
        CopyBundledDatabase(bundled.path(), user);
        AddLuminaireType(user, OwnType("Мой"));
    }
};

const std::vector<std::string> AfterUpdate = {"Дельта", "Альфа", "Бета новая", "Мой"};

TEST(SyncWithBundled, TheUserSeesTheUpdatedPackageAndKeepsTheirOwnTypes) {
    Databases databases;
    const std::string before = test::FileBytes(databases.user / CatalogueFileName);
    const std::string ownRow = before.substr(before.rfind("\r\n\"") + 2); // the last entry
    const auto bundledBefore = test::Snapshot(databases.bundled.path());
    EXPECT_FALSE(SyncWithBundled(databases.user, databases.bundled.path()));
    EXPECT_EQ(test::Snapshot(databases.bundled.path()), bundledBefore);

    UpdatePackage(databases.bundled);
    const auto bundledUpdated = test::Snapshot(databases.bundled.path());
    EXPECT_TRUE(SyncWithBundled(databases.user, databases.bundled.path()));
    EXPECT_EQ(test::Snapshot(databases.bundled.path()), bundledUpdated); // only read

    EXPECT_EQ(Names(databases.user), AfterUpdate);
    const LuminaireCatalogue catalogue = LoadCatalogue(databases.user);
    EXPECT_EQ(catalogue[2].AvgToMinRatio, 1.25);
    const UtilTable alpha =
        ReadUtilTable(LuminaireFilePath(catalogue[1].TableFile, databases.user));
    EXPECT_NEAR(alpha.at(0, 0), 0.7, 1e-9); // the package's new factors, through the link
    EXPECT_EQ(test::FileBytes(databases.user / HelpFileName), "{\\rtf1 help 2}");
    // The user's own entry is kept byte for byte, now after the package's types.
    const std::string text = test::FileBytes(databases.user / CatalogueFileName);
    EXPECT_TRUE(text.ends_with(ownRow)) << text;
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::symlink_status(databases.user / "Dbase/C.TBL")));
    // Each bundled type keeps its photometric file through a link; the gone type's link went.
    const std::filesystem::path dbase = databases.user / "Dbase";
    const std::filesystem::path bundledDbase = BundledDbaseOf(databases.bundled.path());
    EXPECT_EQ(BundledLinkTarget(dbase / "A.LDT", bundledDbase), "A.LDT");
    EXPECT_EQ(BundledLinkTarget(dbase / "D.IES", bundledDbase), "D.IES");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dbase / "C.ldt")));
    EXPECT_EQ(test::FileBytes(databases.user / BundledRecordFileName),
              test::FileBytes(databases.bundled.path() / CatalogueFileName));
    EXPECT_EQ(Findings(databases.user), "");
    EXPECT_FALSE(SyncWithBundled(databases.user, databases.bundled.path())); // nothing left
}

// A database made while the copy linked only the catalogue's files gets the photometric files'
// links at the next sync; the link of a type the user removed goes with it.
TEST(SyncWithBundled, BundledTypesGetTheirPhotometricFilesLinked) {
    Databases databases;
    const std::filesystem::path dbase = databases.user / "Dbase";
    ASSERT_TRUE(std::filesystem::is_symlink(dbase / "A.LDT"));
    ASSERT_TRUE(std::filesystem::is_symlink(dbase / "C.ldt"));
    std::filesystem::remove(dbase / "A.LDT");

    EXPECT_TRUE(SyncWithBundled(databases.user, databases.bundled.path()));
    EXPECT_EQ(test::FileBytes(dbase / "A.LDT"), "photometry of A");
    EXPECT_FALSE(SyncWithBundled(databases.user, databases.bundled.path()));

    RemoveLuminaireType(databases.user, 2); // Гамма
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dbase / "C.ldt")));
    EXPECT_TRUE(std::filesystem::exists(databases.bundled.path() / "Dbase/C.ldt"));
    EXPECT_FALSE(SyncWithBundled(databases.user, databases.bundled.path()));
    EXPECT_EQ(Findings(databases.user), "");
}

TEST(SyncWithBundled, TheUsersRemovalAndRenamingOfBundledTypesStay) {
    Databases databases;
    RemoveLuminaireType(databases.user, 0);               // Альфа
    RenameLuminaireType(databases.user, 1, "Гамма своя"); // Гамма
    EXPECT_TRUE(std::filesystem::exists(databases.bundled.path() / "Dbase/A.TBL"));
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::symlink_status(databases.user / "Dbase/A.TBL")));
    EXPECT_FALSE(SyncWithBundled(databases.user, databases.bundled.path()));
    EXPECT_EQ(Names(databases.user), (std::vector<std::string>{"Бета", "Гамма своя", "Мой"}));

    UpdatePackage(databases.bundled);
    EXPECT_TRUE(SyncWithBundled(databases.user, databases.bundled.path()));
    // Альфа stays removed, Бета takes the package's new name, Гамма went with the package.
    EXPECT_EQ(Names(databases.user), (std::vector<std::string>{"Дельта", "Бета новая", "Мой"}));
    EXPECT_EQ(Findings(databases.user), "");
}

TEST(SyncWithBundled, AnEarlierFullCopyBecomesLinksWhereTheFilesAreTheSame) {
    TempFolder bundled;
    WriteFirstPackage(bundled);
    TempFolder user;
    std::filesystem::copy(bundled.path(), user.path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    user.write("Dbase/B.TBL", TableOf(0.3)); // the package changed it since the copy
    AddLuminaireType(user.path(), OwnType("Мой"));
    UpdatePackage(bundled);

    EXPECT_TRUE(SyncWithBundled(user.path(), bundled.path()));
    // The copies that differ from the package's files now stay as the user's own types, beside
    // the package's: Альфа (the package's table changed), Бета (the user's), Гамма (gone).
    EXPECT_EQ(Names(user.path()), (std::vector<std::string>{"Дельта", "Альфа", "Бета новая",
                                                            "Альфа", "Бета", "Гамма", "Мой"}));
    const LuminaireCatalogue catalogue = LoadCatalogue(user.path());
    EXPECT_TRUE(
        std::filesystem::is_symlink(LuminaireFilePath(catalogue[1].TableFile, user.path())));
    EXPECT_TRUE(std::filesystem::is_symlink(user.path() / HelpFileName));
    EXPECT_EQ(test::FileBytes(user.path() / HelpFileName), "{\\rtf1 help 2}");
    EXPECT_EQ(Findings(user.path()), "");
}

TEST(SyncWithBundled, ANewBundledFileTakesAnotherNameBesideTheUsersOwn) {
    Databases databases;
    databases.home.write("zorvel/Dbase/D.TBL", TableOf(0.2)); // the user's own file
    std::string catalogue = test::FileBytes(databases.user / CatalogueFileName);
    catalogue.replace(0, 1, "5");
    catalogue += "\"Свой D\",D.TBL,OWN.LMP,OWN.JPG,1\r\n";
    databases.home.write("zorvel/zorvel.ini", catalogue);
    UpdatePackage(databases.bundled);

    EXPECT_TRUE(SyncWithBundled(databases.user, databases.bundled.path()));
    const LuminaireCatalogue rows = LoadCatalogue(databases.user);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].TableFile, "D-2.TBL");
    EXPECT_EQ(rows[4].TableFile, "D.TBL");
    // The photometric file's link is named after the table's link, where the type looks for it.
    EXPECT_EQ(BundledLinkTarget(databases.user / "Dbase/D-2.IES",
                                BundledDbaseOf(databases.bundled.path())),
              "D.IES");
    EXPECT_NEAR(ReadUtilTable(LuminaireFilePath("D.TBL", databases.user)).at(0, 0), 0.2, 1e-9);
    EXPECT_EQ(Findings(databases.user), "");
}

TEST(DatabaseCheck, ReportsDanglingLinksAndListsUnusedOnes) {
    Databases databases;
    std::filesystem::remove(databases.bundled.path() / "Dbase/B.LMP");
    std::filesystem::remove(databases.bundled.path() / HelpFileName);
    std::filesystem::create_symlink(databases.bundled.path() / "Dbase/A.TBL",
                                    databases.user / "Dbase/SPARE.TBL");
    std::vector<std::string> lines;
    for (const auto& problem : CheckDatabase(databases.user)) {
        lines.push_back(problem.file + " " + problem.reason.substr(0, 18));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Dbase/B.LMP the link points to",
                                               "zorvelhelp.rtf the link points to"}));
    const auto unused = UnusedFiles(databases.user);
    ASSERT_EQ(unused.size(), 1u);
    EXPECT_EQ(unused[0].file, "Dbase/SPARE.TBL");
}

// Every write, flush, rename and removal of a sync fails or ends the process in turn. The user's
// catalogue is then the one before or the one after, and the next sync completes it cleanly.
struct SyncCase {
    const char* name;
    std::function<void(Databases&)> prepare;
    std::vector<std::string> before;
    std::vector<std::string> after;
};

const std::vector<SyncCase>& SyncCases() {
    static const std::vector<SyncCase> cases = {
        {"update",
         [](Databases& d) { UpdatePackage(d.bundled); },
         {"Альфа", "Бета", "Гамма", "Мой"},
         AfterUpdate},
        {"migration",
         [](Databases& d) {
             // An earlier full copy: regular files in place of the links, no photometric
             // files, no record.
             std::filesystem::remove(d.user / "Dbase/A.LDT");
             std::filesystem::remove(d.user / "Dbase/C.ldt");
             for (const char* name : {"A.TBL", "A.LMP", "A.JPG", "B.TBL", "B.LMP", "B.JPG", "C.TBL",
                                      "C.LMP", "C.JPG"}) {
                 const auto link = d.user / "Dbase" / name;
                 const std::string bytes = test::FileBytes(link);
                 std::filesystem::remove(link);
                 d.home.write(std::filesystem::path("zorvel/Dbase") / name, bytes);
             }
             std::filesystem::remove(d.user / HelpFileName);
             d.home.write("zorvel/zorvelhelp.rtf", "{\\rtf1 help 1}");
             std::filesystem::remove(d.user / BundledRecordFileName);
             UpdatePackage(d.bundled);
         },
         {"Альфа", "Бета", "Гамма", "Мой"},
         // Альфа's table and all of Гамма are no longer the package's: those stay the user's.
         {"Дельта", "Альфа", "Бета новая", "Альфа", "Гамма", "Мой"}},
    };
    return cases;
}

class SyncSteps : public testing::TestWithParam<SyncCase> {};

long StepsOf(const SyncCase& c) {
    Databases databases;
    c.prepare(databases);
    SetFileStepTrap({});
    SyncWithBundled(databases.user, databases.bundled.path());
    return FileStepsTaken();
}

void ExpectCompletedByTheNextSync(Databases& databases, const SyncCase& c) {
    SyncWithBundled(databases.user, databases.bundled.path());
    EXPECT_EQ(Names(databases.user), c.after);
    EXPECT_EQ(Findings(databases.user), "");
    EXPECT_FALSE(SyncWithBundled(databases.user, databases.bundled.path()));
}

TEST_P(SyncSteps, FailingAtAnyStepKeepsTheCatalogueBeforeOrAfter) {
    const SyncCase& c = GetParam();
    const long steps = StepsOf(c);
    ASSERT_GT(steps, 5);
    for (long step = 1; step <= steps; ++step) {
        SCOPED_TRACE(std::string(c.name) + ": failing step " + std::to_string(step));
        Databases databases;
        c.prepare(databases);
        SetFileStepTrap({.failAt = step});
        bool done = true;
        try {
            SyncWithBundled(databases.user, databases.bundled.path());
        } catch (const DatabaseError& error) {
            done = false;
            EXPECT_NE(std::string(error.what()).find("No space left"), std::string::npos);
        }
        SetFileStepTrap({});
        EXPECT_EQ(Names(databases.user), done ? c.after : c.before);
        ExpectCompletedByTheNextSync(databases, c);
    }
}

TEST_P(SyncSteps, KilledAtAnyStepLeavesTheCatalogueBeforeOrAfter) {
    const SyncCase& c = GetParam();
    const long steps = StepsOf(c);
    for (long step = 1; step <= steps; ++step) {
        SCOPED_TRACE(std::string(c.name) + ": killed at step " + std::to_string(step));
        Databases databases;
        c.prepare(databases);
        ASSERT_EQ(test::ExitStatusKilledAtStep(
                      step, [&] { SyncWithBundled(databases.user, databases.bundled.path()); }),
                  FileStepKillStatus);
        const std::vector<std::string> names = Names(databases.user);
        EXPECT_TRUE(names == c.after || names == c.before);
        ExpectCompletedByTheNextSync(databases, c);
    }
}

INSTANTIATE_TEST_SUITE_P(Sync, SyncSteps, testing::ValuesIn(SyncCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A removal or a renaming as the first change after a package update: the database is brought
// up to date first, and the change hits the type that the list showed before at that place.
struct ChangeAfterUpdate {
    const char* name;
    std::size_t shown; // the position (from 0) in the list before: Альфа, Бета, Гамма, Мой
    bool remove; // else rename to "Новое имя"
    std::vector<std::string> after;
    std::size_t position; // where the type was found after the update
};

const ChangeAfterUpdate ChangesAfterUpdate[] = {
    {"removeOwn", 3, true, {"Дельта", "Альфа", "Бета новая"}, 3},
    {"removeBundled", 0, true, {"Дельта", "Бета новая", "Мой"}, 1},
    {"renameBundled", 1, false, {"Дельта", "Альфа", "Новое имя", "Мой"}, 2},
    {"renameOwn", 3, false, {"Дельта", "Альфа", "Бета новая", "Новое имя"}, 3},
};

void ChangeShownType(const Database& database, const ChangeAfterUpdate& c) {
    const FollowedPlace place = FollowBundledBeforeChange(database, c.shown);
    if (c.remove) {
        RemoveLuminaireType(database.folder, place.position);
    } else {
        RenameLuminaireType(database.folder, place.position, "Новое имя");
    }
}

TEST(FollowBundledBeforeChange, AChangeAfterAPackageUpdateSyncsFirstAndHitsTheTypeShown) {
    for (const ChangeAfterUpdate& c : ChangesAfterUpdate) {
        SCOPED_TRACE(c.name);
        Databases databases;
        UpdatePackage(databases.bundled);
        const Database database{databases.user, databases.bundled.path()};
        const FollowedPlace place = FollowBundledBeforeChange(database, c.shown);
        EXPECT_TRUE(place.bundledUpdated);
        EXPECT_EQ(place.position, c.position);
        EXPECT_EQ(Names(databases.user), AfterUpdate);
        if (c.remove) {
            RemoveLuminaireType(databases.user, place.position);
        } else {
            RenameLuminaireType(databases.user, place.position, "Новое имя");
        }
        EXPECT_EQ(Names(databases.user), c.after);
        // No link to a file that the package dropped, and nothing left over.
        EXPECT_EQ(Findings(databases.user), "");
        EXPECT_FALSE(SyncWithBundled(databases.user, databases.bundled.path()));
    }
}

TEST(FollowBundledBeforeChange, WithoutAnUpdateThePlaceStays) {
    Databases databases;
    const Database database{databases.user, databases.bundled.path()};
    for (std::size_t position = 0; position < 6; ++position) {
        const FollowedPlace place = FollowBundledBeforeChange(database, position);
        EXPECT_FALSE(place.bundledUpdated);
        EXPECT_EQ(place.position, position);
    }
}

TEST(FollowBundledBeforeChange, ATypeThePackageDroppedIsNamedAndGone) {
    Databases databases;
    UpdatePackage(databases.bundled);
    try {
        FollowBundledBeforeChange({databases.user, databases.bundled.path()}, 2);
        ADD_FAILURE() << "no error for the dropped type";
    } catch (const DatabaseError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("type 3 (\"Гамма\") was a bundled type that the "
                            "installed package no longer has"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(Names(databases.user), AfterUpdate);
    EXPECT_EQ(Findings(databases.user), "");
}

// The sync before a change is the change that meets a journal that cannot be completed: it
// sets it aside and hands the notice naming it on, to the first change and to the sync alike.
TEST(FollowBundledBeforeChange, HandsOnTheNoticeOfAJournalSetAside) {
    for (const bool updated : {false, true}) {
        SCOPED_TRACE(updated ? "after an update" : "no update");
        Databases databases;
        if (updated) {
            UpdatePackage(databases.bundled);
        }
        databases.home.write("zorvel/zorvel.journal", "zorvel-db change\n../escape\n");
        const FollowedPlace place =
            FollowBundledBeforeChange({databases.user, databases.bundled.path()}, 3);
        ASSERT_EQ(place.notices.size(), 1U);
        EXPECT_NE(place.notices[0].english.find(
                      "set aside as " + (databases.user / "zorvel.journal.set-aside").string()),
                  std::string::npos)
            << place.notices[0].english;
        EXPECT_EQ(place.position, 3U);
        const std::vector<std::string> before = {"Альфа", "Бета", "Гамма", "Мой"};
        EXPECT_EQ(Names(databases.user), updated ? AfterUpdate : before);
        EXPECT_EQ(Findings(databases.user), "");
    }
}

// Killed at every step of the update and the change after it: the catalogue is as before, as
// after the update, or as after both; the next change goes through and leaves a sound database.
class ChangeAfterUpdateSteps : public testing::TestWithParam<ChangeAfterUpdate> {};

TEST_P(ChangeAfterUpdateSteps, KilledAtAnyStepLeavesBeforeUpdatedOrAfter) {
    const ChangeAfterUpdate& c = GetParam();
    long steps = 0;
    {
        Databases databases;
        UpdatePackage(databases.bundled);
        SetFileStepTrap({});
        ChangeShownType({databases.user, databases.bundled.path()}, c);
        steps = FileStepsTaken();
    }
    ASSERT_GT(steps, 10);
    const std::vector<std::string> before = {"Альфа", "Бета", "Гамма", "Мой"};
    int updatedOnly = 0;
    for (long step = 1; step <= steps; ++step) {
        SCOPED_TRACE(std::string(c.name) + ": killed at step " + std::to_string(step));
        Databases databases;
        UpdatePackage(databases.bundled);
        const Database database{databases.user, databases.bundled.path()};
        ASSERT_EQ(test::ExitStatusKilledAtStep(step, [&] { ChangeShownType(database, c); }),
                  FileStepKillStatus);
        const std::vector<std::string> names = Names(databases.user);
        EXPECT_TRUE(names == before || names == AfterUpdate || names == c.after);
        updatedOnly += names == AfterUpdate ? 1 : 0;
        // The next change: an import, which follows the package first as well.
        FollowBundled(database);
        AddLuminaireType(databases.user, OwnType("Следующий"));
        EXPECT_EQ(Names(databases.user).back(), "Следующий");
        EXPECT_EQ(Findings(databases.user), "");
    }
    EXPECT_GT(updatedOnly, 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeAfterUpdateSteps, testing::ValuesIn(ChangesAfterUpdate),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zorvel
