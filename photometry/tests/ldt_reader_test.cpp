#include "photometry/factor_table.h"
#include "photometry/formats/ldt_reader.h"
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

PhotometricData Ldt(const std::string& name) {
    return ReadLdt(FixtureBytes(name), name);
}

// The text of an EULUMDAT file symmetric about the vertical axis (one stored plane), gamma
// every 5 degrees from 0 to 180, with `cdPerKlm(gamma in degrees)`. Lamp set 1 has `lamps`
// lamps (negative: absolute photometry) and `flux` lm, which scales cd/klm to cd.
std::string RotationalLdt(int lamps, double flux, const std::function<double(double)>& cdPerKlm) {
    std::ostringstream text;
    text.precision(12);
    text << "Zorvel test\n1\n1\n24\n15\n37\n5\nR-1\nHand written\nZT-hand\nhand.ldt\n"
         << "2026-01-01\n600\n600\n80\n560\n560\n0\n0\n0\n0\n100\n100\n1\n0\n1\n"
         << lamps << "\nLED\n"
         << flux << "\n840\n80\n30\n";
    for (int i = 0; i < 10; ++i) {
        text << "0.5\n";
    }
    for (int c = 0; c < 360; c += 15) {
        text << c << "\n";
    }
    for (int gamma = 0; gamma <= 180; gamma += 5) {
        text << gamma << "\n";
    }
    for (int gamma = 0; gamma <= 180; gamma += 5) {
        text << cdPerKlm(gamma) << "\n";
    }
    return text.str();
}

// Every direction on a 5-degree grid must agree.
void ExpectSameIntensities(const PhotometricData& a, const PhotometricData& b,
                           const std::string& what) {
    for (int c = 0; c < 360; c += 5) {
        for (int gamma = 0; gamma <= 180; gamma += 5) {
            ASSERT_NEAR(IntensityAt(a, c, gamma), IntensityAt(b, c, gamma), 1e-9)
                << what << " C" << c << " gamma " << gamma;
        }
    }
}

// The same intensities and both factor tables.
void ExpectSameDistribution(const PhotometricData& a, const PhotometricData& b,
                            const std::string& what) {
    ExpectSameIntensities(a, b, what);
    for (const DirectRatioMethod method : {DirectRatioMethod::FluxCode, DirectRatioMethod::Lm57}) {
        const FactorRows x = ComputeFactorTable(SummariseDistribution(a), method);
        const FactorRows y = ComputeFactorTable(SummariseDistribution(b), method);
        for (int row = 0; row < UtilTableRows; ++row) {
            for (int column = 0; column < UtilFactorColumns; ++column) {
                EXPECT_NEAR(x[row][column], y[row][column], 1e-12) << what;
            }
        }
    }
}

TEST(LdtReader, EachSymmetryGivesTheSameDistributionAsTheFullFile) {
    struct Case {
        std::string stored, full;
        std::size_t planes;
    };
    const Case cases[] = {
        {"ldt_sym1.ldt", "ldt_sym1_full.ldt", 1},
        {"ldt_sym2.ldt", "ldt_sym2_full.ldt", 24},
        {"ldt_sym3.ldt", "ldt_sym3_full.ldt", 24},
        {"ldt_sym4.ldt", "ldt_sym4_full.ldt", 24},
    };
    for (const Case& c : cases) {
        const PhotometricData stored = Ldt(c.stored);
        const PhotometricData full = Ldt(c.full);
        EXPECT_EQ(stored.planes.size(), c.planes) << c.stored;
        EXPECT_EQ(full.planes.size(), 24u) << c.full;
        ExpectSameDistribution(stored, full, c.stored);
    }
}

TEST(LdtReader, IntensitiesAreCdPerKlmTimesTheFluxOfLampSetOne) {
    // The fixtures hold 300 cos^1.5(gamma) * shape + 5 cd/klm below the horizontal and
    // 40 |cos gamma| * shape above, shape = 1 + 0.4 cos C (sym2), 1 + 0.4 sin C (sym3),
    // 1 + 0.4 cos 2C (sym4); lamp set 1 gives 3350 lm (6700 lm in ldt_lamp_sets).
    struct Case {
        std::string file;
        double c, gamma, cdPerKlm, lampFlux;
    };
    const Case cases[] = {
        {"ldt_sym1.ldt", 123, 0, 305, 3350},
        {"ldt_sym2.ldt", 0, 0, 425, 3350},
        {"ldt_sym2.ldt", 180, 0, 185, 3350},
        {"ldt_sym2.ldt", 90, 0, 305, 3350},
        {"ldt_sym3.ldt", 90, 0, 425, 3350},
        {"ldt_sym3.ldt", 270, 0, 185, 3350},
        {"ldt_sym3.ldt", 0, 180, 40, 3350},
        {"ldt_sym4.ldt", 180, 180, 56, 3350},
        {"ldt_sym4.ldt", 270, 0, 185, 3350},
        {"ldt_sym4.ldt", 315, 0, 305, 3350},
        {"ldt_lamp_sets.ldt", 0, 0, 425, 6700},
        {"ldt_absolute.ldt", 90, 0, 185, 2500},
        {"ldt_point_uneven.ldt", 0, 2.5, 424.4, 1250.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(IntensityAt(Ldt(c.file), c.c, c.gamma), c.cdPerKlm * c.lampFlux / 1000, 1e-9)
            << c.file << " C" << c.c << " gamma " << c.gamma;
    }
}

TEST(LdtReader, AbsolutePhotometryAgainstRelative) {
    const PhotometricData absolute = Ldt("ldt_absolute.ldt");
    const PhotometricData relative = Ldt("ldt_relative.ldt");
    EXPECT_TRUE(absolute.absolute);
    EXPECT_FALSE(relative.absolute);
    ASSERT_EQ(absolute.lampSets.size(), 1u);
    EXPECT_EQ(absolute.lampSets[0].count, 1);
    EXPECT_EQ(absolute.lampSets[0].flux, 0);
    EXPECT_EQ(relative.lampSets[0].flux, 2500);
    // Same cd/klm and the same flux field: the same candela.
    ExpectSameIntensities(absolute, relative, "absolute");
    // Their distribution in closed form: averaged round C (the shape 1 + 0.4 cos 2C averages
    // 1) it is 300 cos^1.5(gamma) + 5 cd/klm below the horizontal, 40 |cos gamma| above:
    // 2 pi (300 / 2.5 + 5) = 250 pi lm per klm downward, 2 pi 40 / 2 = 40 pi upward.
    // Straight lines between samples 10 degrees apart overstate the curve near the
    // horizontal and spread the step at 90 degrees (5 cd/klm below, 0 above) over the next
    // 10 degrees: each half comes out under 3 lm per klm high, hence the 0.003.
    const double downward = 0.25 * std::numbers::pi;
    const double upward = 0.04 * std::numbers::pi;
    EXPECT_NEAR(ReferenceFlux(absolute), 2500 * (downward + upward), 2500 * 0.006);
    EXPECT_DOUBLE_EQ(ReferenceFlux(relative), 2500);
    const LightOutput r = LightOutputRatios(relative);
    EXPECT_NEAR(r.downward, downward, 0.003);
    EXPECT_NEAR(r.upward, upward, 0.003);
    // Against its own flux an absolute luminaire emits all of it, split as its distribution
    // says; the errors above move each share by under 0.004.
    const LightOutput a = LightOutputRatios(absolute);
    EXPECT_NEAR(a.downward, downward / (downward + upward), 0.004);
    EXPECT_NEAR(a.upward, upward / (downward + upward), 0.004);
}

TEST(LdtReader, AbsoluteLambertianFileEmitsPiTimesItsPeakAllDownward) {
    // 2 pi times the integral of I0 cos(gamma) sin(gamma) over the lower hemisphere: pi I0.
    const PhotometricData data =
        ReadLdt(RotationalLdt(-1, 1000, [](double g) { return Lambertian(200, g); }), "l.ldt");
    EXPECT_TRUE(data.absolute);
    EXPECT_NEAR(ReferenceFlux(data), 200 * std::numbers::pi,
                200 * std::numbers::pi * FiveDegreeSampling);
    const LightOutput output = LightOutputRatios(data);
    EXPECT_NEAR(output.downward, 1, 1e-9);
    EXPECT_NEAR(output.upward, 0, 1e-12);
}

TEST(LdtReader, AbsoluteIsotropicFileEmitsFourPiTimesItsIntensityHalfDownward) {
    // A constant is a straight line between any two samples: the closed form holds exactly.
    const PhotometricData data =
        ReadLdt(RotationalLdt(-1, 2000, [](double) { return 50; }), "iso.ldt");
    EXPECT_TRUE(data.absolute);
    EXPECT_NEAR(ReferenceFlux(data), 4 * std::numbers::pi * 100, 1e-9);
    const LightOutput output = LightOutputRatios(data);
    EXPECT_NEAR(output.downward, 0.5, 1e-12);
    EXPECT_NEAR(output.upward, 0.5, 1e-12);
}

TEST(LdtReader, RelativeLambertianFileHasPiI0OverAThousandAsItsRatio) {
    // 250 cd/klm at the nadir: pi * 250 lm of every 1000 lm of the lamps leave downward.
    const PhotometricData data =
        ReadLdt(RotationalLdt(2, 3000, [](double g) { return Lambertian(250, g); }), "r.ldt");
    EXPECT_FALSE(data.absolute);
    EXPECT_DOUBLE_EQ(ReferenceFlux(data), 3000);
    EXPECT_NEAR(IntensityAt(data, 40, 0), 750, 1e-9);
    const LightOutput output = LightOutputRatios(data);
    EXPECT_NEAR(output.downward, 0.25 * std::numbers::pi,
                0.25 * std::numbers::pi * FiveDegreeSampling);
    EXPECT_NEAR(output.upward, 0, 1e-12);
}

TEST(LdtReader, SeveralLampSets) {
    const PhotometricData data = Ldt("ldt_lamp_sets.ldt");
    struct Expected {
        int count;
        std::string type;
        double flux;
    };
    const Expected sets[] = {
        {2, "T8 36W/840", 6700}, {2, "T8 36W/830", 6500}, {1, "LED 40W", 4000}};
    ASSERT_EQ(data.lampSets.size(), std::size(sets));
    for (std::size_t i = 0; i < std::size(sets); ++i) {
        EXPECT_EQ(data.lampSets[i].count, sets[i].count) << i;
        EXPECT_EQ(data.lampSets[i].type, sets[i].type) << i;
        EXPECT_EQ(data.lampSets[i].flux, sets[i].flux) << i;
    }
    EXPECT_EQ(ReferenceFlux(data), 6700);
    EXPECT_EQ(data.luminaireName, "Three lamp sets");
    EXPECT_EQ(data.luminaireNumber, "ZT-ldt_lamp_sets");
}

TEST(LdtReader, CommaDecimalsAndCrLfReadAsPointsAndLf) {
    const PhotometricData comma = Ldt("ldt_comma_uneven.ldt");
    const PhotometricData point = Ldt("ldt_point_uneven.ldt");
    EXPECT_EQ(comma.planes, point.planes);
    EXPECT_EQ(comma.gammas, point.gammas);
    EXPECT_EQ(comma.intensity, point.intensity);
    EXPECT_EQ(comma.lampSets[0].flux, 1250.5);
    EXPECT_EQ(comma.luminaireName, "Komma-Leuchte");
}

TEST(LdtReader, ExplicitUnevenAnglesAreKeptAndInterpolated) {
    const PhotometricData data = Ldt("ldt_point_uneven.ldt");
    const std::vector<double> planes{0, 7.5, 30, 90, 135, 180, 202.5, 270, 315};
    const std::vector<double> gammas{0, 2.5, 15, 40, 65, 66, 67.5, 90, 180};
    EXPECT_EQ(data.planes, planes);
    EXPECT_EQ(data.gammas, gammas);
    struct Case {
        double c, gamma;
        double expected; // from the stored values at the neighbouring planes and angles
    };
    const auto at = [&](std::size_t plane, std::size_t gamma) {
        return data.intensity[plane][gamma];
    };
    const Case cases[] = {
        {3.75, 0, (at(0, 0) + at(1, 0)) / 2},  // halfway between C0 and C7.5
        {337.5, 0, (at(8, 0) + at(0, 0)) / 2}, // halfway from C315 round to C360
        {-22.5, 0, (at(8, 0) + at(0, 0)) / 2}, // the same direction, C below 0
        {0, 8.75, (at(0, 1) + at(0, 2)) / 2},  // halfway between 2.5 and 15 degrees
        {90, 65.5, (at(3, 4) + at(3, 5)) / 2}, // the one-degree step
        {112.5, 135, (at(3, 7) + at(4, 7) + at(3, 8) + at(4, 8)) / 4},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(IntensityAt(data, c.c, c.gamma), c.expected, 1e-9)
            << "C" << c.c << " gamma " << c.gamma;
    }
}

} // namespace
} // namespace zorvel::photometry
