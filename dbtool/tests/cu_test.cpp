// zorvel-db cu: the zonal-cavity table of a photometric file, as text and as CSV.

#include "dbtool/arguments.h"
#include "dbtool/commands.h"
#include "dbtool/table_text.h"
#include "dbtool/tests/text_lines.h"
#include "photometry/cu_table.h"
#include "photometry/formats/photometric_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace zorvel::dbtool;
using zorvel::test::Rows;

namespace {

const std::filesystem::path FixtureLdt =
    std::filesystem::path(ZORVEL_SOURCE_DIR) / "dbtool/tests/testdata/downlight.ldt";

std::string RunCuOn(double floor, bool csv) {
    Arguments arguments;
    arguments.command = &CuCommand;
    arguments.photometricFile = FixtureLdt;
    arguments.floorReflectance = floor;
    arguments.csv = csv;
    const zorvel::Environment environment;
    std::ostringstream out;
    EXPECT_EQ(CuCommand.run(CommandContext{arguments, environment, out}), 0);
    return out.str();
}

TEST(Cu, CsvHeaderRatiosAndWholePercent) {
    for (const double floor : {0.0, 0.2, 0.9}) {
        const auto rows = Rows(RunCuOn(floor, true), ',');
        ASSERT_EQ(rows.size(), 12u);
        EXPECT_EQ(rows[0], (std::vector<std::string>{"RCR", "80/70", "80/50", "80/30", "80/10",
                                                     "70/70", "70/50", "70/30", "70/10", "50/50",
                                                     "50/30", "50/10", "30/50", "30/30", "30/10",
                                                     "10/50", "10/30", "10/10", "0/0"}));
        const zorvel::photometry::CuTable expected = zorvel::photometry::ComputeCuTable(
            zorvel::photometry::SummariseDistribution(
                zorvel::photometry::ReadPhotometricFile(FixtureLdt)),
            floor);
        for (std::size_t ratio = 0; ratio <= 10; ++ratio) {
            const auto& cells = rows[ratio + 1];
            ASSERT_EQ(cells.size(), 19u) << "RCR " << ratio;
            EXPECT_EQ(cells[0], std::to_string(ratio));
            for (std::size_t column = 0; column < 18; ++column) {
                EXPECT_EQ(cells[column + 1], std::to_string(WholePercent(expected[ratio][column])))
                    << "RCR " << ratio << " column " << rows[0][column + 1];
                EXPECT_GE(std::stoi(cells[column + 1]), 0);
            }
        }
    }
}

TEST(Cu, FloorReflectanceChangesTheTable) {
    const std::string low = RunCuOn(0.0, true);
    const std::string high = RunCuOn(0.3, true);
    EXPECT_NE(low, high);
    // A brighter floor returns more light: at RCR 1, 80/70, the coefficient rises.
    EXPECT_GT(std::stoi(Rows(high, ',')[2][1]), std::stoi(Rows(low, ',')[2][1]));
}

TEST(Cu, TextNamesTheFloorReflectance) {
    const std::string text = RunCuOn(0.1, false);
    EXPECT_NE(text.find("effective floor cavity reflectance 10 %"), std::string::npos) << text;
    EXPECT_NE(text.find("room cavity ratio"), std::string::npos);
}

TEST(Cu, UnreadableFileNamesTheFile) {
    Arguments arguments;
    arguments.command = &CuCommand;
    arguments.photometricFile = "no-such-file.ldt";
    const zorvel::Environment environment;
    std::ostringstream out;
    try {
        CuCommand.run(CommandContext{arguments, environment, out});
        FAIL() << "a missing file was read";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("no-such-file.ldt"), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(out.str().empty());
}

} // namespace
