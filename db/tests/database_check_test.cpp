/*
 * Drives CheckDatabase over temporary database folders, each holding three types' files written by
 * test::WriteTypeFiles and then spoiled by removing or overwriting files of Dbase or by a broken
 * catalogue. The reported problems are compared with the expected ones by file, by field and by a
 * part of the reason, in the order reported. Further tests cover leftovers of unfinished changes
 * named in the journal, unused files reported apart by UnusedFiles, a damaged journal, the bundled
 * database, the optional photometric reader, and how DatabaseProblem::Text names a field or a
 * line.
 */
#include "db/check/database_check.h"
#include "db/check/unused_files.h"
#include "db/files/catalogue.h"
#include "db/tests/database_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace zorvel {
namespace {

using test::TempFolder;

// A problem as expected: the file and field exactly, and a part of the reason.
struct ExpectedProblem {
    std::string file;
    int field;
    std::string reasonPart;
};

// One spoiled database: the catalogue to write, the Dbase files to remove and to overwrite, and
// the problems CheckDatabase must report, in the order it reports them.
struct BrokenDatabase {
    const char* name;
    std::string catalogue;                                     // empty: no catalogue
    std::vector<std::string> removed;                          // files of Dbase taken away
    std::vector<std::pair<std::string, std::string>> replaced; // files of Dbase overwritten
    std::vector<ExpectedProblem> problems;
};

// Three types A, B and C; their files read cleanly unless a case spoils them.
const std::string GoodCatalogue = "3\r\n"
                                  "\"A\",\"A.TBL\",\"A.LMP\",\"A.JPG\",1.1\r\n"
                                  "\"B\",\"B.TBL\",\"B.LMP\",\"B.JPG\",1.2\r\n"
                                  "\"C\",\"c.tbl\",\"C.LMP\",\"C.JPG\",1.3\r\n";

// Prefix of expected names inside the database folder, joined with the platform's preferred
// separator so they match the reported names.
const std::string Dbase =
    std::string(DatabaseFolderName) + static_cast<char>(std::filesystem::path::preferred_separator);

class BrokenDatabases : public testing::TestWithParam<BrokenDatabase> {};

TEST_P(BrokenDatabases, ReportEveryProblem) {
    const BrokenDatabase& c = GetParam();
    TempFolder folder;
    // The three types' files are written whatever catalogue the case uses; a catalogue naming only
    // A, as in badRatio, leaves B's and C's files unused, and no problem is expected for them.
    for (const char* stem : {"A", "B", "C"}) {
        test::WriteTypeFiles(folder, stem);
    }
    // An empty catalogue string writes no file, which is how missingCatalogue gets its
    // cannot-be-opened problem.
    if (!c.catalogue.empty()) {
        folder.write(CatalogueFileName, c.catalogue);
    }
    for (const std::string& name : c.removed) {
        std::filesystem::remove(folder.path() / DatabaseFolderName / name);
    }
    for (const auto& [name, bytes] : c.replaced) {
        // Replaced names keep their own letter case: brokenTableValue overwrites C.TBL while the
        // catalogue names c.tbl, and the problem is reported under Dbase + "C.TBL".
        folder.write(std::filesystem::path(DatabaseFolderName) / name, bytes);
    }

    const std::vector<DatabaseProblem> problems = CheckDatabase(folder.path());
    // On a count mismatch the failure message lists the text of each problem actually found.
    ASSERT_EQ(problems.size(), c.problems.size()) << [&] {
        std::string all;
        for (const DatabaseProblem& problem : problems) {
            all += problem.Text() + "\n";
        }
        return all;
    }();
    // Compared index by index, so order counts: in severalBrokenFiles the problems follow the
    // catalogue's type order A, B, C.
    for (std::size_t i = 0; i < problems.size(); ++i) {
        SCOPED_TRACE(problems[i].Text());
        EXPECT_EQ(problems[i].file, c.problems[i].file);
        EXPECT_EQ(problems[i].field, c.problems[i].field);
        EXPECT_NE(problems[i].reason.find(c.problems[i].reasonPart), std::string::npos);
    }
}

// Fields are counted across the whole file, the count line being field 1, and field 0 means the
// file as a whole. In brokenCatalogueAndFiles types A and B take fields 2 to 11, C's name 12 and
// C.TBL 13, so the absent lamp list is field 14; in badRatio the ratio is field 6.
// sharedBrokenFile names the same file as A.LMP and a.lmp, yet one problem is expected, at field
// 3, the -5.
INSTANTIATE_TEST_SUITE_P(
    Check, BrokenDatabases,
    testing::Values(
        BrokenDatabase{"clean", GoodCatalogue, {}, {}, {}},
        BrokenDatabase{"missingCatalogue", "", {}, {}, {{"zorvel.ini", 0, "cannot be opened"}}},
        BrokenDatabase{"badCount", "three\r\n", {}, {}, {{"zorvel.ini", 1, "not a whole number"}}},
        BrokenDatabase{"badRatio",
                       "1\r\n\"A\",\"A.TBL\",\"A.LMP\",\"A.JPG\",-1\r\n",
                       {},
                       {},
                       {{"zorvel.ini", 6, "negative"}}},
        BrokenDatabase{"unsafeName",
                       "1\r\n\"A\",\"../A.TBL\",\"A.LMP\",\"A.JPG\",1\r\n",
                       {},
                       {},
                       {{"zorvel.ini", 3, "not a plain file name"}}},
        BrokenDatabase{"missingLampList",
                       GoodCatalogue,
                       {"B.LMP"},
                       {},
                       {{Dbase + "B.LMP", 0, "cannot be opened"}}},
        BrokenDatabase{"brokenTableValue",
                       GoodCatalogue,
                       {},
                       {{"C.TBL", "750,750,750,750,bad,750,750\r\n"}},
                       {{Dbase + "C.TBL", 5, "not a number"}}},
        BrokenDatabase{
            "missingPicture", GoodCatalogue, {"A.JPG"}, {}, {{Dbase + "A.JPG", 0, "missing"}}},
        BrokenDatabase{"pictureIsNoImage",
                       GoodCatalogue,
                       {},
                       {{"B.JPG", "<html>"}},
                       {{Dbase + "B.JPG", 0, "no JPEG, PNG, BMP or GIF"}}},
        BrokenDatabase{"severalBrokenFiles",
                       GoodCatalogue,
                       {"C.JPG"},
                       {{"A.LMP", "2\r\n\"a\",100\r\n"}, {"B.TBL", "750\r\n"}},
                       {{Dbase + "A.LMP", 4, "ends before"},
                        {Dbase + "B.TBL", 2, "ends before"},
                        {Dbase + "C.JPG", 0, "missing"}}},
        // The catalogue breaks at type 3: the files of types 1 and 2 are still checked.
        BrokenDatabase{"brokenCatalogueAndFiles",
                       "3\r\n\"A\",\"A.TBL\",\"A.LMP\",\"A.JPG\",1.1\r\n"
                       "\"B\",\"B.TBL\",\"B.LMP\",\"B.JPG\",1.2\r\n\"C\",\"C.TBL\"\r\n",
                       {"A.TBL"},
                       {{"B.LMP", "0\r\n"}},
                       {{"zorvel.ini", 14, "ends before"},
                        {Dbase + "A.TBL", 0, "cannot be opened"},
                        {Dbase + "B.LMP", 1, "at least one lamp"}}},
        // A file shared by two types is reported once.
        BrokenDatabase{"sharedBrokenFile",
                       "2\r\n\"A\",\"A.TBL\",\"A.LMP\",\"A.JPG\",1\r\n"
                       "\"B\",\"B.TBL\",\"a.lmp\",\"B.JPG\",1\r\n",
                       {},
                       {{"A.LMP", "1\r\n\"a\",-5\r\n"}},
                       {{Dbase + "A.LMP", 3, "negative"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What a change killed half-way left is reported until the next change clears it; a file no
// type uses is reported apart, as no problem of the database.
TEST(CheckDatabase, ReportsWhatUnfinishedChangesLeftAndUnusedFilesApart) {
    // The journal names LOST.TBL, LOST.LMP and A.TBL; the leftovers and the journal are reported,
    // A.TBL, still named by the catalogue, is not, and OLD.JPG appears only in UnusedFiles.
    TempFolder folder;
    for (const char* stem : {"A", "B", "C"}) {
        test::WriteTypeFiles(folder, stem);
    }
    folder.write(CatalogueFileName, GoodCatalogue);
    folder.write("zorvel.journal", "zorvel-db change\nLOST.TBL\nLOST.LMP\nA.TBL\n");
    folder.write("Dbase/LOST.TBL", "a killed import's table");
    // A temporary file beside LOST.LMP is reported under its own full name, though LOST.LMP itself
    // is never written.
    folder.write("Dbase/LOST.LMP.~zorvel-0123456789abcdef.tmp", "");
    folder.write("zorvel.ini.tmp", "an earlier version's catalogue");
    folder.write("Dbase/OLD.JPG", test::JpegBytes);

    std::vector<std::string> found;
    for (const DatabaseProblem& problem : CheckDatabase(folder.path())) {
        found.push_back(problem.file);
    }
    // Sorted, as the test fixes which files are reported and not their order.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found,
              (std::vector<std::string>{Dbase + "LOST.LMP.~zorvel-0123456789abcdef.tmp",
                                        Dbase + "LOST.TBL", "zorvel.ini.tmp", "zorvel.journal"}));
    const std::vector<DatabaseProblem> unused = UnusedFiles(folder.path());
    ASSERT_EQ(unused.size(), 1U);
    EXPECT_EQ(unused[0].Text(), Dbase + "OLD.JPG: no luminaire type uses the file");
}

TEST(CheckDatabase, ReportsADamagedJournal) {
    TempFolder folder;
    for (const char* stem : {"A", "B", "C"}) {
        test::WriteTypeFiles(folder, stem);
    }
    folder.write(CatalogueFileName, GoodCatalogue);
    // An entry that is a path leaving the folder instead of a plain file name makes the journal
    // damaged, reported as the single problem.
    folder.write("zorvel.journal", "zorvel-db change\n../../etc/passwd\n");
    const std::vector<DatabaseProblem> problems = CheckDatabase(folder.path());
    ASSERT_EQ(problems.size(), 1U);
    EXPECT_NE(problems[0].Text().find("zorvel.journal: the journal of a change is damaged"),
              std::string::npos)
        << problems[0].Text();
}

// The bundled data under the source folder must raise no problem and leave no unused file; its
// catalogue holds exactly eight types.
TEST(CheckDatabase, TheBundledDatabaseIsClean) {
    const std::vector<DatabaseProblem> problems = CheckDatabase(ZORVEL_SOURCE_DIR "/data");
    for (const DatabaseProblem& problem : problems) {
        ADD_FAILURE() << problem.Text();
    }
    EXPECT_TRUE(UnusedFiles(ZORVEL_SOURCE_DIR "/data").empty());
    EXPECT_EQ(LoadCatalogue(ZORVEL_SOURCE_DIR "/data").size(), 8u);
}

// Kept photometric files (the table's stem with .LDT or .IES, any letter case) are handed to
// the reader once each, and what it finds is reported by line; other files are not its
// business, and without a reader none is read.
TEST(CheckDatabase, KeptPhotometricFilesGoToTheGivenReader) {
    TempFolder folder;
    for (const char* stem : {"A", "B", "C"}) {
        test::WriteTypeFiles(folder, stem);
    }
    // A fourth type shares A's table, under another letter case: A's kept files are read once.
    folder.write(CatalogueFileName,
                 "4" + GoodCatalogue.substr(1) + "\"D\",\"a.tbl\",\"B.LMP\",\"C.JPG\",1\r\n");
    // A.LDT reads as good and gives no problem; a.ies and c.ldt carry the lines the reader
    // returns, 12 and 0, while B.TXT is never handed over.
    folder.write("Dbase/A.LDT", "good");
    folder.write("Dbase/a.ies", "bad 12");
    folder.write("Dbase/c.ldt", "bad 0");
    folder.write("Dbase/B.TXT", "bad 3"); // not a photometric file name

    std::vector<std::string> read;
    // Records each file it is given and, when the first word is bad, reports the number after it
    // as the line; any other first word means the file is fine.
    const PhotometricFileReader reader =
        [&](const std::filesystem::path& path) -> std::optional<PhotometricFileProblem> {
        read.push_back(path.filename().string());
        std::ifstream in(path);
        std::string word;
        int line = 0;
        in >> word >> line;
        if (word != "bad") {
            return std::nullopt;
        }
        return PhotometricFileProblem{line, "broken"};
    };
    const std::vector<DatabaseProblem> problems = CheckDatabase(folder.path(), reader);
    // A's kept files are read once, though type D names a.tbl too, then C's.
    EXPECT_EQ(read, (std::vector<std::string>{"A.LDT", "a.ies", "c.ldt"}));
    ASSERT_EQ(problems.size(), 2u);
    // The fourth member is the line; the field stays 0 for a photometric file.
    EXPECT_EQ(problems[0], (DatabaseProblem{Dbase + "a.ies", 0, "broken", 12}));
    EXPECT_EQ(problems[1], (DatabaseProblem{Dbase + "c.ldt", 0, "broken", 0}));

    EXPECT_TRUE(CheckDatabase(folder.path()).empty());
}

// Text names the field when it is above zero, else the line when one is given, else only the file
// and the reason.
TEST(DatabaseProblem, TextNamesTheFieldOrLineOnlyWhenThereIsOne) {
    EXPECT_EQ((DatabaseProblem{"zorvel.ini", 6, "negative"}.Text()),
              "zorvel.ini: field 6: negative");
    EXPECT_EQ((DatabaseProblem{"Dbase/A.LDT", 0, "too short", 40}.Text()),
              "Dbase/A.LDT: line 40: too short");
    EXPECT_EQ((DatabaseProblem{"Dbase/A.JPG", 0, "missing"}.Text()), "Dbase/A.JPG: missing");
}

} // namespace
} // namespace zorvel
