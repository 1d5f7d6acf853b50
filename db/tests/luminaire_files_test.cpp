/*
 * Tests ReadLampList and ReadUtilTable. A lamp list is a lamp count followed by a name and a flux
 * per lamp; a table is 70 offset-and-scaled numbers filled row by row into 10 rows of 7 factor
 * columns, with column 7 taken from RowRoomIndex. Each test writes bytes into a temporary folder,
 * reads them back and compares the lamps or factors, or the field number and reason of the
 * DatabaseError, which names the part being read.
 */
#include "db/files/database_error.h"
#include "db/files/luminaire_files.h"
#include "testsupport/temp_folder.h"
#include "text/path_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvel {

// Lets GoogleTest print a Lamp in failure messages; it sits in zorvel beside Lamp so
// argument-dependent lookup finds it.
void PrintTo(const Lamp& lamp, std::ostream* out) {
    *out << "{" << lamp.LampName << "|" << lamp.LampFlux << "}";
}

namespace {

using test::TempFolder;
using namespace std::string_literals;

const std::filesystem::path TestData =
    std::filesystem::path(ZORVEL_SOURCE_DIR) / "db" / "tests" / "testdata";

LampList LampsFrom(const std::string& bytes) {
    TempFolder folder;
    return ReadLampList(folder.write("lamps.lmp", bytes));
}

UtilTable TableFrom(const std::string& bytes) {
    TempFolder folder;
    return ReadUtilTable(folder.write("table.tbl", bytes));
}

// The error a reader throws for `bytes`, with the file name left out.
template <class Reader> DatabaseError ErrorOf(Reader read, const std::string& bytes) {
    try {
        read(bytes);
    } catch (const DatabaseError& error) {
        return error;
    }
    ADD_FAILURE() << "no error for: " << bytes.substr(0, 80);
    return DatabaseError("", -1, "");
}

// ---- lamp lists

const LampList TwoLamps{{"First, warm", 420}, {"Second", 650}};

class LampListLayouts : public testing::TestWithParam<const char*> {};

TEST_P(LampListLayouts, GiveTheSameLamps) {
    EXPECT_EQ(LampsFrom(GetParam()), TwoLamps);
}

// Every layout gives the same two lamps: fields may sit one or several to a line with any line
// break, spaces around plain names and numbers are trimmed, 6.5e2 reads as 650, and anything after
// the counted lamps, even a third lamp and an unclosed quote, is never read.
INSTANTIATE_TEST_SUITE_P(Layouts, LampListLayouts,
                         testing::Values("2,\"First, warm\",420,\"Second\",650",
                                         "2\r\n\"First, warm\",420,\"Second\",650\r\n",
                                         "2\r\n\"First, warm\"\r\n420\r\n\"Second\"\r\n650\r\n",
                                         "2\n\"First, warm\",420\nSecond,650\n",
                                         "2\r\"First, warm\",420\r\nSecond , 6.5e2\r",
                                         "2\r\n\"First, warm\",420\r\nSecond,650\r\nThird,900\r\n"
                                         "rubbish \""));

// "036" reads as a number field, yet the name keeps the text as written, not 36.
TEST(ReadLampList, NumberNamesKeepTheirText) {
    EXPECT_EQ(LampsFrom("1\r\n036,1.50e3\r\n"), (LampList{{"036", 1500}}));
}

// An empty flux field reads as 0.
TEST(ReadLampList, EmptyFluxIsZero) {
    EXPECT_EQ(LampsFrom("1\r\nL,\r\n"), (LampList{{"L", 0}}));
}

TEST(ReadLampList, DecodesWindows1251) {
    EXPECT_EQ(LampsFrom("1\r\n\"\xCB\xCB 18 \xC2\xF2\",1050\r\n"), (LampList{{"ЛЛ 18 Вт", 1050}}));
}

struct BrokenFile {
    const char* name;
    std::string bytes;
    int field;
    const char* reason;
};

class BrokenLampLists : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenLampLists, ThrowAtTheField) {
    const BrokenFile& c = GetParam();
    const DatabaseError error = ErrorOf(LampsFrom, c.bytes);
    EXPECT_EQ(error.field(), c.field) << error.what();
    EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.what();
}

// Field 1 is the count, and lamp i has its name at field 2i and its flux at 2i + 1, so lamp 2's
// flux is field 5. An empty count reads as zero lamps. A count of 1e15 passes as a whole number,
// and the short file then ends at lamp 2's name, field 4.
INSTANTIATE_TEST_SUITE_P(
    Failures, BrokenLampLists,
    testing::Values(
        BrokenFile{"empty", "", 1, "the number of lamps: the file ends"},
        BrokenFile{"noLamps", "0\r\n", 1, "at least one lamp"},
        BrokenFile{"emptyCount", ",L,100\r\n", 1, "at least one lamp"},
        BrokenFile{"countText", "two\r\nL,1\r\n", 1, "\"two\" is not a whole number"},
        BrokenFile{"countNegative", "-2\r\nL,1\r\n", 1, "not a whole number"},
        BrokenFile{"countNotWhole", "1.5\r\nL,1\r\n", 1, "not a whole number"},
        BrokenFile{"fluxText", "2\r\nL,1\r\nM,bright\r\n", 5,
                   "LampFlux of lamp 2: \"bright\" is not a number"},
        BrokenFile{"fluxWithDecimalComma", "1\r\nL,\"1050,5\"\r\n", 3, "is not a number"},
        BrokenFile{"fluxNegative", "1\r\nL,-100\r\n", 3,
                   "LampFlux of lamp 1: \"-100\" is negative"},
        BrokenFile{"endsEarly", "2\r\nL,1\r\nM\r\n", 5, "LampFlux of lamp 2: the file ends"},
        BrokenFile{"hugeCountShortFile", "1e15\r\nL,1\r\n", 4, "LampName of lamp 2: the file ends"},
        BrokenFile{"nul", "1\r\nL\0,1\r\n"s, 2, "NUL byte"},
        BrokenFile{"unclosedQuote", "1\r\n\"L,1\r\n", 2, "closing double quote"}),
    [](const auto& info) { return std::string(info.param.name); });

std::string ManyLamps(std::size_t count) {
    std::string text = std::to_string(count) + "\r\n";
    for (std::size_t i = 0; i < count; ++i) {
        text += "L,100\r\n";
    }
    return text;
}

TEST(ReadLampList, HoldsUpToTheLimitOfLamps) {
    EXPECT_EQ(LampsFrom(ManyLamps(MaxLampsPerType)).size(), MaxLampsPerType);
}

// The limit is met on reaching the name of lamp 1001, field 1 + 2 × 1000 + 1 = 2002, not on
// reading the count.
TEST(ReadLampList, MoreLampsThanTheLimitAreAnError) {
    const DatabaseError error = ErrorOf(LampsFrom, ManyLamps(MaxLampsPerType + 1));
    EXPECT_EQ(error.field(), static_cast<int>(1 + 2 * MaxLampsPerType + 1));
    EXPECT_NE(error.reason().find("more than 1000 lamps"), std::string::npos) << error.what();
}

// The file names two lamps but holds one, so the read throws before the assignment and the old
// list stays.
TEST(ReadLampList, FailureLeavesTheCallersListAlone) {
    LampList lamps = TwoLamps;
    EXPECT_THROW(lamps = LampsFrom("2\r\nNew,1\r\n"), DatabaseError);
    EXPECT_EQ(lamps, TwoLamps);
}

// ---- utilization tables

// s for field k (counted from 0): 250 + 10 k, so that field k stands for the factor k / 100.
std::string NumberedTable(const char* separatorInRow, const char* lineBreak) {
    // Columns are parted by separatorInRow and rows by lineBreak; row 2, column 3 is field 17,
    // stored as 420 and read as 0.17.
    std::string text;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 7; ++column) {
            text += std::to_string(TableOffset + 10 * (7 * row + column));
            text += column < 6 ? separatorInRow : lineBreak;
        }
    }
    return text;
}

// Column 7 must equal RowRoomIndex for each row, whatever the file holds.
void ExpectNumberedTable(const UtilTable& table) {
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 7; ++column) {
            EXPECT_DOUBLE_EQ(table.at(column, row), (7 * row + column) / 100.0)
                << "column " << column << ", row " << row;
        }
        EXPECT_EQ(table.at(7, row), RowRoomIndex[row]);
    }
}

class TableLayouts : public testing::TestWithParam<std::string> {};

TEST_P(TableLayouts, GiveTheSameTable) {
    ExpectNumberedTable(TableFrom(GetParam()));
}

// The last layout adds junk after the 70 numbers; it is never read.
INSTANTIATE_TEST_SUITE_P(Layouts, TableLayouts,
                         testing::Values(NumberedTable(",", "\r\n"), NumberedTable(",", "\n"),
                                         NumberedTable(",", "\r"), NumberedTable(",", ","),
                                         NumberedTable("\r\n", "\r\n"),
                                         NumberedTable(" , ", "  \r\n"),
                                         NumberedTable(",", "\r\n") + "9999,abc,\"x\"\r\n"));

// Numbers fill the table row by row, seven to a row, so index 7 is column 0, row 1 and index 69 is
// column 6, row 9; every other field holds TableOffset and decodes to 0.
TEST(ReadUtilTable, EighthNumberIsColumn0Row1AndSeventiethColumn6Row9) {
    std::vector<std::string> fields(70, std::to_string(TableOffset));
    fields[7] = "750";   // (750 - 250) / 1000
    fields[69] = "1100"; // (1100 - 250) / 1000
    std::string text;
    for (const std::string& field : fields) {
        text += field + "\r\n";
    }
    const UtilTable table = TableFrom(text);
    EXPECT_DOUBLE_EQ(table.at(0, 1), 0.5);
    EXPECT_DOUBLE_EQ(table.at(6, 9), 0.85);
    EXPECT_EQ(table.at(0, 0), 0.0);
    EXPECT_EQ(table.at(6, 8), 0.0);
}

// 500 decodes to (500 − 250) / 1000 = 0.25.
TEST(ReadUtilTable, OffsetDecodesToZeroAndOffsetPlusScaleToOne) {
    std::string text = std::to_string(TableOffset) + "," + std::to_string(TableOffset + TableScale);
    for (int i = 2; i < 70; ++i) {
        text += ",500";
    }
    const UtilTable table = TableFrom(text);
    EXPECT_EQ(table.at(0, 0), 0.0);
    EXPECT_EQ(table.at(1, 0), 1.0);
    EXPECT_EQ(table.at(2, 0), 0.25);
}

TEST(ReadUtilTable, Column7HoldsTheRoomIndexWhateverTheFileHolds) {
    // Eight numbers a row, as if the file held column 7: the eighth is read as the next factor.
    std::string text;
    for (int i = 0; i < 80; ++i) {
        text += "3000,";
    }
    const UtilTable table = TableFrom(text);
    // Only the first 70 of the 80 numbers are read; column 7 comes from RowRoomIndex, here 0.6 for
    // row 0, 1.25 for row 3 and 5.0 for row 9.
    EXPECT_EQ(table.at(7, 3), 1.25);
    EXPECT_EQ(table.at(7, 0), 0.6);
    EXPECT_EQ(table.at(7, 9), 5.0);
}

// The fixture holds 300 + 50 × row + 10 × column in each cell.
TEST(ReadUtilTable, ReadsTheFixture) {
    const UtilTable table = ReadUtilTable(TestData / "cp1251" / "Dbase" / "lpo.tbl");
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 7; ++column) {
            const int stored = 300 + 50 * row + 10 * column;
            EXPECT_DOUBLE_EQ(table.at(column, row), double(stored - TableOffset) / TableScale);
        }
    }
}

class BrokenTables : public testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenTables, ThrowAtTheField) {
    const BrokenFile& c = GetParam();
    const DatabaseError error = ErrorOf(TableFrom, c.bytes);
    EXPECT_EQ(error.field(), c.field) << error.what();
    EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.what();
}

// Seven fields a line, and the last always ends with CRLF, so more text can follow.
std::string Fields(int count, const std::string& field = "500") {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += field + (i % 7 == 6 || i == count - 1 ? "\r\n" : ",");
    }
    return text;
}

// Field f sits at column (f − 1) mod 7, row (f − 1) / 7: "x1" as field 35 is column 6, row 4, and
// 249 as field 9 is column 1, row 1, one below the offset. An empty field reads as 0, which also
// falls below the offset. A quoted number is text, and 1e999 is past the double range, so it is no
// number.
INSTANTIATE_TEST_SUITE_P(
    Failures, BrokenTables,
    testing::Values(
        BrokenFile{"empty", "", 1, "column 0, row 0: the file ends"},
        BrokenFile{"sixtyNineNumbers", Fields(69), 70, "column 6, row 9: the file ends"},
        BrokenFile{"textValue", Fields(34) + "x1\r\n" + Fields(35), 35,
                   "column 6, row 4: \"x1\" is not a number"},
        BrokenFile{"quotedValue", "\"500\"," + Fields(69), 1, "\"500\" is not a number"},
        BrokenFile{"decimalComma", "\"0,5\"," + Fields(69), 1, "is not a number"},
        BrokenFile{"belowOffset", Fields(8) + "249," + Fields(61), 9,
                   "column 1, row 1: \"249\" stands for a negative factor"},
        BrokenFile{"emptyValueIsZeroAndNegative", Fields(3) + ",," + Fields(65), 4,
                   "negative factor"},
        BrokenFile{"tooLargeForADouble", "1e999," + Fields(69), 1, "is not a number"},
        BrokenFile{"nul",
                   Fields(10) +
                       "5\0"
                       "00,"s +
                       Fields(59),
                   11, "NUL byte"},
        BrokenFile{"jpegBytes", "\xFF\xD8\xFF\xE0\0\x10JFIF\0"s, 1, "NUL byte"}),
    [](const auto& info) { return std::string(info.param.name); });

// 69 fields of 999 fall one short, so the read throws and the table from the earlier read stays
// unchanged.
TEST(ReadUtilTable, FailureLeavesTheCallersTableAlone) {
    UtilTable table = TableFrom(NumberedTable(",", "\r\n"));
    EXPECT_THROW(table = TableFrom(Fields(69, "999")), DatabaseError);
    ExpectNumberedTable(table);
}

// The lambda ignores its bytes and reads a file that does not exist; the error names field 0 and
// the missing path.
TEST(ReadUtilTable, MissingFileIsAnErrorAtFieldZero) {
    TempFolder folder;
    const DatabaseError error =
        ErrorOf([&](const std::string&) { ReadUtilTable(folder.path() / "none.tbl"); }, "");
    EXPECT_EQ(error.field(), 0);
    EXPECT_EQ(error.file(), text::PathText(folder.path() / "none.tbl"));
}

} // namespace
} // namespace zorvel
