// The patches are fine enough: four times as many change the working plane's figures, the
// walls' and the ceiling's by little, in rooms small and large, under wide and narrow beams.
#include "photometry/photometric_data.h"
#include "roomlight/room_light.h"
#include "roomlight/tests/cosine_luminaire.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvel::roomlight {
namespace {

// A room lit by rows of luminaires with I(gamma) = peak cos^n(gamma): n = 1 a wide beam,
// n = 20 a narrow one (half the peak at 15 degrees).
struct Case {
    double length, width, height;
    // The positions below place the rows across the width and each row's luminaires along the
    // length.
    int rows, perRow;
    double n;
};

// Returns nx by ny points at the centres of equal cells of the plan inset 0.5 m from every wall, x
// running fastest; for a 6 m length and nx = 10 the x values run from 0.75 to 5.25 m in steps of
// 0.5 m.
std::vector<PlanPoint> Grid(double length, double width, int nx, int ny) {
    std::vector<PlanPoint> points;
    for (int iy = 0; iy < ny; ++iy) {
        for (int ix = 0; ix < nx; ++ix) {
            points.push_back(
                {0.5 + (length - 1) * (ix + 0.5) / nx, 0.5 + (width - 1) * (iy + 0.5) / ny});
        }
    }
    return points;
}

TEST(Convergence, FourTimesThePatchesChangeTheFiguresByLittle) {
    const Case cases[] = {
        {3, 3, 2.8, 1, 1, 1},  {3, 3, 2.8, 2, 2, 20},  {6, 4, 3, 2, 3, 1},      {6, 4, 3, 2, 3, 20},
        {12, 8, 3.2, 3, 4, 5}, {30, 20, 6, 10, 15, 1}, {30, 20, 6, 10, 15, 20}, {20, 3, 3, 1, 8, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " x " + std::to_string(c.width) + ", n " +
                     std::to_string(c.n));
        const photometry::PhotometricData data = testing::CosinePowerLuminaire(c.n, 1000, 1000);
        const Distribution distribution(data, 1);
        Luminaires luminaires;
        luminaires.distribution = &distribution;
        for (int row = 0; row < c.rows; ++row) {
            for (int i = 0; i < c.perRow; ++i) {
                // Each luminaire sits at the centre of an equal cell, so a 6 x 4 m room with 2
                // rows of 3 gets x = 1, 3, 5 and y = 1, 3.
                luminaires.positions.push_back(
                    {(i + 0.5) * c.length / c.perRow, (row + 0.5) * c.width / c.rows});
            }
        }
        const RoomBox box{c.length, c.width, c.height, {0.7, 0.5, 0.2}};
        const std::vector<PlanPoint> points = Grid(c.length, c.width, 10, 8);
        // The same grid serves as the plane points at 0.8 m and the cylinder points at 1.2 m; the
        // coarse model takes the default Resolution.
        const RoomModel coarse(box, 0.8, points, 1.2, points);
        const RoomModel fine(box, 0.8, points, 1.2, points, {Resolution{}.targetPatches * 4});
        // The target is only approximate, so this confirms the fine model really has more than
        // three times the patches before its figures are compared.
        ASSERT_GT(fine.Patches().size(), 3 * coarse.Patches().size());
        const RoomLight a = ComputeRoomLight(coarse, luminaires);
        const RoomLight b = ComputeRoomLight(fine, luminaires);
        const Spread planeA = SpreadOf(a.planeTotal);
        const Spread planeB = SpreadOf(b.planeTotal);
        EXPECT_NEAR(planeA.average, planeB.average, planeB.average * 0.005);
        // The minimum, walls, ceiling and cylinders get looser bounds than the plane's average, at
        // 1 % or 2 %.
        EXPECT_NEAR(planeA.minimum, planeB.minimum, planeB.minimum * 0.01);
        const Spread wallsA = SpreadOverWalls(coarse, a.patchTotal);
        const Spread wallsB = SpreadOverWalls(fine, b.patchTotal);
        EXPECT_NEAR(wallsA.average, wallsB.average, wallsB.average * 0.02);
        const Spread ceilingA = SpreadOverSurface(coarse, a.patchTotal, Surface::Ceiling);
        const Spread ceilingB = SpreadOverSurface(fine, b.patchTotal, Surface::Ceiling);
        EXPECT_NEAR(ceilingA.average, ceilingB.average, ceilingB.average * 0.02);
        const Spread cylindersA = SpreadOf(a.cylindrical);
        const Spread cylindersB = SpreadOf(b.cylindrical);
        EXPECT_NEAR(cylindersA.average, cylindersB.average, cylindersB.average * 0.01);
    }
}

} // namespace
} // namespace zorvel::roomlight
