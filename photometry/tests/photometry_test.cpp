#include "photometry/flux_code.h"
#include "photometry/interreflection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvel::photometry {
namespace {

TEST(FluxCode, CosinePowerSharesWithinTheZoneAngles) {
    struct Case {
        double n, a, b, c;
    };
    // share within gamma = 1 - cos^(n+1)(gamma), in percent
    const Case cases[] = {
        {0, 25, 50, 75},             // uniform intensity
        {1, 43.75, 75, 93.75},       // Lambertian
        {2, 57.8125, 87.5, 98.4375}, // cos^2
        {3, 68.359375, 93.75, 99.609375},
    };
    for (const Case& c : cases) {
        const FluxCode code = CosinePowerFluxCode(c.n);
        EXPECT_NEAR(code.a, c.a, 1e-9) << "n=" << c.n;
        EXPECT_NEAR(code.b, c.b, 1e-9) << "n=" << c.n;
        EXPECT_NEAR(code.c, c.c, 1e-9) << "n=" << c.n;
        EXPECT_EQ(code.d, 100) << "n=" << c.n;
    }
}

TEST(DirectRatios, LambertianAtKnownRoomIndices) {
    const PerRoomIndex dr = DirectRatios(CosinePowerFluxCode(1));
    // a=43.75 b=75 c=93.75 d=100 with the coefficients of each room index, worked by hand.
    struct Case {
        int row;
        double expected;
    };
    const Case cases[] = {
        {0, (43.75 * 943 - 75 * 317 + 93.75 * 145 - 100 * 27) / 100000.0}, // k = 0.6: 0.284
        {2, (43.75 * 636 + 75 * 121 + 93.75 * 88 - 100 * 15) / 100000.0},  // k = 1: 0.4365
        {9, (43.75 * 231 - 75 * 99 + 93.75 * 748 + 100 * 107) / 100000.0}, // k = 5: 0.835
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(dr[c.row], c.expected, 1e-12) << "row " << c.row;
    }
    EXPECT_NEAR(dr[2], 0.4365, 1e-9);
}

TEST(DirectRatios, RiseWithRoomIndexAndNarrowerBeam) {
    for (double n : {0.5, 1.0, 1.2, 1.5, 2.0, 3.0, 5.0, 6.0, 10.0}) {
        const PerRoomIndex dr = DirectRatios(CosinePowerFluxCode(n));
        const PerRoomIndex narrower = DirectRatios(CosinePowerFluxCode(n + 1));
        for (int i = 0; i < UtilTableRows; ++i) {
            EXPECT_GT(dr[i], 0) << "n=" << n << " row " << i;
            EXPECT_LT(dr[i], 1) << "n=" << n << " row " << i;
            EXPECT_GT(narrower[i], dr[i]) << "n=" << n << " row " << i;
            if (i > 0) {
                EXPECT_GT(dr[i], dr[i - 1]) << "n=" << n << " row " << i;
            }
        }
    }
}

// A published table of a recessed mirror-louvre luminaire (LOR 0.75, stated direct ratios) and
// what the model gives for it with a black floor.
struct PublishedColumn {
    Reflectances surfaces;
    PerRoomIndex published;
    PerRoomIndex model;
};

TEST(UtilizationFactor, AgreesWithPublishedLouvreTable) {
    const PerRoomIndex statedDr{.310, .412, .495, .576, .635, .723, .777, .814, .857, .883};
    const PublishedColumn columns[] = {
        {{0.7, 0.5, 0},
         {.32, .40, .45, .51, .54, .60, .63, .65, .68, .69},
         {.34, .41, .47, .52, .56, .61, .64, .66, .68, .70}},
        {{0.3, 0.1, 0},
         {.23, .30, .36, .42, .46, .52, .56, .59, .62, .64},
         {.25, .32, .38, .44, .49, .55, .59, .62, .65, .67}},
    };
    for (const PublishedColumn& column : columns) {
        for (int i = 0; i < UtilTableRows; ++i) {
            const double uf = UtilizationFactor(RowRoomIndex[i], column.surfaces,
                                                LuminaireOutput{0.75, 0, statedDr[i]});
            // The model agrees with measured tables to about 0.03; the published values carry
            // two digits, hence half a step more.
            EXPECT_NEAR(uf, column.published[i], 0.035)
                << "ceiling " << column.surfaces.ceiling << " row " << i;
            EXPECT_NEAR(uf, column.model[i], 0.01)
                << "ceiling " << column.surfaces.ceiling << " row " << i;
        }
    }
}

TEST(UtilizationFactor, LimitingCases) {
    // No light output, no light on the plane.
    EXPECT_EQ(UtilizationFactor(1.0, {0.7, 0.5, 0.3}, {0, 0, 0.5}), 0);
    // Black room: only the direct light arrives.
    EXPECT_NEAR(UtilizationFactor(2.0, {0, 0, 0}, {0.6, 0.3, 0.7}), 0.6 * 0.7, 1e-12);
    // Upward light reaches the plane only through a reflecting ceiling.
    const LuminaireOutput upOnly{0, 0.5, 0.5};
    EXPECT_EQ(UtilizationFactor(1.5, {0, 0.5, 0.1}, upOnly), 0);
    EXPECT_GT(UtilizationFactor(1.5, {0.7, 0.5, 0.1}, upOnly), 0.1);
}

} // namespace
} // namespace zorvel::photometry
