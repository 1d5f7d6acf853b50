#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/files/luminaire_files.h"
#include "testsupport/temp_folder.h"
#include "text/path_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvel {

void PrintTo(const CatalogueRow& row, std::ostream* out) {
    *out << "{" << row.DisplayName << "|" << row.TableFile << "|" << row.LampFile << "|"
         << row.PictureFile << "|" << row.AvgToMinRatio << "}";
}

namespace {

using test::TempFolder;
using text::PathFrom;
using namespace std::string_literals;

const std::filesystem::path TestData =
    std::filesystem::path(ZORVEL_SOURCE_DIR) / "db" / "tests" / "testdata";

const LuminaireCatalogue FixtureCatalogue{
    {"Светильник ЛПО 2x36, встраиваемый", "lpo.tbl", "LPO.LMP", "lpo.jpg", 1.15},
    {"Прожектор НО", "no.tbl", "no.lmp", "no.jpg", 1.3},
};

TEST(LoadCatalogue, ReadsWindows1251WithCrlf) {
    EXPECT_EQ(LoadCatalogue(TestData / "cp1251"), FixtureCatalogue);
}

TEST(LoadCatalogue, ReadsUtf8WithByteOrderMark) {
    EXPECT_EQ(LoadCatalogue(TestData / "utf8bom"), FixtureCatalogue);
}

LuminaireCatalogue LoadFrom(const std::string& bytes) {
    TempFolder folder;
    folder.write(CatalogueFileName, bytes);
    return LoadCatalogue(folder.path());
}

const LuminaireCatalogue TwoTypes{
    {"Type A, wide", "a.tbl", "a.lmp", "a.jpg", 1.15},
    {"B", "b.tbl", "b.lmp", "b.jpg", 1.5},
};

class CatalogueLayouts : public testing::TestWithParam<const char*> {};

TEST_P(CatalogueLayouts, OnlyTheSequenceOfFieldsMatters) {
    EXPECT_EQ(LoadFrom(GetParam()), TwoTypes);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CatalogueLayouts,
    testing::Values(
        // Two lines of five fields, one line, one field per line, other line breaks, and
        // extra lines after the last type.
        "2\r\n\"Type A, wide\",a.tbl,a.lmp,a.jpg,1.15\r\nB,b.tbl,b.lmp,b.jpg,1.5\r\n",
        "2,\"Type A, wide\",a.tbl,a.lmp,a.jpg,1.15,B,b.tbl,b.lmp,b.jpg,1.5",
        "2\r\n\"Type A, wide\"\r\na.tbl\r\na.lmp\r\na.jpg\r\n1.15\r\nB\r\nb.tbl\r\nb.lmp\r\n"
        "b.jpg\r\n1.5\r\n",
        "2\n\"Type A, wide\", a.tbl, a.lmp, a.jpg, 1.15\rB , b.tbl ,b.lmp,b.jpg,1.5\n",
        "2\r\n\"Type A, wide\",a.tbl,a.lmp,a.jpg,1.15\r\nB,b.tbl,b.lmp,b.jpg,1.5\r\n"
        "C,c.tbl,c.lmp,c.jpg,2\r\nwhatever \"\r\n\r\n",
        " 2.0\r\n\"Type A, wide\"junk,a.tbl,a.lmp,a.jpg,1.15,B,b.tbl,b.lmp,b.jpg,1.50,,,"));

TEST(LoadCatalogue, CountZeroGivesAnEmptyCatalogue) {
    EXPECT_TRUE(LoadFrom("0\r\n").empty());
    EXPECT_TRUE(LoadFrom("0\r\nA,a.tbl,a.lmp,a.jpg,1\r\n").empty());
}

TEST(LoadCatalogue, NumbersAsNamesKeepTheirText) {
    const LuminaireCatalogue catalogue = LoadFrom("1\r\n0123,1.50,2e3,7,1.2\r\n");
    ASSERT_EQ(catalogue.size(), 1u);
    EXPECT_EQ(catalogue[0].DisplayName, "0123");
    EXPECT_EQ(catalogue[0].TableFile, "1.50");
    EXPECT_EQ(catalogue[0].LampFile, "2e3");
    EXPECT_EQ(catalogue[0].PictureFile, "7");
}

TEST(LoadCatalogue, EmptyRatioReadsAsZero) {
    EXPECT_EQ(LoadFrom("1\r\nA,a.tbl,a.lmp,a.jpg,\r\n").at(0).AvgToMinRatio, 0.0);
}

std::string ManyTypes(std::size_t count, std::size_t written) {
    std::string text = std::to_string(count) + "\r\n";
    for (std::size_t i = 0; i < written; ++i) {
        text += "T,t.tbl,t.lmp,t.jpg,1\r\n";
    }
    return text;
}

TEST(LoadCatalogue, HoldsUpToTheLimitOfTypes) {
    EXPECT_EQ(LoadFrom(ManyTypes(MaxCatalogueTypes, MaxCatalogueTypes)).size(), MaxCatalogueTypes);
}

TEST(LoadCatalogue, MoreTypesThanTheLimitAreAnError) {
    try {
        LoadFrom(ManyTypes(MaxCatalogueTypes + 1, MaxCatalogueTypes + 1));
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.field(), static_cast<int>(1 + 5 * MaxCatalogueTypes + 1));
        EXPECT_NE(error.reason().find("more than 10000 luminaire types"), std::string::npos)
            << error.what();
    }
}

TEST(LoadCatalogue, MissingFileIsAnError) {
    TempFolder folder;
    try {
        LoadCatalogue(folder.path());
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.field(), 0);
        EXPECT_EQ(error.file(), text::PathText(folder.path() / CatalogueFileName));
    }
}

struct BrokenCatalogue {
    const char* name;
    std::string bytes;
    int field;
    const char* reason; // a part of the error's reason
};

class BrokenCatalogues : public testing::TestWithParam<BrokenCatalogue> {};

TEST_P(BrokenCatalogues, ThrowAtTheField) {
    const BrokenCatalogue& c = GetParam();
    try {
        LoadFrom(c.bytes);
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.field(), c.field) << error.what();
        EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.what();
        EXPECT_NE(error.file().find(CatalogueFileName), std::string::npos);
    }
}

const std::string TypeA = "A,a.tbl,a.lmp,a.jpg,1.2\r\n";

INSTANTIATE_TEST_SUITE_P(
    Failures, BrokenCatalogues,
    testing::Values(
        BrokenCatalogue{"emptyFile", "", 1, "number of luminaire types: the file ends"},
        BrokenCatalogue{"countIsText", "two\r\n" + TypeA, 1, "\"two\" is not a whole number"},
        BrokenCatalogue{"countNegative", "-1\r\n", 1, "\"-1\" is not a whole number"},
        BrokenCatalogue{"countNotWhole", "1.5\r\n" + TypeA, 1, "\"1.5\" is not a whole number"},
        BrokenCatalogue{"countQuoted", "\"1\"\r\n" + TypeA, 1, "not a whole number"},
        BrokenCatalogue{"threeTypesOnlyTwo", "3\r\n" + TypeA + TypeA, 12,
                        "DisplayName of luminaire type 3: the file ends"},
        BrokenCatalogue{"endsInsideAType", "1\r\nA,a.tbl,a.lmp\r\n", 5,
                        "PictureFile of luminaire type 1: the file ends"},
        BrokenCatalogue{"ratioIsText", "1\r\nA,a.tbl,a.lmp,a.jpg,high\r\n", 6,
                        "AvgToMinRatio of luminaire type 1: \"high\" is not a number"},
        BrokenCatalogue{"ratioWithComma", "1\r\nA,a.tbl,a.lmp,a.jpg,\"1,15\"\r\n", 6,
                        "\"1,15\" is not a number"},
        BrokenCatalogue{"ratioNegative", "1\r\nA,a.tbl,a.lmp,a.jpg,-1.2\r\n", 6, "negative"},
        BrokenCatalogue{"hugeCountShortFile", "1e18\r\n" + TypeA, 7,
                        "DisplayName of luminaire type 2: the file ends"},
        BrokenCatalogue{"countBeyondAnyInteger", "99999999999999999999999999\r\n" + TypeA, 7,
                        "the file ends"},
        BrokenCatalogue{"nulBytes", "1\r\nA,a.tbl\0,a.lmp,a.jpg,1\r\n"s, 3, "NUL byte"},
        BrokenCatalogue{"binaryJunk", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s, 1, "not a whole number"},
        BrokenCatalogue{"tableFileWithSlash", "1\r\nA,../a.tbl,a.lmp,a.jpg,1\r\n", 3,
                        "TableFile of luminaire type 1: \"../a.tbl\" is not a plain file name: "
                        "it holds a path separator"},
        BrokenCatalogue{"lampFileWithBackslash", "1\r\nA,a.tbl,sub\\a.lmp,a.jpg,1\r\n", 4,
                        "path separator"},
        BrokenCatalogue{"pictureAbsolute", "1\r\nA,a.tbl,a.lmp,/etc/a.jpg,1\r\n", 5,
                        "path separator"},
        BrokenCatalogue{"tableFileDotDot", "1\r\nA,..,a.lmp,a.jpg,1\r\n", 3, "is a folder"},
        BrokenCatalogue{"tableFileDot", "1\r\nA,.,a.lmp,a.jpg,1\r\n", 3, "is a folder"},
        BrokenCatalogue{"lampFileEmpty", "1\r\nA,a.tbl,,a.jpg,1\r\n", 4, "empty"},
        BrokenCatalogue{"pictureWithControlCharacter", "1\r\nA,a.tbl,a.lmp,\"a\tb.jpg\",1\r\n", 5,
                        "control character"},
        BrokenCatalogue{"pictureWithLineBreak", "1\r\nA,a.tbl,a.lmp,\"a\r\nb.jpg\",1\r\n", 5,
                        "control character"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LuminaireFilePath, IsInsideTheDbaseFolder) {
    TempFolder folder;
    folder.write("Dbase/lamps.lmp", "1\r\nL,100\r\n");
    const auto path = LuminaireFilePath("lamps.lmp", folder.path());
    EXPECT_EQ(path, folder.path() / "Dbase" / "lamps.lmp");
    EXPECT_EQ(ReadLampList(path).size(), 1u);
}

TEST(LuminaireFilePath, RelativeWhenTheFolderIsGivenRelative) {
    EXPECT_EQ(LuminaireFilePath("a.tbl", "."), std::filesystem::path(".") / "Dbase" / "a.tbl");
}

TEST(LuminaireFilePath, FindsANameThatDiffersOnlyInCase) {
    TempFolder folder;
    folder.write("Dbase/LAMPS.LMP", "");
    folder.write(PathFrom("Dbase/ТАБЛИЦА Ёж.tbl"), "");
    folder.write("Dbase/Other.lmp", "");
    EXPECT_EQ(LuminaireFilePath("lamps.lmp", folder.path()), folder.path() / "Dbase" / "LAMPS.LMP");
    EXPECT_EQ(LuminaireFilePath("Lamps.Lmp", folder.path()), folder.path() / "Dbase" / "LAMPS.LMP");
    EXPECT_EQ(LuminaireFilePath("таблица ёж.TBL", folder.path()),
              folder.path() / "Dbase" / PathFrom("ТАБЛИЦА Ёж.tbl"));
}

TEST(LuminaireFilePath, PrefersTheExactName) {
    TempFolder folder;
    folder.write("Dbase/A.TBL", "");
    folder.write("Dbase/a.tbl", "");
    folder.write("Dbase/A.tbl", "");
    EXPECT_EQ(LuminaireFilePath("a.tbl", folder.path()), folder.path() / "Dbase" / "a.tbl");
    // Without an exact match, the first of several in byte order.
    EXPECT_EQ(LuminaireFilePath("a.Tbl", folder.path()), folder.path() / "Dbase" / "A.TBL");
}

TEST(LuminaireFilePath, KeepsTheNameWhenNoFileMatches) {
    TempFolder folder;
    folder.write("Dbase/b.tbl", "");
    const auto path = LuminaireFilePath("a.tbl", folder.path());
    EXPECT_EQ(path, folder.path() / "Dbase" / "a.tbl");
    try {
        ReadUtilTable(path);
        FAIL() << "read a missing file";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.field(), 0);
        EXPECT_EQ(error.file(), text::PathText(path));
    }
    // No Dbase folder at all.
    TempFolder empty;
    EXPECT_EQ(LuminaireFilePath("a.tbl", empty.path()), empty.path() / "Dbase" / "a.tbl");
}

TEST(LuminaireFilePath, ReadsTheFixtureDatabase) {
    // The catalogue names "LPO.LMP"; the file is "lpo.lmp".
    const LuminaireCatalogue catalogue = LoadCatalogue(TestData / "cp1251");
    const LampList lamps =
        ReadLampList(LuminaireFilePath(catalogue[0].LampFile, TestData / "cp1251"));
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0].LampName, "ЛЛ 36 Вт, белая");
    EXPECT_EQ(lamps[0].LampFlux, 2850);
    EXPECT_EQ(lamps[1].LampName, "ЛЛ 58 Вт");
    EXPECT_EQ(lamps[1].LampFlux, 5200);
}

class UnsafeNames : public testing::TestWithParam<std::string> {};

TEST_P(UnsafeNames, AreRefusedBeforeAnyFileIsTouched) {
    TempFolder folder;
    folder.write("secret.txt", "1\r\nL,1\r\n");
    folder.write("Dbase/sub/x.lmp", "1\r\nL,1\r\n");
    try {
        LuminaireFilePath(GetParam(), folder.path());
        FAIL() << "accepted " << GetParam();
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.field(), 0);
        EXPECT_EQ(error.file(), GetParam());
        EXPECT_NE(error.reason().find("not a plain file name"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, UnsafeNames,
                         testing::Values("", ".", "..", "../secret.txt", "..\\secret.txt",
                                         "sub/x.lmp", "sub\\x.lmp", "/etc/passwd", "C:\\x.lmp",
                                         "C:x.lmp", "z:", "a\x01.lmp", "a\x7F.lmp", "a\r\n.lmp",
                                         "a\xC2\x85.lmp", std::string("a\0.lmp", 6)));

} // namespace
} // namespace zorvel
