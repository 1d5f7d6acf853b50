/*
 * Checks the light-distribution functions against hand-worked values: intensity interpolation
 * across C planes and gamma angles, the plane average, zone flux integrals and light output
 * ratios. Small PhotometricData tables are built in place or taken from the CosinePower fixture.
 * Each result is compared with a closed form, such as 2π·I·(cos a − cos b) for a uniform source or
 * 1 − cos^(n+1) for the share within gamma of a cosine-power beam.
 */
#include "photometry/light_distribution.h"
#include "photometry/tests/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zorvel::photometry {
namespace {

// Lets a gamma be chosen by its cosine: acos(0.75) in degrees has cos = 0.75, so the expected
// share within it is exactly 1 − 0.75^(n+1).
double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// Two planes, C0 and C90, two angles, 0 and 90 degrees: the rest is interpolated.
PhotometricData TwoPlanes() {
    PhotometricData data;
    // A single 1000 lm lamp set, so values in cd/klm equal the candelas and one expected column
    // serves both checks in the loop below.
    data.lampSets = {LampSet{1, "lamp", 1000}};
    data.planes = {0, 90};
    data.gammas = {0, 90};
    data.intensity = {{100, 0}, {300, 0}};
    return data;
}

TEST(LightDistribution, IntensityIsLinearBetweenPlanesRoundTheCircleAndAngles) {
    const PhotometricData data = TwoPlanes();
    struct Case {
        double c, gamma, expected;
    };
    // Planes wrap at 360. C180 is 90 of the 270 degrees from C90 back to C0, so 300 + (100 −
    // 300)·90/270 = 300 − 200/3. C270, C−90 and C630 name one direction. At gamma 45 each plane is
    // halfway to 0, so C45 gives 200/2 = 100.
    const Case cases[] = {
        {0, 0, 100},
        {45, 0, 200},
        {90, 0, 300},
        {180, 0, 300 - 200.0 / 3}, // a third of the way from C90 round to C360
        {270, 0, 300 - 400.0 / 3},
        {-90, 0, 300 - 400.0 / 3}, // the same direction
        {630, 0, 300 - 400.0 / 3},
        {0, 45, 50},
        {45, 45, 100},
        {0, 90, 0},
        {0, 135, 0}, // beyond the measured hemisphere: dark
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(IntensityAt(data, c.c, c.gamma), c.expected, 1e-9)
            << "C" << c.c << " gamma " << c.gamma;
        EXPECT_NEAR(IntensityPerKlm(data, ReferenceFlux(data), c.c, c.gamma), c.expected,
                    1e-9); // 1000 lm lamp
    }
}

TEST(LightDistribution, AverageIsTheTrapezoidRoundTheFullCircle) {
    const PhotometricData data = TwoPlanes();
    // (100 + 300) / 2 over 90 degrees and (300 + 100) / 2 over 270 degrees
    EXPECT_NEAR(AverageIntensity(data, 0), 200, 1e-12);
    // At gamma 45 the planes hold 50 and 150, half the values at gamma 0, so the average halves
    // too.
    EXPECT_NEAR(AverageIntensity(data, 45), 100, 1e-12);
    PhotometricData uneven = data;
    uneven.planes = {0, 60};
    // (100 + 300) / 2 * 60 + (300 + 100) / 2 * 300 = 200 * 360
    EXPECT_NEAR(AverageIntensity(uneven, 0), 200, 1e-12);
    // Both arcs now average (100 + 400) / 2, so the uneven arc widths no longer change the result.
    uneven.intensity = {{100, 0}, {400, 0}};
    EXPECT_NEAR(AverageIntensity(uneven, 0), 250, 1e-12);
}

TEST(LightDistribution, ZoneFluxOfAUniformSourceIsExact) {
    PhotometricData uniform;
    uniform.planes = {0};
    uniform.gammas = {0, 30, 90, 180};
    // One plane means the same curve in every direction; a constant 100 cd must integrate exactly
    // whatever the gamma grid.
    uniform.intensity = {{100, 100, 100, 100}};
    struct Case {
        double from, to;
    };
    const Case cases[] = {{0, 180}, {0, 90}, {90, 180}, {30, 60}, {12.5, 170}, {0, 41.4}};
    for (const Case& c : cases) {
        const double expected =
            2 * std::numbers::pi * 100 *
            (std::cos(c.from * std::numbers::pi / 180) - std::cos(c.to * std::numbers::pi / 180));
        EXPECT_NEAR(ZoneFlux(uniform, c.from, c.to), expected, 1e-9) << c.from << "-" << c.to;
    }
    // Swapped limits give the negated flux rather than zero or an error.
    EXPECT_NEAR(ZoneFlux(uniform, 90, 0), -ZoneFlux(uniform, 0, 90), 1e-12);
}

TEST(LightDistribution, ZoneFluxOfALinearRampIsExact) {
    // I = 200 - gamma (degrees) from 0 to 90: integral of (200 - x) sin x, x in radians.
    PhotometricData ramp;
    ramp.planes = {0};
    ramp.gammas = {0, 90};
    ramp.intensity = {{200, 110}};
    const double slope = -180 / std::numbers::pi; // cd per radian
    const auto exact = [&](double a, double b) {
        const double u = a * std::numbers::pi / 180;
        const double v = b * std::numbers::pi / 180;
        // integral of (200 + slope x) sin x = -(200 + slope x) cos x + slope sin x
        const auto primitive = [&](double x) {
            return -(200 + slope * x) * std::cos(x) + slope * std::sin(x);
        };
        return 2 * std::numbers::pi * (primitive(v) - primitive(u));
    };
    for (const auto& [from, to] : {std::pair{0.0, 90.0}, {10.0, 20.0}, {45.0, 90.0}}) {
        EXPECT_NEAR(ZoneFlux(ramp, from, to), exact(from, to), 1e-9) << from << "-" << to;
    }
}

TEST(LightDistribution, CosinePowerFluxFractionsInClosedForm) {
    for (const double n : {1.0, 1.5, 2.0, 3.0, 5.0, 10.0}) {
        const PhotometricData data = testing::CosinePower(n, 1000, 0, 1000);
        const double downward = ZoneFlux(data, 0, 90);
        // The downward flux of I0·cos^n is 2π·I0/(n + 1), e.g. 1000π lm for n = 1; the check
        // allows 2e-4 of it.
        EXPECT_NEAR(downward, 2 * std::numbers::pi * 1000 / (n + 1), 2e-4 * downward) << "n=" << n;
        for (const double gamma :
             {10.0, 30.0, Degrees(std::acos(0.75)), 60.0, Degrees(std::acos(0.25)), 85.0}) {
            const double expected = 1 - std::pow(std::cos(gamma * std::numbers::pi / 180), n + 1);
            EXPECT_NEAR(ZoneFlux(data, 0, gamma) / downward, expected, 1e-4)
                << "n=" << n << " gamma " << gamma;
        }
    }
}

TEST(LightDistribution, LightOutputRatiosAgainstTheLampFlux) {
    struct Case {
        double n, dlor, up; // up: peak of the |cos| uplight, whose flux is pi * up
    };
    const Case cases[] = {{1, 0.8, 0}, {2, 0.5, 50}, {5, 0.65, 200}};
    for (const Case& c : cases) {
        // The lamp flux is chosen so that downward flux over lamp flux equals dlor: n = 1 and dlor
        // 0.8 give 2π·1000/2/0.8 ≈ 3927 lm.
        const double lampFlux = 2 * std::numbers::pi * 1000 / (c.n + 1) / c.dlor;
        const PhotometricData data = testing::CosinePower(c.n, 1000, c.up, lampFlux);
        const LightOutput output = LightOutputRatios(data);
        EXPECT_NEAR(output.downward, c.dlor, 2e-4) << "n=" << c.n;
        EXPECT_NEAR(output.upward, std::numbers::pi * c.up / lampFlux, 2e-4) << "n=" << c.n;
        EXPECT_DOUBLE_EQ(ReferenceFlux(data), lampFlux);
    }
}

} // namespace
} // namespace zorvel::photometry
