// zorvel-db room: the command line, and an empty room's light against the same room traced
// with its inter-reflections.

#include "dbtool/arguments.h"
#include "dbtool/commands.h"
#include "dbtool/tests/text_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace zorvel::dbtool;
using zorvel::test::Rows;

namespace {

const std::filesystem::path ReferenceData =
    std::filesystem::path(ZORVEL_SOURCE_DIR) / "roomlight/tests/testdata";

TEST(Room, CommandLine) {
    const Arguments parsed =
        ParseArguments({"room", "a.ldt", "--size", "6", "4", "3", "--plane", "0.75", "--reflect",
                        "0.5,0.3,0.1", "--count", "6", "--rows", "2", "--kz", "1.25", "--csv"});
    EXPECT_EQ(parsed.command, &RoomCommand);
    EXPECT_EQ(parsed.photometricFile.generic_string(), "a.ldt");
    EXPECT_DOUBLE_EQ(parsed.room.length, 6);
    EXPECT_DOUBLE_EQ(parsed.room.width, 4);
    EXPECT_DOUBLE_EQ(parsed.room.height, 3);
    EXPECT_DOUBLE_EQ(parsed.room.plane, 0.75);
    EXPECT_DOUBLE_EQ(parsed.room.ceiling, 0.5);
    EXPECT_DOUBLE_EQ(parsed.room.walls, 0.3);
    EXPECT_DOUBLE_EQ(parsed.room.floor, 0.1);
    EXPECT_EQ(parsed.room.count, 6);
    EXPECT_EQ(parsed.room.rows, 2);
    EXPECT_DOUBLE_EQ(parsed.room.safetyFactor, 1.25);
    EXPECT_TRUE(parsed.csv);
    const Arguments joined =
        ParseArguments({"room", "a.ies", "--size=12", "8", "3.2", "--count=1"});
    EXPECT_DOUBLE_EQ(joined.room.height, 3.2);
    EXPECT_DOUBLE_EQ(joined.room.plane, 0.8);
    EXPECT_DOUBLE_EQ(joined.room.safetyFactor, 1.4);

    struct Bad {
        std::vector<std::string> words;
        std::string messagePart;
    };
    const Bad bads[] = {
        {{"room", "a.ldt", "--size", "6", "4"}, "--size needs 3 values"},
        {{"room", "a.ldt", "--size", "6", "x", "3"}, "\"x\""},
        {{"room", "a.ldt", "--reflect", "0.7,0.5"}, "--reflect takes 3 numbers"},
        {{"room", "a.ldt", "--reflect", "0.7,0.5,1"}, "--reflect"},
        {{"room", "a.ldt", "--count", "2.5"}, "not a whole number"},
        {{"room", "a.ldt", "--count", "0"}, "--count"},
        {{"room", "a.ldt", "--kz", "3"}, "--kz"},
        {{"room", "a.ldt", "db"}, "too many arguments"},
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

std::string RunRoom(const std::vector<std::string>& words) {
    Arguments arguments = ParseArguments(words);
    const zorvel::Environment environment;
    std::ostringstream out;
    EXPECT_EQ(RoomCommand.run(CommandContext{arguments, environment, out}), 0);
    return out.str();
}

TEST(Room, RefusesAnIncompleteRoom) {
    const std::string file = (ReferenceData / "3.IES").string();
    for (const auto& words : std::vector<std::vector<std::string>>{
             {"room", file, "--count", "6"},
             {"room", file, "--size", "6", "4", "3"},
             {"room", file, "--size", "6", "4", "3", "--count", "6", "--plane", "3"},
             {"room", file, "--size", "6", "4", "3", "--count", "7", "--rows", "2"},
         }) {
        Arguments arguments = ParseArguments(words);
        const zorvel::Environment environment;
        std::ostringstream out;
        EXPECT_THROW(RoomCommand.run(CommandContext{arguments, environment, out}), UsageError);
    }
}

// The 6 x 4 x 3 m room of the traced references, 3 x 2 luminaires turned with their C0 plane
// along the room, Kz 1: the grid's points are the traced ones.
TEST(Room, CsvAgreesWithTheTracedRoom) {
    const std::string csv =
        RunRoom({"room", (ReferenceData / "3.IES").string(), "--size", "6", "4", "3", "--reflect",
                 "0.7,0.5,0.2", "--count", "6", "--rows", "2", "--kz", "1", "--across", "--csv"});
    const auto rows = Rows(csv, ',');
    const auto traced = Rows(
        [] {
            std::ifstream in(ReferenceData / "radiance/r6x4_ies3_rf752.csv");
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }(),
        ',');
    ASSERT_GE(rows.size(), 41u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"x", "y", "direct", "total"}));
    // The traced file: a header, 40 points, then its summary lines.
    for (std::size_t i = 1; i <= 40; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows[i].size(), 4u);
        EXPECT_NEAR(std::stod(rows[i][0]), std::stod(traced[i][0]), 1e-3);
        EXPECT_NEAR(std::stod(rows[i][1]), std::stod(traced[i][1]), 1e-3);
        const double direct = std::stod(traced[i][2]);
        const double total = std::stod(traced[i][3]);
        EXPECT_NEAR(std::stod(rows[i][2]), direct, direct * 0.01);
        EXPECT_NEAR(std::stod(rows[i][3]), total, total * 0.04);
    }
    const auto surfaces = std::find(
        rows.begin(), rows.end(),
        std::vector<std::string>{"surface", "minimum", "average", "maximum", "uniformity"});
    ASSERT_NE(surfaces, rows.end());
    std::vector<std::string> names;
    for (auto row = surfaces + 1; row != rows.end(); ++row) {
        names.push_back(row->front());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"walls", "worst wall", "ceiling", "cylindrical",
                                               "modelling ratio"}));
}

TEST(Room, TextShowsThePlanAndTheFigures) {
    const std::string text = RunRoom({"room", (ReferenceData / "sample_01.ldt").string(), "--size",
                                      "12", "8", "3.2", "--count", "12", "--type", "1"});
    for (const char* part : {"Plan (x, y in m):", "Working plane", "Walls:", "Worst wall",
                             "Ceiling:", "Cylindrical at 1.2 m:", "Lumen method:"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

} // namespace
