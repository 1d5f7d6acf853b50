// The printed tables: the factor table of show and import, the CU table and its CSV form.

#include "dbtool/table_text.h"

#include "calc/number_text.h"
#include "dbtool/tests/text_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace zorvel::dbtool;
using zorvel::FormatNumberFixed;

using zorvel::test::Cells;
using zorvel::test::Lines;

namespace {

TEST(FactorTableText, HeadingsAndEveryFactorInItsPlace) {
    zorvel::FactorRows factors{};
    for (std::size_t row = 0; row < 10; ++row) {
        for (std::size_t column = 0; column < 7; ++column) {
            factors[row][column] = 0.1 * static_cast<double>(row) + 0.01 * column + 0.001;
        }
    }
    factors[9][0] = 1.124; // above 1: printed as it is, never clamped
    const auto lines = Lines(FactorTableText(factors));
    ASSERT_EQ(lines.size(), 14u);
    const struct {
        std::size_t line;
        std::vector<std::string> cells;
    } headings[] = {
        {0, {"ceiling", "%", "70", "70", "70", "50", "50", "30", "30"}},
        {1, {"walls", "%", "50", "50", "30", "50", "30", "30", "10"}},
        {2, {"floor", "%", "30", "10", "10", "10", "10", "10", "10"}},
        {3, {"room", "index"}},
    };
    for (const auto& heading : headings) {
        EXPECT_EQ(Cells(lines[heading.line], ' '), heading.cells) << lines[heading.line];
    }
    const char* roomIndices[] = {"0.6", "0.8", "1", "1.25", "1.5", "2", "2.5", "3", "4", "5"};
    for (std::size_t row = 0; row < 10; ++row) {
        const auto cells = Cells(lines[4 + row], ' ');
        ASSERT_EQ(cells.size(), 8u) << lines[4 + row];
        EXPECT_EQ(cells[0], roomIndices[row]);
        for (std::size_t column = 0; column < 7; ++column) {
            EXPECT_EQ(cells[1 + column], FormatNumberFixed(factors[row][column], 2, "."))
                << "row " << row << " column " << column;
        }
    }
    EXPECT_EQ(Cells(lines[13], ' ')[1], "1.12");
    // The columns line up: every factor line as long as the headings.
    for (std::size_t line = 4; line < lines.size(); ++line) {
        EXPECT_EQ(lines[line].size(), lines[0].size()) << lines[line];
    }
}

// A factor as import computed it and the same factor as show reads it back from the table file
// (stored number s stands for (s - 250) / 1000) print alike. The two cells where they differed:
// room index 0.8 at 70/50/10 and 2.5 at 50/30/10.
TEST(StoredFactorText, ComputedAndReadBackPrintAlike) {
    const struct {
        double computed;
        int stored;
        const char* text;
    } cases[] = {
        {0.7949, 1045, "0.80"}, {0.9551, 1205, "0.96"}, {0.955, 1205, "0.96"},
        {0.7944, 1044, "0.79"}, {0.8, 1050, "0.80"},    {0, 250, "0.00"},
        {1.124, 1374, "1.12"},  {1.125, 1375, "1.13"},  {0.0049, 255, "0.01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredFactorText(c.computed), c.text) << c.computed;
        EXPECT_EQ(StoredFactorText((c.stored - 250) / 1000.0), c.text) << c.stored;
    }
    zorvel::FactorRows computed{};
    zorvel::FactorRows readBack{};
    computed[1][1] = 0.7949; // room index 0.8, 70/50/10
    readBack[1][1] = (1045 - 250) / 1000.0;
    computed[6][4] = 0.9551; // room index 2.5, 50/30/10
    readBack[6][4] = (1205 - 250) / 1000.0;
    EXPECT_EQ(FactorTableText(computed), FactorTableText(readBack));
    EXPECT_EQ(Cells(Lines(FactorTableText(readBack))[5], ' ')[2], "0.80");
    EXPECT_EQ(Cells(Lines(FactorTableText(readBack))[10], ' ')[5], "0.96");
}

TEST(WholePercent, RoundsHalfAwayFromZero) {
    const struct {
        double fraction;
        long percent;
    } cases[] = {{0, 0},      {0.004, 0},   {0.006, 1},  {0.5, 50},
                 {0.815, 82}, {0.8149, 81}, {1.12, 112}, {0.125, 13}};
    for (const auto& c : cases) {
        EXPECT_EQ(WholePercent(c.fraction), c.percent) << c.fraction;
    }
}

CuTableView SmallCuTable() {
    CuTableView table;
    table.columns = {{80, 70}, {50, 30}, {0, 0}};
    table.rows = {{1.19, 0.994, 0.5}, {0.871, 0.626, 0.004}, {0.5, 0.305, 0.0}};
    table.floorReflectance = 0.1;
    return table;
}

TEST(CuTableCsv, HeaderThenOneLinePerRatio) {
    EXPECT_EQ(CuTableCsv(SmallCuTable()), "RCR,80/70,50/30,0/0\n"
                                          "0,119,99,50\n"
                                          "1,87,63,0\n"
                                          "2,50,31,0\n");
}

TEST(CuTableText, HeadingsRatiosAndPercentages) {
    const auto lines = Lines(CuTableText(SmallCuTable()));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_NE(lines[0].find("effective floor cavity reflectance 10 %"), std::string::npos);
    EXPECT_EQ(Cells(lines[1], ' '), (std::vector<std::string>{"ceiling", "%", "80", "50", "0"}));
    EXPECT_EQ(Cells(lines[2], ' '), (std::vector<std::string>{"walls", "%", "70", "30", "0"}));
    EXPECT_EQ(Cells(lines[4], ' '), (std::vector<std::string>{"0", "119", "99", "50"}));
    EXPECT_EQ(Cells(lines[5], ' '), (std::vector<std::string>{"1", "87", "63", "0"}));
    EXPECT_EQ(Cells(lines[6], ' '), (std::vector<std::string>{"2", "50", "31", "0"}));
}

} // namespace
