// zorvel-db ugr: the command line, and the UGR table of a photometric file as text and as CSV.

#include "dbtool/arguments.h"
#include "dbtool/commands.h"
#include "dbtool/tests/text_lines.h"
#include "dbtool/ugr_text.h"
#include "photometry/ugr_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace zorvel::dbtool;
using zorvel::test::Rows;

namespace {

const std::filesystem::path GlareData =
    std::filesystem::path(ZORVEL_SOURCE_DIR) / "photometry/tests/testdata/glare";

TEST(Ugr, CommandLine) {
    struct Good {
        std::vector<std::string> words;
        double spacing;
        bool csv;
    };
    const Good goods[] = {
        {{"ugr", "a.ldt"}, 0.25, false},
        {{"ugr", "a.ldt", "--spacing", "1", "--csv"}, 1.0, true},
        {{"ugr", "--spacing=0.25", "a.ies"}, 0.25, false},
    };
    for (const Good& good : goods) {
        const Arguments parsed = ParseArguments(good.words);
        EXPECT_EQ(parsed.command, &UgrCommand);
        EXPECT_EQ(parsed.photometricFile.generic_string(),
                  good.words[1] == "--spacing=0.25" ? "a.ies" : good.words[1]);
        EXPECT_DOUBLE_EQ(parsed.ugrSpacing, good.spacing);
        EXPECT_EQ(parsed.csv, good.csv);
    }
    struct Bad {
        std::vector<std::string> words;
        std::string messagePart;
    };
    const Bad bads[] = {
        {{"ugr"}, "needs a photometric file"},
        {{"ugr", "a.ldt", "db"}, "too many arguments"},
        {{"ugr", "a.ldt", "--spacing", "0.5"}, "\"0.5\" is neither 0.25 nor 1"},
        {{"ugr", "a.ldt", "--spacing"}, "--spacing needs a value"},
        {{"ugr", "a.ldt", "--floor", "0.2"}, "unknown option \"--floor\""},
    };
    for (const Bad& bad : bads) {
        try {
            ParseArguments(bad.words);
            ADD_FAILURE() << bad.messagePart << ": parsed";
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(bad.messagePart), std::string::npos)
                << error.what();
        }
    }
}

std::string RunUgrOn(const std::string& file, double spacing, bool csv) {
    Arguments arguments;
    arguments.command = &UgrCommand;
    arguments.photometricFile = GlareData / file;
    arguments.ugrSpacing = spacing;
    arguments.csv = csv;
    const zorvel::Environment environment;
    std::ostringstream out;
    EXPECT_EQ(UgrCommand.run(CommandContext{arguments, environment, out}), 0);
    return out.str();
}

// The CSV of CIE 190's example luminaire: its header, the rooms in order, and values that
// agree with the table CIE 190 publishes.
TEST(Ugr, CsvHeaderRoomsAndPublishedValues) {
    const auto rows = Rows(RunUgrOn("sample_11.ldt", 1, true), ',');
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0],
              (std::vector<std::string>{
                  "X", "Y", "crosswise 70/50/20", "crosswise 70/30/20", "crosswise 50/50/20",
                  "crosswise 50/30/20", "crosswise 30/30/20", "endwise 70/50/20",
                  "endwise 70/30/20", "endwise 50/50/20", "endwise 50/30/20", "endwise 30/30/20"}));
    std::ifstream publishedFile(GlareData / "ugr_sample_11_cie190.csv");
    std::stringstream published;
    published << publishedFile.rdbuf();
    const auto expected = Rows(published.str(), ',');
    for (std::size_t room = 0; room < 19; ++room) {
        const auto& cells = rows[room + 1];
        ASSERT_EQ(cells.size(), 12u);
        EXPECT_EQ(cells[0], std::to_string(zorvel::photometry::UgrRoomSizes[room].x));
        EXPECT_EQ(cells[1], std::to_string(zorvel::photometry::UgrRoomSizes[room].y));
        for (std::size_t column = 0; column < 10; ++column) {
            const std::string& value = cells[column + 2];
            ASSERT_EQ(value.size() - value.find('.'), 2u) << value; // one decimal
            EXPECT_NEAR(std::strtod(value.c_str(), nullptr),
                        std::strtod(expected[room][column].c_str(), nullptr), 0.3)
                << "room " << room << " column " << column;
        }
    }
}

// The text: the title, the reflectance headings over both halves, then each room's size and
// the same ten values as the CSV.
TEST(Ugr, TextInTheCatalogueLayout) {
    const std::string text = RunUgrOn("sample_01.ldt", 0.25, false);
    const auto lines = Rows(text, ' ');
    ASSERT_EQ(lines.size(), 1u + 3u + 1u + 19u);
    EXPECT_EQ(text.substr(0, text.find('\n')), "UGR, spacing 0.25H, for 12334 lm");
    const std::vector<std::string> ceiling{"ceiling", "%",  "70", "70", "50", "50",
                                           "30",      "70", "70", "50", "50", "30"};
    EXPECT_EQ(lines[1], ceiling);
    EXPECT_EQ(lines[2][0], "walls");
    EXPECT_EQ(lines[3][0], "floor");
    EXPECT_NE(text.find("crosswise"), std::string::npos);
    EXPECT_NE(text.find("endwise"), std::string::npos);
    const auto csv = Rows(RunUgrOn("sample_01.ldt", 0.25, true), ',');
    for (std::size_t room = 0; room < 19; ++room) {
        const auto& cells = lines[room + 5];
        ASSERT_EQ(cells.size(), 12u) << room;
        EXPECT_EQ(cells[0], csv[room + 1][0] + "H");
        EXPECT_EQ(cells[1], csv[room + 1][1] + "H");
        for (std::size_t column = 2; column < 12; ++column) {
            EXPECT_EQ(cells[column], csv[room + 1][column]);
        }
    }
}

// A file without luminous dimensions cannot be rated: the message names it.
TEST(Ugr, FileWithoutLuminousAreaIsRefused) {
    std::ifstream in(GlareData / "sample_11.ldt", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    std::size_t start = 0;
    for (int line = 1; line < 16; ++line) { // line 16: length of the luminous area
        start = text.find('\n', start) + 1;
    }
    text.replace(start, text.find('\n', start) - start, "0");
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "zorvel-ugr-no-area.ldt";
    std::ofstream(file, std::ios::binary) << text;

    Arguments arguments;
    arguments.command = &UgrCommand;
    arguments.photometricFile = file;
    const zorvel::Environment environment;
    std::ostringstream out;
    try {
        UgrCommand.run(CommandContext{arguments, environment, out});
        ADD_FAILURE() << "rated without a luminous area";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  file.string() + ": the photometric file gives no luminous area");
    }
    std::filesystem::remove(file);
}

} // namespace
