#include "photometry/room_ugr.h"
#include "photometry/tests/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

namespace zorvel::photometry {
namespace {

// CIE 190's published table for its example luminaire, for 1000 lm.
UgrTable PublishedCie190Table() {
    UgrTable table;
    table.spacingToHeight = 1;
    table.flux = 1000;
    std::istringstream lines(testing::FixtureBytes("glare/ugr_sample_11_cie190.csv"));
    std::string line;
    for (auto& row : table.values) {
        std::getline(lines, line);
        std::istringstream cells(line);
        std::string cell;
        for (double& value : row) {
            std::getline(cells, cell, ',');
            value = std::strtod(cell.c_str(), nullptr);
        }
    }
    return table;
}

// Rooms read off the published table by hand. Luminaires 3.2 m above the floor: H = 2 m.
TEST(RoomUgr, ReadsThePublishedTable) {
    constexpr auto Along = LuminaireAxis::AlongRoomLength;
    constexpr auto Across = LuminaireAxis::AcrossRoomLength;
    struct Case {
        std::string what;
        UgrRoom room;
        double flux;
        double alongLength;
        double acrossLength;
    };
    const Case cases[] = {
        // 2H x 4H looking along (endwise 70/50: 13.1), 4H x 2H across (crosswise: 9.6).
        {"on table cells", {8, 4, 3.2, {0.7, 0.5}, Along}, 1000, 13.1, 9.6},
        // The same with twice the flux: 8·log10(2) more.
        {"twice the flux", {8, 4, 3.2, {0.7, 0.5}, Along}, 2000, 13.1 + 2.40824, 9.6 + 2.40824},
        // Luminaires across: along sees them crosswise (11.0), across endwise (11.0).
        {"turned luminaires", {8, 4, 3.2, {0.7, 0.5}, Across}, 1000, 11.0, 11.0},
        // 50/30: X 2, Y 5 between 2x4 (12.6) and 2x6 (13.1) crosswise; across X 5 between
        // 4x2 (endwise 12.7) and 8x2, which the table lacks: 8x4 (15.3) stands for it.
        {"between cells", {10, 4, 3.2, {0.5, 0.3}, Across}, 1000, 12.85, 12.7 + 0.25 * 2.6},
        // Beyond the table: 20H x 20H is held to 12H x 8H (crosswise 13.7, endwise 15.1).
        {"beyond the table", {40, 40, 3.2, {0.7, 0.5}, Along}, 1000, 15.1, 13.7},
        // Reflectances between columns: 60/40 is as near 70/50 as 50/30; the darker is taken.
        {"tied reflectances", {8, 8, 3.2, {0.6, 0.4}, Along}, 1000, 15.3, 13.4},
        {"dark room", {8, 8, 3.2, {0.2, 0.1}, Along}, 1000, 15.7, 13.9},
    };
    const UgrTable table = PublishedCie190Table();
    for (const Case& c : cases) {
        const auto rating = RoomUgr(table, c.room, c.flux);
        ASSERT_TRUE(rating.has_value()) << c.what;
        EXPECT_NEAR(rating->alongLength, c.alongLength, 1e-4) << c.what;
        EXPECT_NEAR(rating->acrossLength, c.acrossLength, 1e-4) << c.what;
        EXPECT_NEAR(rating->rating, std::max(c.alongLength, c.acrossLength), 1e-4) << c.what;
    }
}

TEST(RoomUgr, NoRatingWithoutARoomOrLight) {
    const UgrTable table = PublishedCie190Table();
    const UgrRoom room{8, 4, 3.2, {0.7, 0.5}, LuminaireAxis::AlongRoomLength};
    EXPECT_TRUE(RoomUgr(table, room, 1000).has_value());
    UgrRoom low = room;
    low.luminaireHeight = SeatedEyeHeight;
    EXPECT_FALSE(RoomUgr(table, low, 1000).has_value());
    UgrRoom empty = room;
    empty.width = 0;
    EXPECT_FALSE(RoomUgr(table, empty, 1000).has_value());
    EXPECT_FALSE(RoomUgr(table, room, 0).has_value());
    EXPECT_FALSE(RoomUgr(table, room, std::nan("")).has_value());
}

} // namespace
} // namespace zorvel::photometry
