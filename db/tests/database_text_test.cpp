/*
 * Tests the writers that turn lamp lists, utilization tables and catalogue rows into file text,
 * checking the exact bytes each produces and the DatabaseError thrown for values a file cannot
 * hold. Factors are stored as offset-and-scaled whole numbers, text goes out quoted in
 * windows-1251 or UTF-8, and lines end with CRLF. Two tests write the text into a temporary folder
 * and read it back with ReadUtilTable and LoadCatalogue, so the writers are checked against the
 * readers.
 */
#include "db/files/catalogue.h"
#include "db/files/database_error.h"
#include "db/files/database_text.h"
#include "db/files/luminaire_files.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvel {
namespace {

using test::TempFolder;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

// The cases show the rule: stored = TableOffset + factor × TableScale, rounded to the nearest
// whole number, with 250 and 1000 as 1.12 → 250 + 1120 = 1370 shows; 0.7466 gives 746.6 and rounds
// up to 747, while 0.6004 and 0.5996 both land on 600.
TEST(EncodeFactor, OffsetAndScale) {
    const struct {
        double factor;
        int stored;
    } cases[] = {
        {0, TableOffset},
        {1, TableOffset + TableScale},
        {0.5, TableOffset + TableScale / 2},
        {0.6004, TableOffset + 600},
        {0.5996, TableOffset + 600},
        {0.7466, TableOffset + 747},
        {1.12, 1370}, // above 1 is carried, not clipped
        {2.5, 2750},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeFactor(c.factor), c.stored) << c.factor;
    }
}

// Negative, infinite and NaN factors throw, and so does a factor as large as 1e12.
TEST(EncodeFactor, RefusesWhatIsNoFactor) {
    for (const double factor : {-0.001, -1.0, Infinity, -Infinity, NotANumber, 1e12}) {
        EXPECT_THROW(EncodeFactor(factor), DatabaseError) << factor;
    }
}

// Each value comes out as the shortest text that reads back to the same double, so 1350 has no
// point and 1e20 keeps its exponent; infinity and NaN have no such text and throw.
TEST(NumberText, ShortestTextThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1.15, "1.15"}, {1350, "1350"}, {3350.5, "3350.5"}, {0, "0"}, {1e20, "1e+20"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text);
    }
    EXPECT_THROW(NumberText(Infinity), DatabaseError);
    EXPECT_THROW(NumberText(NotANumber), DatabaseError);
}

// The input is UTF-8: for Windows1251 it is re-encoded, for Utf8 its bytes are kept, and either
// way it is wrapped in double quotes, so an empty text gives two quotes.
TEST(QuotedText, EncodesInTheFilesCoding) {
    EXPECT_EQ(QuotedText("Свет, 2x36", TextCoding::Windows1251), "\"\xD1\xE2\xE5\xF2, 2x36\"");
    EXPECT_EQ(QuotedText("Свет, 2x36", TextCoding::Utf8), "\"Свет, 2x36\"");
    EXPECT_EQ(QuotedText("", TextCoding::Windows1251), "\"\"");
    // UTF-8 carries what windows-1251 cannot.
    EXPECT_EQ(QuotedText("Leuchte é", TextCoding::Utf8), "\"Leuchte é\"");
}

// A field cannot carry a double quote, any control character including tab, NUL and C1 controls, a
// character outside the chosen coding, input that is not valid UTF-8, or more than 65536 bytes;
// the last check shows that 65536 itself is accepted.
TEST(QuotedText, RefusesWhatAFieldCannotCarry) {
    const struct {
        std::string text;
        TextCoding coding;
    } cases[] = {
        {"Лампа \"А\"", TextCoding::Windows1251}, // a quote ends the field
        {"Лампа \"А\"", TextCoding::Utf8},
        {"a\r\nb", TextCoding::Windows1251}, // control characters
        {"a\tb", TextCoding::Utf8},
        {std::string("a\0b", 3), TextCoding::Utf8},
        {"a\xC2\x85"
         "b",
         TextCoding::Utf8},                     // NEL, a C1 control
        {"Leuchte é", TextCoding::Windows1251}, // not in windows-1251
        {"\xFF", TextCoding::Utf8},             // not UTF-8
        {"\xD0", TextCoding::Windows1251},
        {std::string(65537, 'x'), TextCoding::Utf8}, // longer than a field
    };
    for (const auto& c : cases) {
        EXPECT_THROW(QuotedText(c.text, c.coding), DatabaseError) << c.text.substr(0, 20);
    }
    EXPECT_NO_THROW(QuotedText(std::string(65536, 'x'), TextCoding::Utf8));
}

// The count comes first on its own line, then one line per lamp with the quoted windows-1251 name
// and the flux written as NumberText writes it.
TEST(LampListFileText, CountThenNameAndFlux) {
    EXPECT_EQ(LampListFileText({{"ЛБ 36", 3050}, {"T8 36/840", 3350.5}}),
              "2\r\n"
              "\"\xCB\xC1 36\",3050\r\n"
              "\"T8 36/840\",3350.5\r\n");
}

// An empty list, a negative or non-finite flux, a name a field cannot carry and one lamp past
// MaxLampsPerType each throw; exactly MaxLampsPerType lamps pass.
TEST(LampListFileText, RefusesBadLampLists) {
    const std::vector<std::vector<Lamp>> cases = {
        {},
        {{"a", -1}},
        {{"a", Infinity}},
        {{"a", NotANumber}},
        {{"Лампа \"А\"", 100}},
        {{"ok", 1}, {"Leuchte é", 100}},
        std::vector<Lamp>(MaxLampsPerType + 1, Lamp{"a", 1}),
    };
    for (const auto& lamps : cases) {
        EXPECT_THROW(LampListFileText(lamps), DatabaseError) << lamps.size();
    }
    EXPECT_NO_THROW(LampListFileText(std::vector<Lamp>(MaxLampsPerType, Lamp{"a", 1})));
}

// Cell (r, c) holds r/10 + c/100, which encodes to TableOffset + 100 r + 10 c; row 3, column 4
// gives 0.34 and 590.
FactorRows PatternFactors() {
    FactorRows factors{};
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            factors[row][column] = row * 0.1 + column * 0.01;
        }
    }
    return factors;
}

TEST(TableFileText, TenLinesOfSevenEncodedFactors) {
    std::string expected;
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            expected += (column ? "," : "") + std::to_string(TableOffset + row * 100 + column * 10);
        }
        expected += "\r\n";
    }
    EXPECT_EQ(TableFileText(PatternFactors()), expected);
    FactorRows broken = PatternFactors();
    broken[9][6] = -0.2;
    EXPECT_THROW(TableFileText(broken), DatabaseError);
}

// ReadUtilTable takes column before row, and each factor must come back within half a step of
// 1/TableScale; 0.4735 × 1000 sits near 473.5, so either rounding passes, while 1.12 becomes 1370
// and decodes to exactly 1.12.
TEST(TableFileText, ReadsBackThroughTheProgramsReader) {
    FactorRows factors = PatternFactors();
    factors[0][0] = 1.12; // above 1
    factors[3][4] = 0.4735;
    TempFolder folder;
    const UtilTable table = ReadUtilTable(folder.write("t.tbl", TableFileText(factors)));
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            EXPECT_NEAR(table.at(column, row), factors[row][column], 0.5 / TableScale + 1e-12);
        }
    }
    EXPECT_DOUBLE_EQ(table.at(0, 0), 1.12);
}

// The display name is re-encoded into windows-1251 and quoted along with the three file names, and
// the ratio follows unquoted; an empty catalogue is only its zero count line.
TEST(CatalogueFileText, QuotedWindows1251WithCrlf) {
    const LuminaireCatalogue rows = {{"Свет, 2x36", "SVET.TBL", "SVET.LMP", "SVET.JPG", 1.15},
                                     {"Б", "B.TBL", "B.LMP", "B.JPG", 1.1}};
    EXPECT_EQ(CatalogueFileText(rows),
              "2\r\n"
              "\"\xD1\xE2\xE5\xF2, 2x36\",\"SVET.TBL\",\"SVET.LMP\",\"SVET.JPG\",1.15\r\n"
              "\"\xC1\",\"B.TBL\",\"B.LMP\",\"B.JPG\",1.1\r\n");
    EXPECT_EQ(CatalogueFileText({}), "0\r\n");

    TempFolder folder;
    folder.write(CatalogueFileName, CatalogueFileText(rows));
    EXPECT_EQ(LoadCatalogue(folder.path()), rows);
}

// With Utf8 coding a row becomes one line with no line break. Each bad row changes one field of
// the good one: a path leaving the folder, an empty file name, a drive prefix, a negative or NaN
// ratio, a quote in the name and a backslash.
TEST(CatalogueRowText, RefusesUnsafeNamesAndRatios) {
    const CatalogueRow good{"Свет", "A.TBL", "A.LMP", "A.JPG", 1.15};
    EXPECT_EQ(CatalogueRowText(good, TextCoding::Utf8),
              "\"Свет\",\"A.TBL\",\"A.LMP\",\"A.JPG\",1.15");
    std::vector<CatalogueRow> bad(7, good);
    bad[0].TableFile = "../A.TBL";
    bad[1].LampFile = "";
    bad[2].PictureFile = "C:A.JPG";
    bad[3].AvgToMinRatio = -1;
    bad[4].AvgToMinRatio = NotANumber;
    bad[5].DisplayName = "Свет \"Люкс\"";
    bad[6].TableFile = "a\\b";
    for (const CatalogueRow& row : bad) {
        EXPECT_THROW(CatalogueRowText(row, TextCoding::Windows1251), DatabaseError)
            << row.DisplayName << " " << row.TableFile;
    }
}

} // namespace
} // namespace zorvel
