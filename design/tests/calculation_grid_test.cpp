#include "design/calculation_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace zorvel::design {
namespace {

TEST(GridSpacing, FollowsPowerOfFiveOfTheDecimalLogarithm) {
    // p = 0.2 * 5^log10(d): 0.2 m at 1 m, 1 m at 10 m, 5 m at 100 m, capped at 10 m.
    EXPECT_NEAR(GridSpacing(1), 0.2, 1e-12);
    EXPECT_NEAR(GridSpacing(10), 1.0, 1e-12);
    EXPECT_NEAR(GridSpacing(100), 5.0, 1e-12);
    EXPECT_DOUBLE_EQ(GridSpacing(1000), 10.0); // 25 m by the formula
    // 5^log10(5) = 10^(0.69897^2) = 3.0801.
    EXPECT_NEAR(GridSpacing(5), 0.6160, 1e-4);
}

TEST(GridSpacing, PointCountIsTheNearestWholeNumberOfSideOverSpacing) {
    EXPECT_EQ(GridPointCount(5, GridSpacing(5)), 8);    // 5 / 0.616 = 8.12
    EXPECT_EQ(GridPointCount(10, GridSpacing(10)), 10); // 10 / 1
    EXPECT_EQ(GridPointCount(2.6, 1), 3);               // 2.6 rounds up
    EXPECT_EQ(GridPointCount(2.4, 1), 2);               // 2.4 rounds down
    EXPECT_EQ(GridPointCount(0.2, 1), 1);               // at least one point
}

struct GridCase {
    std::string name;
    double length;
    double width;
    int nx;
    int ny;
    double startX; // where the calculation area begins along the length
    double startY;
};

void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class RoomGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(RoomGrid, CoversTheRoomLessTheWallBand) {
    const GridCase& c = GetParam();
    const std::optional<CalculationGrid> grid = MakeCalculationGrid(c.length, c.width);
    ASSERT_TRUE(grid.has_value());
    ASSERT_EQ(static_cast<int>(grid->xs.size()), c.nx);
    ASSERT_EQ(static_cast<int>(grid->ys.size()), c.ny);
    EXPECT_DOUBLE_EQ(grid->areaStartX, c.startX);
    EXPECT_DOUBLE_EQ(grid->areaStartY, c.startY);
    EXPECT_DOUBLE_EQ(grid->areaEndX, c.length - c.startX);
    EXPECT_DOUBLE_EQ(grid->areaEndY, c.width - c.startY);
    // Points at the centres of equal cells: half a cell in from the area's edge.
    const double cellX = (c.length - 2 * c.startX) / c.nx;
    const double cellY = (c.width - 2 * c.startY) / c.ny;
    EXPECT_NEAR(grid->xs.front(), c.startX + cellX / 2, 1e-12);
    EXPECT_NEAR(grid->xs.back(), c.length - c.startX - cellX / 2, 1e-12);
    EXPECT_NEAR(grid->ys.front(), c.startY + cellY / 2, 1e-12);
    EXPECT_NEAR(grid->ys.back(), c.width - c.startY - cellY / 2, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(FromTheSpacingFormula, RoomGrid,
                         ::testing::Values(
                             // Area 5 x 5: p = 0.616, 8 points each way.
                             GridCase{"area5m", 6, 6, 8, 8, 0.5, 0.5},
                             // Area 10 x 5: p = 1 m from the longer side, 10 x 5 points.
                             GridCase{"area10m", 11, 6, 10, 5, 0.5, 0.5},
                             // Area 29 x 19: p = 0.2 * 5^1.4624 = 2.104; 13.8 -> 14, 9.03 -> 9.
                             GridCase{"hall30x20", 30, 20, 14, 9, 0.5, 0.5},
                             // Both sides at most 1 m: no band; p = 0.2 for d = 1; 5 x 4 points.
                             GridCase{"smallRoomKeepsItsWholeArea", 1, 0.8, 5, 4, 0, 0},
                             // Only the length has room for the band: area 2 x 0.9, p = 0.2 *
                             // 5^0.301 = 0.325; 6.16 -> 6 and 2.77 -> 3.
                             GridCase{"bandAlongOneSideOnly", 3, 0.9, 6, 3, 0.5, 0}),
                         [](const ::testing::TestParamInfo<GridCase>& info) {
                             return info.param.name;
                         });

TEST(RoomGrid, NoGridForAnUnusableRoom) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(MakeCalculationGrid(0, 5));
    EXPECT_FALSE(MakeCalculationGrid(5, -3));
    EXPECT_FALSE(MakeCalculationGrid(nan, 5));
    EXPECT_FALSE(MakeCalculationGrid(5, inf));
    // 100 km at the largest spacing of 10 m: 10 000 points along a side, beyond the bound.
    EXPECT_FALSE(MakeCalculationGrid(100000, 10));
}

TEST(UniformGrid, SplitsTheWholeRoomIntoEqualCells) {
    const std::optional<CalculationGrid> grid = UniformGrid(4, 2, 4, 1);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(grid->xs, (std::vector<double>{0.5, 1.5, 2.5, 3.5}));
    EXPECT_EQ(grid->ys, (std::vector<double>{1.0}));
    EXPECT_FALSE(UniformGrid(4, 2, 0, 1));
}

} // namespace
} // namespace zorvel::design
