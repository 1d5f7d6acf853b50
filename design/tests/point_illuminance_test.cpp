#include "design/point_illuminance.h"

#include "design/room_design.h"
#include "roomlight/tests/cosine_luminaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace zorvel::design {
namespace {

using roomlight::testing::CosinePowerLuminaire;
using roomlight::testing::FourPlaneLuminaire;

TEST(LuminairePositions, CentresOfEqualCellsRowByRow) {
    const std::vector<PlanPoint> p = LuminairePositions({2, 3}, 9, 4);
    ASSERT_EQ(p.size(), 6u);
    EXPECT_DOUBLE_EQ(p[0].x, 1.5);
    EXPECT_DOUBLE_EQ(p[0].y, 1);
    EXPECT_DOUBLE_EQ(p[2].x, 7.5);
    EXPECT_DOUBLE_EQ(p[3].y, 3);
}

struct AzimuthCase {
    double dx;
    double dy;
    photometry::LuminaireAxis orientation;
    double c;
};

TEST(AzimuthC, CountsFromC0TowardsC90) {
    const AzimuthCase cases[] = {
        {1, 0, photometry::LuminaireAxis::AcrossRoomLength, 0},
        {0, 1, photometry::LuminaireAxis::AcrossRoomLength, 90},
        {-1, -1, photometry::LuminaireAxis::AcrossRoomLength, 225},
        {0, 1, photometry::LuminaireAxis::AlongRoomLength, 0},
        {-1, 0, photometry::LuminaireAxis::AlongRoomLength, 90},
        {1, 0, photometry::LuminaireAxis::AlongRoomLength, 270},
    };
    for (const AzimuthCase& c : cases) {
        EXPECT_NEAR(AzimuthC(c.dx, c.dy, c.orientation), c.c, 1e-12)
            << c.dx << ", " << c.dy << " orientation " << static_cast<int>(c.orientation);
    }
}

struct SinglePointCase {
    std::string name;
    double dx; // plan offset of the point from the luminaire, m
    double dy;
    double expectedLux; // by hand
};

void PrintTo(const SinglePointCase& c, std::ostream* os) {
    *os << c.name;
}

class SingleLuminaire : public ::testing::TestWithParam<SinglePointCase> {};

// I(gamma) = 500 cd * cos^2(gamma) per 1000 lm, here with two lamps of 1000 lm: I0 = 1000 cd,
// 2 m above the working plane. E = I0 cos^2(gamma) * cos(gamma) / d^2 = I0 cos^5(gamma) / h^2.
TEST_P(SingleLuminaire, FollowsTheInverseSquareCosineLaw) {
    const SinglePointCase& c = GetParam();
    const photometry::PhotometricData data = CosinePowerLuminaire(2, 500, 1000);
    const IntensitySource source(data, 2 * 1000);
    const LuminaireLayout layout{{{3, 4}}, 2, photometry::LuminaireAxis::AlongRoomLength};
    EXPECT_NEAR(DirectIlluminanceAt(source, layout, {3 + c.dx, 4 + c.dy}), c.expectedLux,
                c.expectedLux * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(HandChecked, SingleLuminaire,
                         ::testing::Values(
                             // 1000 cd / 2^2.
                             SinglePointCase{"directlyBelow", 0, 0, 250},
                             // gamma 45: 1000 * 0.5 cd, cos 0.7071, d^2 = 8: 44.194 lx.
                             SinglePointCase{"at45Degrees", 2, 0, 1000 * 0.5 * std::sqrt(0.5) / 8},
                             // gamma 60 across: 250 cd, cos 0.5, d^2 = 16: 7.8125 lx.
                             SinglePointCase{"at60Degrees", 0, -2 * std::sqrt(3.0), 7.8125}),
                         [](const ::testing::TestParamInfo<SinglePointCase>& info) {
                             return info.param.name;
                         });

TEST(SingleLuminaire, OrientationTurnsTheDistributionInThePlan) {
    // 100 cd in C0-C180, 300 cd in C90-C270; a point 1 m along +x at 1 m below: E = I / 2^1.5.
    const photometry::PhotometricData data = FourPlaneLuminaire(100, 300);
    const IntensitySource source(data, 1000);
    const double geometry = std::pow(2.0, -1.5);
    // C0 along +x, then along +y.
    const LuminaireLayout crosswise{{{0, 0}}, 1, photometry::LuminaireAxis::AcrossRoomLength};
    const LuminaireLayout lengthwise{{{0, 0}}, 1, photometry::LuminaireAxis::AlongRoomLength};
    EXPECT_NEAR(DirectIlluminanceAt(source, crosswise, {1, 0}), 100 * geometry, 1e-9);
    EXPECT_NEAR(DirectIlluminanceAt(source, lengthwise, {1, 0}), 300 * geometry, 1e-9);
}

TEST(SingleLuminaire, IntensityScalesWithTheLampsFlux) {
    // The file's cd/klm times the chosen lamps' flux: 500 cd/klm at 3 x 1200 lm is 1800 cd.
    const photometry::PhotometricData data = CosinePowerLuminaire(2, 500, 1000);
    EXPECT_NEAR(IntensitySource(data, 3 * 1200).At(0, 0), 1800, 1e-9);
}

// The share of a Lambertian point source's downward flux that falls on a parallel rectangle
// with one corner straight below it, sides a and b, at distance h (the form factor of a
// differential area to a parallel rectangle).
double CornerShare(double a, double b, double h) {
    const double x = a / h;
    const double y = b / h;
    const double rx = std::sqrt(1 + x * x);
    const double ry = std::sqrt(1 + y * y);
    return (x / rx * std::atan(y / rx) + y / ry * std::atan(x / ry)) / (2 * std::numbers::pi);
}

// The same for a whole room, the source standing above (px, py).
double RoomShare(double px, double py, double length, double width, double h) {
    return CornerShare(px, py, h) + CornerShare(length - px, py, h) +
           CornerShare(px, width - py, h) + CornerShare(length - px, width - py, h);
}

// The direct flux that the luminaires send onto the whole working plane, two ways: summing
// the point illuminances over a fine grid, and exactly, for a Lambertian (cos^1) distribution,
// by the closed-form share of each luminaire's flux that the room's floor rectangle receives.
TEST(DirectFlux, FineGridSumEqualsTheExactDirectFlux) {
    const double length = 8, width = 6, h = 2.2;
    const double lampFlux = 3000;
    // I0 = 200 cd/klm: downward flux pi * I0 = 628 lm per 1000 lm, DLOR 0.628.
    const photometry::PhotometricData data =
        CosinePowerLuminaire(1, 200 * lampFlux / 1000, lampFlux);
    const IntensitySource source(data, lampFlux);
    const Arrangement arrangement{2, 3};
    const LuminaireLayout layout{LuminairePositions(arrangement, length, width), h,
                                 photometry::LuminaireAxis::AlongRoomLength};

    const std::optional<CalculationGrid> fine = UniformGrid(length, width, 400, 300);
    ASSERT_TRUE(fine.has_value());
    double sum = 0;
    for (const double e : DirectIlluminanceOnGrid(source, layout, *fine)) {
        sum += e;
    }
    const double gridFlux = sum / (400.0 * 300.0) * length * width;

    double exactFlux = 0;
    for (const PlanPoint& p : layout.positions) {
        exactFlux +=
            std::numbers::pi * (200 * lampFlux / 1000) * RoomShare(p.x, p.y, length, width, h);
    }
    EXPECT_NEAR(gridFlux, exactFlux, exactFlux * 0.01);
    EXPECT_NEAR(gridFlux, exactFlux, exactFlux * 1e-3); // the midpoint sum is far closer still
}

} // namespace
} // namespace zorvel::design
