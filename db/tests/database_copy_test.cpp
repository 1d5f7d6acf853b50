/*
 * Tests CopyBundledDatabase, which builds a database at a destination from a source folder: the
 * catalogue is copied as a real file and again as zorvel.bundled, while the files it names, a kept
 * photometric file and the help document become symbolic links. Each successful copy is compared
 * with the source through Snapshot. Each refused copy must throw DatabaseError and leave the
 * destination's parent exactly as it was, and no entry with the .zorvel-copy- prefix may be left
 * behind.
 */
#include "db/bundled/database_copy.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/tests/database_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zorvel {
namespace {

using test::Snapshot;
using test::TempFolder;

const std::filesystem::path BundledDatabase = ZORVEL_SOURCE_DIR "/data";

// A small database: two types, one of them named in other letter case than on disk and with
// the photometric file its table was computed from, one file in Dbase that no type names, the
// help document and a stray file beside the catalogue.
void WriteSource(const TempFolder& source) {
    // B's table is named b.tbl but written as B.TBL, so the copy must find it regardless of letter
    // case; UNUSED.TXT and notes.txt must not be copied.
    source.write(CatalogueFileName, "2\r\n\"A\",\"A.TBL\",\"A.LMP\",\"A.JPG\",1.1\r\n"
                                    "\"B\",\"b.tbl\",\"B.LMP\",\"B.JPG\",1.2\r\n");
    test::WriteTypeFiles(source, "A");
    test::WriteTypeFiles(source, "B");
    source.write("Dbase/B.LDT", "photometry of B");
    source.write("Dbase/UNUSED.TXT", "not named by the catalogue");
    source.write("zorvelhelp.rtf", "{\\rtf1 help}");
    source.write("notes.txt", "not part of the database");
}

TEST(CopyBundledDatabase, CopiesTheCatalogueAndLinksToItsFilesAndTheHelp) {
    TempFolder source;
    WriteSource(source);
    // Destinations cover a folder not yet made, one several levels deep, an empty existing one and
    // a path ending in a separator.
    for (const char* destination : {"new", "new/deeper/still", "existing-empty", "with-slash/"}) {
        TempFolder target;
        if (std::string(destination) == "existing-empty") {
            std::filesystem::create_directory(target.path() / destination);
        }
        const auto to = target.path() / destination;
        CopyBundledDatabase(source.path(), to);

        const auto copied = Snapshot(to);
        const auto original = Snapshot(source.path());
        for (const char* name :
             {"zorvel.ini", "zorvelhelp.rtf", "Dbase/A.TBL", "Dbase/A.LMP", "Dbase/A.JPG",
              "Dbase/B.TBL", "Dbase/B.LMP", "Dbase/B.JPG", "Dbase/B.LDT"}) {
            ASSERT_TRUE(copied.contains(name)) << destination << ": " << name;
            EXPECT_EQ(copied.at(name), original.at(name)) << destination << ": " << name;
            // The catalogue is the user's own; the rest refers to the bundled files.
            EXPECT_EQ(std::filesystem::is_symlink(to / name), std::string(name) != "zorvel.ini")
                << destination << ": " << name;
        }
        // The record of what was bundled holds the same bytes as the source catalogue.
        EXPECT_EQ(copied.at("zorvel.bundled"), original.at("zorvel.ini")) << destination;
        // The nine files, the record and Dbase, nothing else.
        EXPECT_EQ(copied.size(), 11u) << destination;
        // Loading goes through the links and the case lookup and must give the same catalogue as
        // the source.
        EXPECT_EQ(LoadCatalogue(to), LoadCatalogue(source.path()));
        // Nothing temporary is left beside the copy.
        for (const auto& entry : std::filesystem::directory_iterator(target.path())) {
            EXPECT_FALSE(entry.path().filename().string().starts_with(".zorvel-copy-"))
                << entry.path().filename();
        }
    }
}

TEST(CopyBundledDatabase, TheBundledDatabaseCopiesWhole) {
    TempFolder target;
    // The real bundled data copied into a new folder must load the same catalogue, and each table,
    // lamp list and picture it names must match the source byte for byte.
    CopyBundledDatabase(BundledDatabase, target.path() / "zorvel");
    const LuminaireCatalogue catalogue = LoadCatalogue(target.path() / "zorvel");
    EXPECT_EQ(catalogue, LoadCatalogue(BundledDatabase));
    for (const CatalogueRow& row : catalogue) {
        for (const std::string* name : {&row.TableFile, &row.LampFile, &row.PictureFile}) {
            EXPECT_EQ(test::FileBytes(LuminaireFilePath(*name, target.path() / "zorvel")),
                      test::FileBytes(LuminaireFilePath(*name, BundledDatabase)))
                << *name;
        }
    }
}

struct RefusedCopy {
    const char* name;
    const char* inTarget;   // a file already in the destination, or nothing
    const char* fromSource; // a file removed from, or spoiling, the source
    const char* reason;
};

class RefusedCopies : public testing::TestWithParam<RefusedCopy> {};

TEST_P(RefusedCopies, LeaveTheDestinationAsItWas) {
    const RefusedCopy& c = GetParam();
    TempFolder source;
    WriteSource(source);
    TempFolder target;
    const auto to = target.path() / "db";
    std::filesystem::create_directory(to);
    // An empty inTarget writes nothing; otherwise a file of the user's sits in the otherwise empty
    // destination.
    if (*c.inTarget != '\0') {
        target.write(std::filesystem::path("db") / c.inTarget, "the user's own");
    }
    // The text broken catalogue is a marker that cuts the catalogue short instead of removing a
    // file.
    if (std::string(c.fromSource) == "broken catalogue") {
        source.write(CatalogueFileName, "2\r\n\"A\"");
    } else if (*c.fromSource != '\0') {
        std::filesystem::remove(source.path() / c.fromSource);
    }
    // The snapshot covers the destination's parent, so anything created beside the destination
    // also shows as a change.
    const auto before = Snapshot(target.path());
    try {
        CopyBundledDatabase(source.path(), to);
        // Returning normally counts as a failure: each case must throw DatabaseError.
        ADD_FAILURE() << "copied";
    } catch (const DatabaseError& error) {
        EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
    EXPECT_EQ(Snapshot(target.path()), before);
}

// caseResolvedFileMissing removes B.TBL, which the catalogue names b.tbl, so the case-insensitive
// lookup finds nothing; an existing catalogue, Dbase entry or help file in the destination refuses
// the copy.
INSTANTIATE_TEST_SUITE_P(
    Copy, RefusedCopies,
    testing::Values(RefusedCopy{"targetHoldsACatalogue", "zorvel.ini", "", "exists already"},
                    RefusedCopy{"targetHoldsDbase", "Dbase/X.TBL", "", "exists already"},
                    RefusedCopy{"targetHoldsHelp", "zorvelhelp.rtf", "", "exists already"},
                    RefusedCopy{"namedFileMissing", "", "Dbase/B.JPG", "missing"},
                    RefusedCopy{"caseResolvedFileMissing", "", "Dbase/B.TBL", "missing"},
                    RefusedCopy{"noCatalogue", "", "zorvel.ini", "does not read cleanly"},
                    RefusedCopy{"brokenCatalogue", "", "broken catalogue",
                                "does not read cleanly"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CopyBundledDatabase, AFileInPlaceOfTheFolderIsRefused) {
    TempFolder source;
    WriteSource(source);
    TempFolder target;
    target.write("db", "a file");
    // A plain file where the destination folder should be is refused and keeps its bytes.
    EXPECT_THROW(CopyBundledDatabase(source.path(), target.path() / "db"), DatabaseError);
    EXPECT_EQ(test::FileBytes(target.path() / "db"), "a file");
}

} // namespace
} // namespace zorvel
