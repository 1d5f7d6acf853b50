#include "photometry/formats/photometric_file.h"
#include "photometry/position_index.h"
#include "photometry/tests/fixtures.h"
#include "photometry/ugr_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvel::photometry {
namespace {

// A published table: 19 lines of 10 comma-separated values, in the rooms' and columns' order.
std::vector<std::vector<double>> PublishedTable(const std::string& fixture) {
    std::vector<std::vector<double>> rows;
    std::istringstream lines(testing::FixtureBytes(fixture));
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<double> row;
        std::istringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ',')) {
            row.push_back(std::strtod(cell.c_str(), nullptr));
        }
        if (!row.empty()) {
            rows.push_back(row);
        }
    }
    return rows;
}

// CIE 190's own table for its example luminaire (S = 1·H), and the table a widely used
// lighting program prints for a linear LED luminaire (S = 0.25·H): every cell within 0.3.
TEST(UgrTable, AgreesWithPublishedTablesInEveryCell) {
    struct Case {
        std::string file;
        double spacing;
        std::string table;
    };
    const Case cases[] = {
        {"glare/sample_11.ldt", 1.0, "glare/ugr_sample_11_cie190.csv"},
        {"glare/sample_01.ldt", 0.25, "glare/ugr_sample_01_relux.csv"},
    };
    for (const Case& c : cases) {
        const PhotometricData data = ReadPhotometricFile(testing::FixturePath(c.file));
        const UgrTable table = ComputeUgrTable(data, SummariseDistribution(data), c.spacing);
        EXPECT_DOUBLE_EQ(table.spacingToHeight, c.spacing);
        EXPECT_DOUBLE_EQ(table.flux, data.lampSets.front().flux) << c.file;
        const auto published = PublishedTable(c.table);
        ASSERT_EQ(published.size(), static_cast<std::size_t>(UgrRoomCount)) << c.table;
        for (std::size_t room = 0; room < published.size(); ++room) {
            ASSERT_EQ(published[room].size(), static_cast<std::size_t>(UgrColumnCount));
            for (std::size_t column = 0; column < published[room].size(); ++column) {
                EXPECT_NEAR(table.values[room][column], published[room][column], 0.3)
                    << c.file << " room " << UgrRoomSizes[room].x << "x" << UgrRoomSizes[room].y
                    << " column " << column;
            }
        }
    }
}

// CIE 117's check value of the position index, and its growth away from the line of sight.
TEST(UgrTable, PositionIndexMatchesCie117) {
    EXPECT_NEAR(PositionIndex(4.0, 0.0, 2.0), 2.86, 0.005); // H/R = 0.5, T/R = 0
    EXPECT_NEAR(PositionIndex(1e6, 0.0, 1e-3), 1.0, 1e-6);  // on the line of sight
    EXPECT_GT(PositionIndex(4.0, 2.0, 2.0), PositionIndex(4.0, 0.0, 2.0));
    EXPECT_DOUBLE_EQ(PositionIndex(4.0, -2.0, 2.0), PositionIndex(4.0, 2.0, 2.0));
}

// Twice the flux in the same distribution is 8·log10(2) more glare in every cell.
TEST(UgrTable, FollowsTheLuminaireFlux) {
    const PhotometricData data = ReadPhotometricFile(testing::FixturePath("glare/sample_02.ldt"));
    PhotometricData doubled = data;
    doubled.lampSets.front().flux *= 2;
    for (auto& plane : doubled.intensity) {
        for (double& value : plane) {
            value *= 2;
        }
    }
    const UgrTable base = ComputeUgrTable(data, SummariseDistribution(data), 0.25);
    const UgrTable twice = ComputeUgrTable(doubled, SummariseDistribution(doubled), 0.25);
    for (std::size_t room = 0; room < base.values.size(); ++room) {
        for (std::size_t column = 0; column < base.values[room].size(); ++column) {
            EXPECT_NEAR(twice.values[room][column] - base.values[room][column], 2.408, 0.001);
        }
    }
}

TEST(UgrTable, RefusesWhatItCannotRate) {
    const PhotometricData data = ReadPhotometricFile(testing::FixturePath("glare/sample_11.ldt"));
    for (const double spacing : {0.0, -1.0, 0.3, 1.5, 0.01}) {
        EXPECT_THROW(ComputeUgrTable(data, SummariseDistribution(data), spacing),
                     std::invalid_argument)
            << spacing;
    }
    EXPECT_NO_THROW(ComputeUgrTable(data, SummariseDistribution(data), 0.5));
    PhotometricData noArea = data;
    noArea.luminousArea = {};
    EXPECT_THROW(ComputeUgrTable(noArea, SummariseDistribution(noArea), 1.0),
                 std::invalid_argument);
}

} // namespace
} // namespace zorvel::photometry
