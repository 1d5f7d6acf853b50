// The sample types' own tables: their descriptions, the factor tables computed from them, and
// the same tables from their distributions sampled as a photometric file holds them.
#include "photometry/direct_ratio.h"
#include "photometry/factor_table.h"
#include "photometry/flux_code.h"
#include "photometry/tests/fixtures.h"
#include "tools/sample_photometry/sample_luminaires.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <utility>

namespace zorvel::photometry {
namespace {

constexpr double Pi = std::numbers::pi;

TEST(SampleLuminaires, EightTypesWithLamps) {
    const auto luminaires = SampleLuminaires();
    ASSERT_EQ(luminaires.size(), 8u);
    for (const auto& luminaire : luminaires) {
        EXPECT_FALSE(luminaire.displayName.empty());
        EXPECT_FALSE(luminaire.lamps.empty()) << luminaire.displayName;
        EXPECT_GT(luminaire.downward + luminaire.upward, 0.4) << luminaire.displayName;
        EXPECT_LE(luminaire.downward + luminaire.upward, 1.0) << luminaire.displayName;
    }
    EXPECT_EQ(luminaires[0].displayName, "Встраиваемый растровый, 4x18");
}

TEST(SampleTables, MagnitudesAtHighReflectances) {
    const auto luminaires = SampleLuminaires();
    struct Case {
        int type; // 1-based, as in the catalogue
        double atK1, atK5;
    };
    const Case cases[] = {{1, 0.52, 0.75}, {2, 0.34, 0.58}, {7, 0.67, 0.88}};
    for (const Case& c : cases) {
        const FactorRows table = ComputeFactorTable(luminaires[c.type - 1]);
        EXPECT_NEAR(table[2][0], c.atK1, 0.01) << "type " << c.type;
        EXPECT_NEAR(table[9][0], c.atK5, 0.01) << "type " << c.type;
    }
}

TEST(SampleTables, RiseWithRoomIndexAndFallWithReflectances) {
    // Column pairs (brighter, darker) that differ in one surface only.
    const std::pair<int, int> darker[] = {{0, 1}, {1, 2}, {1, 3}, {2, 4}, {3, 4}, {4, 5}, {5, 6}};
    for (const auto& luminaire : SampleLuminaires()) {
        const FactorRows table = ComputeFactorTable(luminaire);
        for (int row = 0; row < UtilTableRows; ++row) {
            for (int column = 0; column < UtilFactorColumns; ++column) {
                EXPECT_GT(table[row][column], 0.1) << luminaire.displayName;
                EXPECT_LT(table[row][column], 1.0) << luminaire.displayName;
                if (row > 0) {
                    EXPECT_GT(table[row][column], table[row - 1][column])
                        << luminaire.displayName << " row " << row << " column " << column;
                }
            }
            for (const auto& [bright, dark] : darker) {
                EXPECT_GT(table[row][bright], table[row][dark])
                    << luminaire.displayName << " row " << row << " columns " << bright << "/"
                    << dark;
            }
        }
    }
}

TEST(SampleTables, ColumnZeroOfAllTypesIsTheBrightest) {
    for (const auto& luminaire : SampleLuminaires()) {
        const FactorRows table = ComputeFactorTable(luminaire);
        for (int row = 0; row < UtilTableRows; ++row) {
            for (int column = 1; column < UtilFactorColumns; ++column) {
                EXPECT_GT(table[row][0], table[row][column]) << luminaire.displayName;
            }
        }
    }
}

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

} // namespace
} // namespace zorvel::photometry
