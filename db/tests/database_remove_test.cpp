#include "db/change/database_remove.h"
#include "db/change/database_rename.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/tests/database_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zorvel {
namespace {

using test::TempFolder;

const std::string RowA = "\"A\",A.TBL,A.LMP,A.JPG,1.1";
const std::string RowB = "\"B\",B.TBL,B.LMP,B.JPG,1.2";
const std::string RowC = "\"C\",C.TBL,C.LMP,C.JPG,1.3";

void WriteDatabaseOfThree(const TempFolder& folder, const std::string& catalogue) {
    folder.write(CatalogueFileName, catalogue);
    for (const char* stem : {"A", "B", "C"}) {
        test::WriteTypeFiles(folder, stem);
    }
}

struct RemovalCase {
    const char* name;
    std::string before;
    std::size_t position;
    std::string after;
};

class RemovalLayouts : public testing::TestWithParam<RemovalCase> {};

// The type's fields and the separator in front of them go, the count is one less, and every
// other byte stays.
TEST_P(RemovalLayouts, KeepTheUsersBytes) {
    const RemovalCase& c = GetParam();
    TempFolder folder;
    WriteDatabaseOfThree(folder, c.before);
    RemoveLuminaireType(folder.path(), c.position);
    EXPECT_EQ(test::FileBytes(folder.path() / CatalogueFileName), c.after);
    EXPECT_EQ(test::FileBytes(folder.path() / "zorvel.ini.bak"), c.before);
}

INSTANTIATE_TEST_SUITE_P(
    Remove, RemovalLayouts,
    testing::Values(
        RemovalCase{"first", "3\r\n" + RowA + "\r\n" + RowB + "\r\n" + RowC + "\r\n", 0,
                    "2\r\n" + RowB + "\r\n" + RowC + "\r\n"},
        RemovalCase{"middle", "3\r\n" + RowA + "\r\n" + RowB + "\r\n" + RowC + "\r\n", 1,
                    "2\r\n" + RowA + "\r\n" + RowC + "\r\n"},
        RemovalCase{"lastWithNotesAfter", "2\n" + RowA + "\n" + RowB + "\nNotes, 2024\n", 1,
                    "1\n" + RowA + "\nNotes, 2024\n"},
        RemovalCase{"onlyOne", "1\r\n" + RowA, 0, "0"},
        RemovalCase{"allOnOneLine", "2," + RowA + "," + RowB + "\r\n", 0, "1," + RowB + "\r\n"},
        RemovalCase{"utf8WithMark", "\xEF\xBB\xBF 2\r\n" + RowA + "\r\n" + RowB + "\r\n", 1,
                    "\xEF\xBB\xBF 1\r\n" + RowA + "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The removed type's files go, unless another type names them too (letter case aside).
TEST(RemoveLuminaireType, KeepsFilesThatAnotherTypeUses) {
    TempFolder folder;
    WriteDatabaseOfThree(folder, "2\r\n" + RowA + "\r\n\"B\",b.tbl,B.LMP,a.jpg,1\r\n");
    const RemovedLuminaireType removed = RemoveLuminaireType(folder.path(), 0);
    EXPECT_EQ(removed.row.DisplayName, "A");
    EXPECT_EQ(removed.removedFiles, (std::vector<std::string>{"A.TBL", "A.LMP"}));
    const auto dbase = folder.path() / DatabaseFolderName;
    EXPECT_FALSE(std::filesystem::exists(dbase / "A.TBL"));
    EXPECT_FALSE(std::filesystem::exists(dbase / "A.LMP"));
    EXPECT_TRUE(std::filesystem::exists(dbase / "A.JPG"));
    EXPECT_EQ(LoadCatalogue(folder.path()).size(), 1U);
}

// The kept photometric file goes with its table, unless another type's table has its stem.
TEST(RemoveLuminaireType, DeletesTheKeptPhotometricFileWithTheTable) {
    const struct {
        const char* name;
        std::string catalogue;
        std::vector<std::string> removed;
        bool keptStays;
    } cases[] = {
        {"own",
         "2\r\n" + RowA + "\r\n" + RowB + "\r\n",
         {"A.TBL", "A.LMP", "A.JPG", "a.ldt"},
         false},
        {"stemShared",
         "2\r\n" + RowA + "\r\n\"B\",a.tab,B.LMP,B.JPG,1\r\n",
         {"A.TBL", "A.LMP", "A.JPG"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteDatabaseOfThree(folder, c.catalogue);
        folder.write("Dbase/a.tab", test::GoodTable());
        folder.write("Dbase/a.ldt", "EULUMDAT");
        const RemovedLuminaireType removed = RemoveLuminaireType(folder.path(), 0);
        EXPECT_EQ(removed.removedFiles, c.removed);
        EXPECT_EQ(std::filesystem::exists(folder.path() / "Dbase/a.ldt"), c.keptStays);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "zorvel.journal"));
    }
}

// The expected name guards against a list renumbered by another process since it was shown.
TEST(RemoveLuminaireType, ExpectedNameMustMatchUnderTheLock) {
    const struct {
        const char* expected;
        bool removed;
    } cases[] = {{"B", true}, {"A", false}, {"b", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        TempFolder folder;
        WriteDatabaseOfThree(folder, "2\r\n" + RowA + "\r\n" + RowB + "\r\n");
        const auto before = test::Snapshot(folder.path());
        if (c.removed) {
            EXPECT_EQ(RemoveLuminaireType(folder.path(), 1, c.expected).row.DisplayName, "B");
        } else {
            EXPECT_THROW(RemoveLuminaireType(folder.path(), 1, c.expected), DatabaseError);
            EXPECT_EQ(test::Snapshot(folder.path()), before);
        }
    }
}

TEST(RenameLuminaireType, ChangesOnlyTheNameInTheCataloguesCoding) {
    TempFolder folder;
    WriteDatabaseOfThree(folder, "2\r\n" + RowA + "\r\nB ,B.TBL,B.LMP,B.JPG,1.2 \r\nNotes\r\n");
    RenameLuminaireType(folder.path(), 1, "Свет, новый");
    // "Свет, новый" in windows-1251.
    EXPECT_EQ(test::FileBytes(folder.path() / CatalogueFileName),
              "2\r\n" + RowA +
                  "\r\n\"\xD1\xE2\xE5\xF2, \xED\xEE\xE2\xFB\xE9\",B.TBL,B.LMP,B.JPG,1.2 "
                  "\r\nNotes\r\n");
    EXPECT_EQ(LoadCatalogue(folder.path()).at(1).DisplayName, "Свет, новый");
}

struct RefusedCase {
    const char* name;
    void (*change)(const std::filesystem::path&);
    const char* reason;
};

class RefusedChanges : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedChanges, LeaveTheDatabaseAsItWas) {
    TempFolder folder;
    WriteDatabaseOfThree(folder, "2\r\n" + RowA + "\r\n" + RowB + "\r\n");
    const auto before = test::Snapshot(folder.path());
    try {
        GetParam().change(folder.path());
        ADD_FAILURE() << "accepted";
    } catch (const DatabaseError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos)
            << error.what();
    }
    EXPECT_EQ(test::Snapshot(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Change, RefusedChanges,
    testing::Values(
        RefusedCase{"removeBeyondTheLast",
                    [](const auto& folder) { RemoveLuminaireType(folder, 2); },
                    "no type 3; it holds 2"},
        RefusedCase{"renameBeyondTheLast",
                    [](const auto& folder) { RenameLuminaireType(folder, 5, "X"); }, "no type 6"},
        RefusedCase{"renameToNothing",
                    [](const auto& folder) { RenameLuminaireType(folder, 0, ""); }, "empty"},
        RefusedCase{"renameWithAQuote",
                    [](const auto& folder) { RenameLuminaireType(folder, 0, "a \"b\""); },
                    "double quote"},
        RefusedCase{"renameOutsideWindows1251",
                    [](const auto& folder) { RenameLuminaireType(folder, 0, "Leuchte é"); },
                    "windows-1251"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemoveLuminaireType, RefusesABrokenCatalogue) {
    TempFolder folder;
    WriteDatabaseOfThree(folder, "3\r\n" + RowA + "\r\n");
    EXPECT_THROW(RemoveLuminaireType(folder.path(), 0), DatabaseError);
    EXPECT_EQ(test::FileBytes(folder.path() / CatalogueFileName), "3\r\n" + RowA + "\r\n");
}

} // namespace
} // namespace zorvel
