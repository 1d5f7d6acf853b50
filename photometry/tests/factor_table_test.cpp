#include "photometry/direct_ratio.h"
#include "photometry/factor_table.h"
#include "photometry/light_distribution.h"
#include "photometry/tests/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zorvel::photometry {
namespace {

TEST(FactorTable, ZonalDirectRatiosByHand) {
    struct Case {
        ZoneShares shares;
        double cavityRatio, expected;
    };
    const ZoneShares nadir{1, 0, 0, 0, 0, 0, 0, 0, 0};
    const ZoneShares grazing{0, 0, 0, 0, 0, 0, 0, 0, 1};
    const ZoneShares halves{0.5, 0, 0, 0, 0.5, 0, 0, 0, 0};
    const Case cases[] = {
        {nadir, 10, 1},
        {grazing, 0, 1},
        {grazing, 1, std::exp(-2.1)},
        {grazing, 5, std::exp(-2.1 * std::pow(5, 0.8))},
        {halves, 2.5, 0.5 + 0.5 * std::exp(-0.136 * std::pow(2.5, 1.16))},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ZonalDirectRatio(c.shares, c.cavityRatio), c.expected, 1e-12)
            << "RCR " << c.cavityRatio;
    }
}

TEST(FactorTable, ZonalDirectRatiosOfACosineSourceFollowTheRoomIndex) {
    const PhotometricData data = testing::CosinePower(2, 1000, 0, 5000);
    const ZoneShares shares = SummariseDistribution(data).downwardZones;
    double sum = 0;
    for (int n = 0; n < 9; ++n) {
        const double expected = std::pow(std::cos(n * std::numbers::pi / 18), 3) -
                                std::pow(std::cos((n + 1) * std::numbers::pi / 18), 3);
        EXPECT_NEAR(shares[n], expected, 1e-4) << "zone " << n;
        sum += shares[n];
    }
    EXPECT_NEAR(sum, 1, 1e-12);
    const PerRoomIndex ratios =
        DirectRatiosOf(SummariseDistribution(data), DirectRatioMethod::Lm57);
    for (int i = 0; i < UtilTableRows; ++i) {
        EXPECT_DOUBLE_EQ(ratios[i], ZonalDirectRatio(shares, 5 / RowRoomIndex[i]));
    }
}

TEST(FactorTable, FactorsAboveOneAreKept) {
    // A narrow absolute LED luminaire: all its flux downward, in a bright room.
    PhotometricData data = testing::CosinePower(12, 5000, 0, 0);
    data.absolute = true;
    data.lampSets = {LampSet{24, "LED", 0}};
    for (const DirectRatioMethod method : {DirectRatioMethod::FluxCode, DirectRatioMethod::Lm57}) {
        const FactorRows table = ComputeFactorTable(SummariseDistribution(data), method);
        const PerRoomIndex direct = DirectRatiosOf(SummariseDistribution(data), method);
        const double expected =
            UtilizationFactor(5, ColumnReflectances[0], LuminaireOutput{1, 0, direct[9]});
        EXPECT_GT(expected, 1);
        EXPECT_NEAR(table[9][0], expected, 1e-12);
    }
}

} // namespace
} // namespace zorvel::photometry
