#include "db/change/database_import.h"
#include "db/change/new_file_names.h"
#include "db/check/photometric_file_check.h"
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/files/luminaire_files.h"
#include "db/tests/database_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zorvel {
namespace {

using test::Snapshot;
using test::TempFolder;

// "Новый 2x36" and "Свет" in windows-1251.
const std::string NewName1251 = "\xCD\xEE\xE2\xFB\xE9 2x36";
const std::string Svet1251 = "\xD1\xE2\xE5\xF2";

NewLuminaireType GoodType() {
    NewLuminaireType type;
    type.displayName = "Новый 2x36";
    type.avgToMinRatio = 1.2;
    type.lamps = {{"Т8 36 Вт/840", 3350}, {"ЛБ 36", 3050.5}};
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            type.factors[row][column] = 0.3 + row * 0.09 + column * 0.001; // up to 1.116
        }
    }
    type.pictureBytes = test::JpegBytes + "picture";
    type.nameHint = "new-type";
    return type;
}

// A database whose catalogue has the bytes `catalogue` and whose Dbase holds the files of type
// A (and whatever the catalogue names in other letter case resolves to them).
void WriteDatabase(const TempFolder& folder, const std::string& catalogue) {
    folder.write(CatalogueFileName, catalogue);
    test::WriteTypeFiles(folder, "A");
}

const std::string Row1251 =
    "\"" + NewName1251 + "\",\"NEWTYPE.TBL\",\"NEWTYPE.LMP\",\"NEWTYPE.JPG\",1.2";
const std::string RowUtf8 = "\"Новый 2x36\",\"NEWTYPE.TBL\",\"NEWTYPE.LMP\",\"NEWTYPE.JPG\",1.2";
const std::string OldRow = "\"" + Svet1251 + "\",\"A.TBL\",\"A.LMP\",\"A.JPG\",1.15";

struct LayoutCase {
    const char* name;
    std::string before;
    std::string after;
};

class ImportCatalogueLayouts : public testing::TestWithParam<LayoutCase> {};

// The new catalogue keeps every byte of the old one but the count, and the new entry follows
// the last type in the file's own coding and line ends.
TEST_P(ImportCatalogueLayouts, KeepTheUsersBytes) {
    const LayoutCase& c = GetParam();
    TempFolder folder;
    WriteDatabase(folder, c.before);
    const LuminaireCatalogue old = LoadCatalogue(folder.path());

    const AddedLuminaireType added = AddLuminaireType(folder.path(), GoodType());

    EXPECT_EQ(test::FileBytes(folder.path() / CatalogueFileName), c.after);
    EXPECT_EQ(test::FileBytes(folder.path() / "zorvel.ini.bak"), c.before);
    EXPECT_EQ(added.position.index, old.size());
    EXPECT_EQ(added.tableFile, "NEWTYPE.TBL");
    EXPECT_EQ(added.lampFile, "NEWTYPE.LMP");
    EXPECT_EQ(added.pictureFile, "NEWTYPE.JPG");
    LuminaireCatalogue expected = old;
    expected.push_back({"Новый 2x36", "NEWTYPE.TBL", "NEWTYPE.LMP", "NEWTYPE.JPG", 1.2});
    EXPECT_EQ(LoadCatalogue(folder.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Import, ImportCatalogueLayouts,
    testing::Values(
        LayoutCase{"crlfWithFinalLineBreak", "1\r\n" + OldRow + "\r\n",
                   "2\r\n" + OldRow + "\r\n" + Row1251 + "\r\n"},
        LayoutCase{"crlfWithoutFinalLineBreak", "1\r\n" + OldRow,
                   "2\r\n" + OldRow + "\r\n" + Row1251},
        LayoutCase{"lfLineEnds", "1\n" + OldRow + "\n", "2\n" + OldRow + "\n" + Row1251 + "\n"},
        LayoutCase{"crLineEnds", "1\r" + OldRow + "\r", "2\r" + OldRow + "\r" + Row1251 + "\r"},
        LayoutCase{"utf8WithMark",
                   "\xEF\xBB\xBF"
                   "1\r\n\"Свет\",\"A.TBL\",\"A.LMP\",\"A.JPG\",1.15\r\n",
                   "\xEF\xBB\xBF"
                   "2\r\n\"Свет\",\"A.TBL\",\"A.LMP\",\"A.JPG\",1.15\r\n" +
                       RowUtf8 + "\r\n"},
        LayoutCase{"emptyCatalogue", "0\r\n", "1\r\n" + Row1251 + "\r\n"},
        LayoutCase{"emptyCatalogueOnOneLine", "0", "1\r\n" + Row1251},
        LayoutCase{"notesAfterTheLastType", "1\r\n" + OldRow + "\r\nNotes, 2024\r\n",
                   "2\r\n" + OldRow + "\r\n" + Row1251 + "\r\nNotes, 2024\r\n"},
        LayoutCase{"spacesAroundTheCount", "  1  \r\n" + OldRow + "\r\n",
                   "  2\r\n" + OldRow + "\r\n" + Row1251 + "\r\n"},
        LayoutCase{"oneFieldPerLine", "1\r\n\"X\"\r\na.tbl\r\nA.LMP\r\nA.JPG\r\n1\r\n",
                   "2\r\n\"X\"\r\na.tbl\r\nA.LMP\r\nA.JPG\r\n1\r\n" + Row1251 + "\r\n"},
        LayoutCase{"countWithSignAndPeriod", "+1.0\r\n" + OldRow + "\r\n",
                   "2\r\n" + OldRow + "\r\n" + Row1251 + "\r\n"},
        LayoutCase{"twoTypesOnOneLine", "2," + OldRow + "," + OldRow + "\r\n",
                   "3," + OldRow + "," + OldRow + "\r\n" + Row1251 + "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AddLuminaireType, NewTypeReadsBackThroughTheProgramsReaders) {
    TempFolder folder;
    WriteDatabase(folder, "1\r\n" + OldRow + "\r\n");
    const NewLuminaireType type = GoodType();
    const AddedLuminaireType added = AddLuminaireType(folder.path(), type);

    const LuminaireCatalogue catalogue = LoadCatalogue(folder.path());
    ASSERT_EQ(catalogue.size(), 2u);
    const CatalogueRow& row = catalogue[added.position.index];
    EXPECT_EQ(row.DisplayName, type.displayName);
    EXPECT_DOUBLE_EQ(row.AvgToMinRatio, type.avgToMinRatio);

    const LampList lamps = ReadLampList(LuminaireFilePath(row.LampFile, folder.path()));
    ASSERT_EQ(lamps.size(), type.lamps.size());
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        EXPECT_EQ(lamps[i].LampName, type.lamps[i].LampName);
        EXPECT_EQ(lamps[i].LampFlux, type.lamps[i].LampFlux);
    }
    const UtilTable table = ReadUtilTable(LuminaireFilePath(row.TableFile, folder.path()));
    for (int r = 0; r < UtilTableRows; ++r) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            EXPECT_NEAR(table.at(column, r), type.factors[r][column], 0.5 / TableScale + 1e-12);
        }
    }
    EXPECT_GT(table.at(6, 9), 1.0); // a factor above 1 is carried
    EXPECT_EQ(test::FileBytes(LuminaireFilePath(row.PictureFile, folder.path())),
              type.pictureBytes);
    // Nothing temporary is left behind.
    for (const auto& [name, bytes] : Snapshot(folder.path())) {
        EXPECT_FALSE(name.ends_with(".tmp")) << name;
    }
}

TEST(AddLuminaireType, SecondImportGetsNewNamesAndTheBackupFollows) {
    TempFolder folder;
    WriteDatabase(folder, "0\r\n");
    folder.write("zorvel.ini.bak", "an older backup");
    AddLuminaireType(folder.path(), GoodType());
    const std::string afterFirst = test::FileBytes(folder.path() / CatalogueFileName);
    const AddedLuminaireType second = AddLuminaireType(folder.path(), GoodType());
    EXPECT_EQ(second.tableFile, "NEWTYPE1.TBL");
    EXPECT_EQ(second.position.index, 1u);
    EXPECT_EQ(test::FileBytes(folder.path() / "zorvel.ini.bak"), afterFirst);
    EXPECT_EQ(LoadCatalogue(folder.path()).size(), 2u);
}

// Raw bytes on purpose: CR LF, CR alone, a byte above 0x7F and a NUL must all survive.
const std::string PhotometryBytes = std::string("Maker\r\n1\r") + "\xE9\x00" + "end";

TEST(AddLuminaireType, KeepsThePhotometricFileByteForByteBesideTheTable) {
    const struct {
        const char* extension;
        const char* keptFile;
    } cases[] = {{"LDT", "NEWTYPE.LDT"}, {"IES", "NEWTYPE.IES"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        TempFolder folder;
        WriteDatabase(folder, "1\r\n" + OldRow + "\r\n");
        NewLuminaireType type = GoodType();
        type.photometricBytes = PhotometryBytes;
        type.photometricExtension = c.extension;
        const AddedLuminaireType added = AddLuminaireType(folder.path(), type);
        EXPECT_EQ(added.tableFile, "NEWTYPE.TBL");
        EXPECT_EQ(added.photometricFile, c.keptFile);
        EXPECT_EQ(test::FileBytes(folder.path() / "Dbase" / c.keptFile), PhotometryBytes);
        EXPECT_EQ(KeptPhotometricFiles(folder.path(), added.tableFile).size(), 1U);
    }
}

// A stem whose .LDT or .IES is taken (an orphan kept file) is not used: the new type would
// otherwise seem to keep a file it was not made from.
TEST(AddLuminaireType, AvoidsAStemWhoseKeptFileNameIsTaken) {
    TempFolder folder;
    WriteDatabase(folder, "0\r\n");
    folder.write("Dbase/newtype.ies", "someone else's");
    const AddedLuminaireType added = AddLuminaireType(folder.path(), GoodType());
    EXPECT_EQ(added.tableFile, "NEWTYPE1.TBL");
    EXPECT_EQ(added.photometricFile, "");
}

TEST(AddLuminaireType, SamePhotometryIsRefusedUnlessAllowed) {
    TempFolder folder;
    WriteDatabase(folder, "1\r\n" + OldRow + "\r\n");
    NewLuminaireType type = GoodType();
    type.photometricBytes = PhotometryBytes;
    AddLuminaireType(folder.path(), type);
    const auto before = Snapshot(folder.path());

    type.displayName = "Again";
    try {
        AddLuminaireType(folder.path(), type);
        ADD_FAILURE() << "the same photometric file was imported twice";
    } catch (const SamePhotometryError& error) {
        EXPECT_EQ(error.position().index, 1u);
        EXPECT_NE(std::string(error.what()).find("NEWTYPE.LDT"), std::string::npos) << error.what();
        EXPECT_EQ(error.russianReason(),
                  "этот фотометрический файл уже добавлен: из него сделан тип 2 («Новый 2x36»)");
    }
    EXPECT_EQ(Snapshot(folder.path()), before);

    // One byte more is another file; and the same one goes in when allowed.
    NewLuminaireType other = type;
    other.photometricBytes += "\n";
    EXPECT_NO_THROW(AddLuminaireType(folder.path(), other));
    type.allowSamePhotometry = true;
    EXPECT_EQ(AddLuminaireType(folder.path(), type).photometricFile, "NEWTYPE2.LDT");
}

TEST(AddLuminaireType, Utf8CatalogueCarriesWhatWindows1251Cannot) {
    TempFolder folder;
    WriteDatabase(folder, "\xEF\xBB\xBF"
                          "0\r\n");
    NewLuminaireType type = GoodType();
    type.displayName = "Leuchte é";
    AddLuminaireType(folder.path(), type);
    EXPECT_EQ(LoadCatalogue(folder.path()).at(0).DisplayName, "Leuchte é");
}

// Whatever is refused or fails, the database stays byte for byte as it was.
void ExpectRefusedAndUnchanged(const TempFolder& folder, const NewLuminaireType& type,
                               const std::string& reasonPart) {
    const auto before = Snapshot(folder.path());
    try {
        AddLuminaireType(folder.path(), type);
        ADD_FAILURE() << "accepted; expected a refusal about " << reasonPart;
    } catch (const DatabaseError& error) {
        EXPECT_NE(std::string(error.what()).find(reasonPart), std::string::npos) << error.what();
    }
    EXPECT_EQ(Snapshot(folder.path()), before);
}

struct BadTypeCase {
    const char* name;
    void (*spoil)(NewLuminaireType&);
    const char* reason;
};

class ImportBadTypes : public testing::TestWithParam<BadTypeCase> {};

TEST_P(ImportBadTypes, AreRefusedBeforeAnythingIsWritten) {
    TempFolder folder;
    WriteDatabase(folder, "1\r\n" + OldRow + "\r\n");
    NewLuminaireType type = GoodType();
    GetParam().spoil(type);
    ExpectRefusedAndUnchanged(folder, type, GetParam().reason);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Import, ImportBadTypes,
    testing::Values(
        BadTypeCase{"emptyName", [](NewLuminaireType& t) { t.displayName.clear(); }, "no name"},
        BadTypeCase{"quoteInName", [](NewLuminaireType& t) { t.displayName = "Свет \"Люкс\""; },
                    "double quote"},
        BadTypeCase{"nameOutsideWindows1251",
                    [](NewLuminaireType& t) { t.displayName = "Leuchte é"; }, "windows-1251"},
        BadTypeCase{"lineBreakInName", [](NewLuminaireType& t) { t.displayName = "a\r\nb"; },
                    "control character"},
        BadTypeCase{"nameNotUtf8", [](NewLuminaireType& t) { t.displayName = "\xFF"; },
                    "not valid UTF-8"},
        BadTypeCase{"nameTooLong",
                    [](NewLuminaireType& t) { t.displayName = std::string(70000, 'x'); },
                    "at most"},
        BadTypeCase{"lampNameOutsideWindows1251",
                    [](NewLuminaireType& t) { t.lamps[1].LampName = "Lampe €µ ä"; },
                    "windows-1251"},
        BadTypeCase{"lampWithoutName", [](NewLuminaireType& t) { t.lamps[0].LampName.clear(); },
                    "no name"},
        BadTypeCase{"noLamps", [](NewLuminaireType& t) { t.lamps.clear(); }, "1 to 1000"},
        BadTypeCase{"tooManyLamps",
                    [](NewLuminaireType& t) {
                        t.lamps.assign(MaxLampsPerType + 1, Lamp{"a", 1});
                    },
                    "1 to 1000"},
        BadTypeCase{"negativeFlux", [](NewLuminaireType& t) { t.lamps[0].LampFlux = -1; }, "flux"},
        BadTypeCase{"fluxNotANumber", [](NewLuminaireType& t) { t.lamps[1].LampFlux = NaN; },
                    "flux"},
        BadTypeCase{"zeroRatio", [](NewLuminaireType& t) { t.avgToMinRatio = 0; }, "ratio"},
        BadTypeCase{"negativeRatio", [](NewLuminaireType& t) { t.avgToMinRatio = -1.1; }, "ratio"},
        BadTypeCase{"infiniteRatio", [](NewLuminaireType& t) { t.avgToMinRatio = Inf; }, "ratio"},
        BadTypeCase{"negativeFactor", [](NewLuminaireType& t) { t.factors[4][2] = -0.01; },
                    "factor"},
        BadTypeCase{"factorNotANumber", [](NewLuminaireType& t) { t.factors[9][6] = NaN; },
                    "factor"},
        BadTypeCase{"noPicture", [](NewLuminaireType& t) { t.pictureBytes.clear(); }, "image"},
        BadTypeCase{"pictureNotAnImage", [](NewLuminaireType& t) { t.pictureBytes = "<html>"; },
                    "image"},
        BadTypeCase{"pictureExtensionOfATable",
                    [](NewLuminaireType& t) { t.pictureExtension = "tbl"; }, "extension"},
        BadTypeCase{"pictureExtensionWithAPath",
                    [](NewLuminaireType& t) { t.pictureExtension = "/JP"; }, "extension"},
        BadTypeCase{"pictureExtensionTooLong",
                    [](NewLuminaireType& t) { t.pictureExtension = "JPEG"; }, "extension"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenDatabaseCase {
    const char* name;
    std::string catalogue; // empty: no catalogue at all
    const char* reason;
};

class ImportBrokenDatabases : public testing::TestWithParam<BrokenDatabaseCase> {};

TEST_P(ImportBrokenDatabases, AreRefusedWithAPointerToTheCheck) {
    TempFolder folder;
    test::WriteTypeFiles(folder, "A");
    if (!GetParam().catalogue.empty()) {
        folder.write(CatalogueFileName, GetParam().catalogue);
    }
    ExpectRefusedAndUnchanged(folder, GoodType(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Import, ImportBrokenDatabases,
    testing::Values(BrokenDatabaseCase{"noCatalogue", "", "zorvel-db check"},
                    BrokenDatabaseCase{"countIsText", "many\r\n", "zorvel-db check"},
                    BrokenDatabaseCase{"endsEarly", "2\r\n" + OldRow + "\r\n", "zorvel-db check"},
                    BrokenDatabaseCase{"unsafeName", "1\r\n\"a\",\"../A.TBL\",A.LMP,A.JPG,1\r\n",
                                       "zorvel-db check"},
                    BrokenDatabaseCase{"countQuotedIsText", "\"1\"\r\n" + OldRow + "\r\n",
                                       "zorvel-db check"},
                    BrokenDatabaseCase{"countOnABlankLine", "\r\n" + OldRow + "\r\n",
                                       "not written as a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// Files that runs which ended half-way left behind, under the temporary names of this version
// and of earlier ones: the next import goes through and removes them. Files that only look
// alike stay.
struct Leftover {
    const char* name;
    const char* file;
    bool removed;
};

class ImportLeftovers : public testing::TestWithParam<Leftover> {};

TEST_P(ImportLeftovers, AreClearedByTheNextImport) {
    TempFolder folder;
    WriteDatabase(folder, "1\r\n" + OldRow + "\r\n");
    const auto leftover = folder.write(GetParam().file, "a killed run's file");

    AddLuminaireType(folder.path(), GoodType());

    EXPECT_EQ(std::filesystem::exists(leftover), !GetParam().removed);
    EXPECT_EQ(LoadCatalogue(folder.path()).size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(
    Import, ImportLeftovers,
    testing::Values(Leftover{"earlierTable", "Dbase/NEWTYPE.TBL.tmp", true},
                    Leftover{"earlierPicture", "Dbase/NEWTYPE.JPG.tmp", true},
                    Leftover{"earlierCatalogue", "zorvel.ini.tmp", true},
                    Leftover{"earlierBackup", "zorvel.ini.bak.tmp", true},
                    Leftover{"table", "Dbase/NEWTYPE.TBL.~zorvel-0123456789abcdef.tmp", true},
                    Leftover{"catalogue", "zorvel.ini.~zorvel-fedcba9876543210.tmp", true},
                    Leftover{"journal", "zorvel.journal.~zorvel-00000000000000ff.tmp", true},
                    Leftover{"usersSmallLetters", "Dbase/notes.txt.tmp", false},
                    Leftover{"usersShortRandomPart", "Dbase/A.TBL.~zorvel-0123.tmp", false},
                    Leftover{"usersOutsideDbase", "NOTES.TXT.tmp", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The catalogue is replaced, then the backup cannot be: the old catalogue comes back.
TEST(AddLuminaireType, BackupThatCannotBeReplacedBringsTheOldCatalogueBack) {
    TempFolder folder;
    WriteDatabase(folder, "1\r\n" + OldRow + "\r\n");
    folder.write("zorvel.ini.bak/keep.txt", "a folder where the backup goes");
    ExpectRefusedAndUnchanged(folder, GoodType(), "zorvel.ini.bak");
}

TEST(AddLuminaireType, ReadOnlyDbaseLeavesNothing) {
    TempFolder folder;
    WriteDatabase(folder, "1\r\n" + OldRow + "\r\n");
    const auto dbase = folder.path() / DatabaseFolderName;
    std::filesystem::permissions(dbase, std::filesystem::perms::owner_read |
                                            std::filesystem::perms::owner_exec);
    const bool stillWritable = [&] {
        std::ofstream probe(dbase / "probe");
        return static_cast<bool>(probe);
    }();
    if (stillWritable) {
        std::filesystem::remove(dbase / "probe");
        std::filesystem::permissions(dbase, std::filesystem::perms::owner_all);
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    ExpectRefusedAndUnchanged(folder, GoodType(), "cannot be created");
    std::filesystem::permissions(dbase, std::filesystem::perms::owner_all);
}

TEST(AddLuminaireType, MissingDbaseIsRefused) {
    TempFolder folder;
    folder.write(CatalogueFileName, "0\r\n");
    ExpectRefusedAndUnchanged(folder, GoodType(), "missing");
}

TEST(AddLuminaireType, FullCatalogueIsRefused) {
    TempFolder folder;
    std::string catalogue = std::to_string(MaxCatalogueTypes) + "\r\n";
    for (std::size_t i = 0; i < MaxCatalogueTypes; ++i) {
        catalogue += "\"x\",A.TBL,A.LMP,A.JPG,1\r\n";
    }
    WriteDatabase(folder, catalogue);
    ExpectRefusedAndUnchanged(folder, GoodType(), "the most it may");
}

TEST(StemFromHint, AsciiLettersAndDigitsInUpperCase) {
    const struct {
        const char* hint;
        const char* stem;
    } cases[] = {{"lpo-236", "LPO236"}, {"Downlight 2x26", "DOWNLIGH"},
                 {"", "TYPE"},          {"Светильник", "TYPE"},
                 {"../../etc", "ETC"},  {"a.b.c", "ABC"},
                 {"Лампа7", "7"},       {"  x  ", "X"}};
    for (const auto& c : cases) {
        EXPECT_EQ(StemFromHint(c.hint), c.stem) << c.hint;
    }
}

TEST(ChooseNewFileNames, AvoidEveryNameInUseLetterCaseAside) {
    const struct {
        const char* name;
        std::vector<std::string> files; // in Dbase
        LuminaireCatalogue catalogue;
        const char* hint;
        const char* extension;
        NewFileNames expected;
    } cases[] = {
        {"free", {}, {}, "lpo-236", "jpg", {"LPO236.TBL", "LPO236.LMP", "LPO236.JPG", "LPO236"}},
        {"fileInDbase",
         {"lpo236.tbl"},
         {},
         "lpo236",
         "JPG",
         {"LPO2361.TBL", "LPO2361.LMP", "LPO2361.JPG", "LPO2361"}},
        {"pictureInDbase",
         {"Lpo236.Png"},
         {},
         "lpo236",
         "png",
         {"LPO2361.TBL", "LPO2361.LMP", "LPO2361.PNG", "LPO2361"}},
        {"nameInCatalogueOnly",
         {},
         {{"x", "a.tbl", "LPO236.lmp", "a.jpg", 1}},
         "lpo236",
         "JPG",
         {"LPO2361.TBL", "LPO2361.LMP", "LPO2361.JPG", "LPO2361"}},
        {"longStemMakesRoomForDigits",
         {"VERYLONG.TBL", "VERYLON1.LMP"},
         {},
         "verylongname",
         "JPG",
         {"VERYLON2.TBL", "VERYLON2.LMP", "VERYLON2.JPG", "VERYLON2"}},
        {"keptPhotometricFileInDbase",
         {"lpo236.ldt", "LPO2361.IES"},
         {},
         "lpo236",
         "JPG",
         {"LPO2362.TBL", "LPO2362.LMP", "LPO2362.JPG", "LPO2362"}},
        {"deviceName", {}, {}, "con", "JPG", {"CON1.TBL", "CON1.LMP", "CON1.JPG", "CON1"}},
        {"twoDigits",
         {"T.TBL", "T1.TBL", "T2.TBL", "T3.TBL", "T4.TBL", "T5.TBL", "T6.TBL", "T7.TBL", "T8.TBL",
          "T9.TBL"},
         {},
         "t",
         "JPG",
         {"T10.TBL", "T10.LMP", "T10.JPG", "T10"}},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        std::filesystem::create_directory(folder.path() / "Dbase");
        for (const std::string& file : c.files) {
            folder.write("Dbase/" + file, "x");
        }
        const NewFileNames names =
            ChooseNewFileNames(folder.path() / "Dbase", c.catalogue, c.hint, c.extension);
        EXPECT_EQ(names.table, c.expected.table) << c.name;
        EXPECT_EQ(names.lamps, c.expected.lamps) << c.name;
        EXPECT_EQ(names.stem, c.expected.stem) << c.name;
        EXPECT_EQ(names.picture, c.expected.picture) << c.name;
    }
}

} // namespace
} // namespace zorvel
