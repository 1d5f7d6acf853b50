#include "photometry/factor_table.h"
#include "photometry/formats/ies_reader.h"
#include "photometry/light_distribution.h"
#include "photometry/tests/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>

namespace zorvel::photometry {
namespace {

using testing::FiveDegreeSampling;
using testing::FixtureBytes;
using testing::Lambertian;

PhotometricData Ies(const std::string& name) {
    return ReadIes(FixtureBytes(name), name);
}

// The text of an IES file symmetric about the vertical axis (horizontal angle 0 alone),
// vertical angles every 5 degrees from 0 to 180, candela `candela(gamma in degrees)`, one
// lamp of `lumens` (-1: absolute photometry).
std::string RotationalIes(double lumens, const std::function<double(double)>& candela) {
    std::ostringstream text;
    text.precision(12);
    text << "IESNA:LM-63-2002\n[TEST]hand written\n[LUMINAIRE]Hand\n[LAMP]LED\nTILT=NONE\n"
         << "1 " << lumens << " 1 37 1 1 2 0.6 0.6 0.08\n1 1 30\n";
    for (int gamma = 0; gamma <= 180; gamma += 5) {
        text << gamma << " ";
    }
    text << "\n0\n";
    for (int gamma = 0; gamma <= 180; gamma += 5) {
        text << candela(gamma) << " ";
    }
    text << "\n";
    return text.str();
}

// Largest difference of intensity over a 5-degree grid of directions.
double LargestDifference(const PhotometricData& a, const PhotometricData& b, double scaleB = 1) {
    double largest = 0;
    for (int c = 0; c < 360; c += 5) {
        for (int gamma = 0; gamma <= 180; gamma += 5) {
            largest = std::max(
                largest, std::abs(IntensityAt(a, c, gamma) - scaleB * IntensityAt(b, c, gamma)));
        }
    }
    return largest;
}

TEST(IesReader, EachHorizontalAngleSetGivesTheSameDistributionAsTheFullFile) {
    struct Case {
        std::string stored, full;
        std::size_t planes;
    };
    const Case cases[] = {
        {"ies_h0.ies", "ies_h0_full.ies", 1},
        {"ies_h90.ies", "ies_h90_full.ies", 24},
        {"ies_h180.ies", "ies_h180_full.ies", 24},
        {"ies_h270.ies", "ies_h270_full.ies", 24},
    };
    for (const Case& c : cases) {
        const PhotometricData stored = Ies(c.stored);
        const PhotometricData full = Ies(c.full);
        EXPECT_EQ(stored.planes.size(), c.planes) << c.stored;
        EXPECT_EQ(full.planes.size(), 24u) << c.full << ": the plane at 360 repeats 0";
        EXPECT_EQ(LargestDifference(stored, full), 0) << c.stored;
        const FactorRows x =
            ComputeFactorTable(SummariseDistribution(stored), DirectRatioMethod::Lm57);
        const FactorRows y =
            ComputeFactorTable(SummariseDistribution(full), DirectRatioMethod::Lm57);
        for (int row = 0; row < UtilTableRows; ++row) {
            for (int column = 0; column < UtilFactorColumns; ++column) {
                EXPECT_NEAR(x[row][column], y[row][column], 1e-12) << c.stored;
            }
        }
    }
}

TEST(IesReader, MirroredPlanesLandWhereTheSymmetryPutsThem) {
    // The fixtures hold (300 cos^1.5(gamma) * shape + 5) * 3.35 cd below the horizontal, with
    // shape 1 + 0.4 cos 2C (0-90), 1 + 0.4 cos C (0-180), 1 + 0.4 sin C (90-270).
    struct Case {
        std::string file;
        double c, expected;
    };
    const Case cases[] = {
        {"ies_h90.ies", 0, 425 * 3.35},    {"ies_h90.ies", 270, 185 * 3.35},
        {"ies_h90.ies", 135, 305 * 3.35},  {"ies_h180.ies", 180, 185 * 3.35},
        {"ies_h180.ies", 300, 365 * 3.35}, {"ies_h270.ies", 90, 425 * 3.35},
        {"ies_h270.ies", 270, 185 * 3.35}, {"ies_h270.ies", 30, 365 * 3.35},
        {"ies_h0.ies", 77, 305 * 3.35},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(IntensityAt(Ies(c.file), c.c, 0), c.expected, 1e-9) << c.file << " C" << c.c;
    }
}

TEST(IesReader, TiltIncludeIsReadPast) {
    EXPECT_EQ(LargestDifference(Ies("ies_tilt_include.ies"), Ies("ies_h90.ies")), 0);
}

TEST(IesReader, CandelaMultiplierAndBallastFactorScaleTheValues) {
    // Values stored divided by the multiplier 2.5, ballast factor 0.9; both files write six
    // significant digits, so values of about 1000 cd differ in the second decimal.
    EXPECT_LT(LargestDifference(Ies("ies_multiplier.ies"), Ies("ies_h90.ies"), 0.9), 1e-2);
    EXPECT_GT(LargestDifference(Ies("ies_multiplier.ies"), Ies("ies_h90.ies"), 1.0), 100);
}

TEST(IesReader, AbsoluteAndRelativePhotometry) {
    const PhotometricData absolute = Ies("ies_absolute.ies");
    const PhotometricData relative = Ies("ies_h90.ies");
    EXPECT_TRUE(absolute.absolute);
    EXPECT_FALSE(relative.absolute);
    ASSERT_EQ(absolute.lampSets.size(), 1u);
    EXPECT_EQ(absolute.lampSets[0].count, 24);
    EXPECT_EQ(absolute.lampSets[0].flux, 0);
    EXPECT_EQ(absolute.lampSets[0].type, "T8 36W");
    EXPECT_EQ(relative.lampSets[0].count, 2);
    EXPECT_EQ(relative.lampSets[0].flux, 3350);
    // The fixture in closed form: 3.35 times the cd/klm of (300 cos^1.5(gamma) shape + 5)
    // below the horizontal and 40 |cos gamma| shape above, shape = 1 + 0.4 cos 2C averaging
    // 1 round C: 3.35 * 2 pi (300 / 2.5 + 5) = 3.35 * 250 pi lm downward, 3.35 * 40 pi upward.
    // Straight lines between samples 10 degrees apart overstate the curve near the
    // horizontal and spread the step at 90 degrees over the next 10 degrees: each half comes
    // out under 3 lm per klm high, the shares of the total under 0.004 off.
    const double downward = 3.35 * 250 * std::numbers::pi;
    const double upward = 3.35 * 40 * std::numbers::pi;
    EXPECT_NEAR(ReferenceFlux(absolute), downward + upward, 3.35 * 6);
    EXPECT_DOUBLE_EQ(ReferenceFlux(relative), 3350);
    const LightOutput a = LightOutputRatios(absolute);
    EXPECT_NEAR(a.downward, downward / (downward + upward), 0.004);
    EXPECT_NEAR(a.upward, upward / (downward + upward), 0.004);
}

TEST(IesReader, AbsoluteLambertianFileEmitsPiTimesItsPeakAllDownward) {
    // 2 pi times the integral of I0 cos(gamma) sin(gamma) over the lower hemisphere: pi I0.
    const PhotometricData data =
        ReadIes(RotationalIes(-1, [](double g) { return Lambertian(400, g); }), "l.ies");
    EXPECT_TRUE(data.absolute);
    EXPECT_NEAR(ReferenceFlux(data), 400 * std::numbers::pi,
                400 * std::numbers::pi * FiveDegreeSampling);
    const LightOutput output = LightOutputRatios(data);
    EXPECT_NEAR(output.downward, 1, 1e-9);
    EXPECT_NEAR(output.upward, 0, 1e-12);
}

TEST(IesReader, AbsoluteIsotropicFileEmitsFourPiTimesItsIntensityHalfDownward) {
    // A constant is a straight line between any two samples: the closed form holds exactly.
    const PhotometricData data = ReadIes(RotationalIes(-1, [](double) { return 75; }), "i.ies");
    EXPECT_TRUE(data.absolute);
    EXPECT_NEAR(ReferenceFlux(data), 4 * std::numbers::pi * 75, 1e-9);
    const LightOutput output = LightOutputRatios(data);
    EXPECT_NEAR(output.downward, 0.5, 1e-12);
    EXPECT_NEAR(output.upward, 0.5, 1e-12);
}

TEST(IesReader, RelativeLambertianFileHasPiI0OverTheLampFluxAsItsRatio) {
    // 600 cd at the nadir from a 2400 lm lamp: pi * 600 / 2400 of the lamp flux downward.
    const PhotometricData data =
        ReadIes(RotationalIes(2400, [](double g) { return Lambertian(600, g); }), "r.ies");
    EXPECT_FALSE(data.absolute);
    EXPECT_DOUBLE_EQ(ReferenceFlux(data), 2400);
    const LightOutput output = LightOutputRatios(data);
    EXPECT_NEAR(output.downward, std::numbers::pi / 4, std::numbers::pi / 4 * FiveDegreeSampling);
    EXPECT_NEAR(output.upward, 0, 1e-12);
}

TEST(IesReader, OneMeasuredHemisphereLeavesTheOtherDark) {
    const PhotometricData whole = Ies("ies_h90.ies");
    struct Case {
        std::string file;
        double downward, upward;
    };
    const Case cases[] = {
        {"ies_lower_half.ies", ZoneFlux(whole, 0, 90), 0},
        {"ies_upper_half.ies", 0, ZoneFlux(whole, 90, 180)},
    };
    for (const Case& c : cases) {
        const PhotometricData half = Ies(c.file);
        EXPECT_NEAR(ZoneFlux(half, 0, 90), c.downward, 1e-9) << c.file;
        EXPECT_NEAR(ZoneFlux(half, 90, 180), c.upward, 1e-9) << c.file;
    }
}

TEST(IesReader, HeaderKeywordsWithContinuationsDecodedToUtf8) {
    struct Case {
        std::string file, name, number, lamp;
    };
    const Case cases[] = {
        {"ies_latin1.ies", "Leuchte f\u00fcr B\u00fcro, 600\u00d7600 mm", "ZT-42",
         "LED 4000\u00a0K 36 W"},
        {"ies_h90.ies", "Fixture ies_h90", "ZT-ies_h90", "T8 36W"},
        {"ies_1986.ies", "", "", ""},
    };
    for (const Case& c : cases) {
        const PhotometricData data = Ies(c.file);
        EXPECT_EQ(data.luminaireName, c.name) << c.file;
        EXPECT_EQ(data.luminaireNumber, c.number) << c.file;
        EXPECT_EQ(data.lampSets.at(0).type, c.lamp) << c.file;
    }
}

} // namespace
} // namespace zorvel::photometry
