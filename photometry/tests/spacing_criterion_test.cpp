#include "photometry/formats/photometric_file.h"
#include "photometry/spacing_criterion.h"
#include "photometry/tests/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace zorvel::photometry {
namespace {

// For I0·cos^n the criterion has the closed form SC = 2·tan(arccos 2^(-1/(n + 3))).
TEST(SpacingCriterion, MatchesTheClosedFormOfCosinePowers) {
    struct Case {
        double n;
        double published; // to two decimals
    };
    const Case cases[] = {{1, 1.29}, {2, 1.13}, {3, 1.02}};
    for (const Case& c : cases) {
        const PhotometricData data = testing::CosinePower(c.n, 1000, 0, 3000, 0.5);
        const double closedForm = 2.0 * std::tan(std::acos(std::pow(2.0, -1.0 / (c.n + 3))));
        const SpacingCriteria criteria = SpacingCriterion(data);
        EXPECT_NEAR(criteria.planeC0, closedForm, 0.002) << "n = " << c.n;
        EXPECT_NEAR(criteria.planeC90, closedForm, 0.002) << "n = " << c.n;
        EXPECT_NEAR(criteria.planeC0, c.published, 0.005) << "n = " << c.n;
    }
}

// A luminaire that leans its light towards one side of each plane: I = I0·cos θ·(1 + a·sin C·sin θ)
// sends more towards C90 than towards C270, but the two halves add up to 2·I0·cos θ, so the
// midpoint between two of them, lit from C90 by one and from C270 by the other, gets what it
// would get between two cosine luminaires: SC = 2·tan(arccos 2^(-1/4)) in both planes. One
// half-plane alone would give a wider spacing in C90 and a closer one in C270.
TEST(SpacingCriterion, TakesBothHalvesOfThePlane) {
    for (const double lean : {0.0, 0.1, 0.3, 0.6}) {
        PhotometricData data;
        data.lampSets = {LampSet{1, "lamp", 1000}};
        for (int c = 0; c < 360; c += 15) {
            data.planes.push_back(c);
        }
        for (int g = 0; g <= 180; g += 1) {
            data.gammas.push_back(g);
        }
        for (const double c : data.planes) {
            std::vector<double>& curve = data.intensity.emplace_back();
            for (const double g : data.gammas) {
                const double theta = g * std::numbers::pi / 180;
                const double side = std::sin(c * std::numbers::pi / 180) * std::sin(theta);
                curve.push_back(g <= 90 ? 1000 * std::cos(theta) * (1 + lean * side) : 0);
            }
        }
        const double closedForm = 2.0 * std::tan(std::acos(std::pow(2.0, -0.25)));
        const SpacingCriteria criteria = SpacingCriterion(data);
        EXPECT_NEAR(criteria.planeC0, closedForm, 0.002) << "lean " << lean;
        EXPECT_NEAR(criteria.planeC90, closedForm, 0.002) << "lean " << lean;
        EXPECT_NEAR(SpacingCriterionInPlane(data, 270), closedForm, 0.002) << "lean " << lean;
    }
}

TEST(SpacingCriterion, IsZeroWithoutLightStraightDown) {
    PhotometricData data = testing::CosinePower(1, 1000, 0, 3000, 0.5);
    data.intensity[0][0] = 0;
    EXPECT_EQ(SpacingCriterion(data).planeC0, 0);
}

// Real luminaires. Opal panels and downlights spread light about like cos^1 to cos^3 (SC 1.0
// to 1.3 by the closed form); a linear luminaire with a narrow optic across its length spaces
// much closer across (C0) than along; a canopy light whose intensity peaks far off the nadir
// spaces wider than any cosine power. A luminaire symmetric about its axis has one criterion.
TEST(SpacingCriterion, IsBelievableForRealFiles) {
    struct Case {
        std::string file;
        double c0Low, c0High, c90Low, c90High;
    };
    const Case cases[] = {
        {"glare/sample_02.ldt", 1.0, 1.35, 1.0, 1.35}, // opal square panel
        {"real/5.IES", 1.0, 1.35, 1.0, 1.35},          // linear diffuser
        {"real/7.IES", 1.0, 1.35, 1.0, 1.35},          // downlight
        {"glare/sample_01.ldt", 0.3, 0.7, 0.7, 1.1},   // narrow optic across
        {"real/1.IES", 2.0, 5.0, 2.0, 5.0},            // canopy, brighter at 30 degrees than below
    };
    for (const Case& c : cases) {
        const SpacingCriteria criteria =
            SpacingCriterion(ReadPhotometricFile(testing::FixturePath(c.file)));
        EXPECT_GT(criteria.planeC0, c.c0Low) << c.file;
        EXPECT_LT(criteria.planeC0, c.c0High) << c.file;
        EXPECT_GT(criteria.planeC90, c.c90Low) << c.file;
        EXPECT_LT(criteria.planeC90, c.c90High) << c.file;
        // The midpoint sees both halves of the plane: the criterion is the plane's, whichever
        // half it is asked from.
        const PhotometricData data = ReadPhotometricFile(testing::FixturePath(c.file));
        EXPECT_NEAR(SpacingCriterionInPlane(data, 90), SpacingCriterionInPlane(data, 270), 1e-9)
            << c.file;
        EXPECT_NEAR(SpacingCriterionInPlane(data, 0), SpacingCriterionInPlane(data, 180), 1e-9)
            << c.file;
    }
    const SpacingCriteria round =
        SpacingCriterion(ReadPhotometricFile(testing::FixturePath("real/7.IES")));
    EXPECT_DOUBLE_EQ(round.planeC0, round.planeC90);
}

} // namespace
} // namespace zorvel::photometry
