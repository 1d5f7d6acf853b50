#include "photometry/direct_ratio.h"
#include "photometry/factor_table.h"
#include "photometry/light_distribution.h"
#include "photometry/sample_luminaires.h"
#include "photometry/tests/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zorvel::photometry {
namespace {

constexpr double Pi = std::numbers::pi;

// The factor table's own promises: rising with the room index, falling as any reflectance
// falls (column pairs differing in one surface), never clamped at 1.
void ExpectBelievable(const FactorRows& table, const std::string& what) {
    const std::pair<int, int> darker[] = {{0, 1}, {1, 2}, {1, 3}, {3, 4}, {4, 5}, {2, 4}, {5, 6}};
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            EXPECT_GT(table[row][column], 0.05) << what << " row " << row << " col " << column;
            EXPECT_LT(table[row][column], 1.3) << what << " row " << row << " col " << column;
            if (row > 0) {
                EXPECT_GT(table[row][column], table[row - 1][column])
                    << what << " row " << row << " col " << column;
            }
        }
        for (const auto& [bright, dark] : darker) {
            EXPECT_GE(table[row][bright], table[row][dark])
                << what << " row " << row << " cols " << bright << "/" << dark;
        }
    }
}

TEST(FactorTable, FluxCodeChainAgreesWithTheBundledSampleTables) {
    for (const SampleLuminaire& sample : SampleLuminaires()) {
        const double n = sample.cosinePower;
        const double lampFlux = 2 * Pi * 1000 / (n + 1) / sample.downward;
        const double upPeak = sample.upward * lampFlux / Pi;
        const PhotometricData data = testing::CosinePower(n, 1000, upPeak, lampFlux);

        const PerRoomIndex measured =
            DirectRatiosOf(SummariseDistribution(data), DirectRatioMethod::FluxCode);
        const PerRoomIndex closedForm = DirectRatios(CosinePowerFluxCode(n));
        for (int i = 0; i < UtilTableRows; ++i) {
            EXPECT_NEAR(measured[i], closedForm[i], 1e-4) << sample.displayName << " row " << i;
        }
        const FactorRows fromData =
            ComputeFactorTable(SummariseDistribution(data), DirectRatioMethod::FluxCode);
        const FactorRows bundled = ComputeFactorTable(sample);
        for (int row = 0; row < UtilTableRows; ++row) {
            for (int column = 0; column < UtilFactorColumns; ++column) {
                EXPECT_NEAR(fromData[row][column], bundled[row][column], 3e-4)
                    << sample.displayName << " row " << row << " col " << column;
            }
        }
        ExpectBelievable(fromData, sample.displayName + " flux code");
        ExpectBelievable(ComputeFactorTable(SummariseDistribution(data), DirectRatioMethod::Lm57),
                         sample.displayName + " zonal");
    }
}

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
        const double expected =
            std::pow(std::cos(n * Pi / 18), 3) - std::pow(std::cos((n + 1) * Pi / 18), 3);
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
