#include "photometry/cu_table.h"
#include "photometry/direct_ratio.h"
#include "photometry/interreflection.h"
#include "photometry/light_distribution.h"
#include "photometry/tests/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace zorvel::photometry {
namespace {

Reflectances SurfacesOf(int column, double floor) {
    return {CuColumns[column].ceilingPercent / 100.0, CuColumns[column].wallPercent / 100.0, floor};
}

TEST(CuTable, ByRoomIndexAndByCavityRatioAreOneModel) {
    const LuminaireOutput luminaire{0.6, 0.2, 0.7};
    for (const double k : {0.6, 1.0, 2.5, 5.0, 40.0}) {
        for (int column = 0; column < CuColumnCount; ++column) {
            const Reflectances surfaces = SurfacesOf(column, 0.2);
            EXPECT_NEAR(UtilizationFactor(k, surfaces, luminaire),
                        UtilizationFactorAtCavityRatio(5 / k, surfaces, luminaire), 1e-14)
                << "k " << k << " column " << column;
        }
    }
}

TEST(CuTable, CavityRatioZeroIsTheLimitOfTinyRatios) {
    const PhotometricData data = testing::CosinePower(1.5, 1000, 150, 6000);
    for (const double floor : {0.0, 0.1, 0.2, 0.3}) {
        const CuTable table = ComputeCuTable(SummariseDistribution(data), floor);
        const LightOutput output = LightOutputRatios(data);
        const ZoneShares shares = SummariseDistribution(data).downwardZones;
        for (int column = 0; column < CuColumnCount; ++column) {
            for (const double tiny : {1e-6, 1e-9}) {
                const LuminaireOutput near{output.downward, output.upward,
                                           ZonalDirectRatio(shares, tiny)};
                EXPECT_NEAR(table[0][column],
                            UtilizationFactorAtCavityRatio(tiny, SurfacesOf(column, floor), near),
                            1e-4)
                    << "floor " << floor << " column " << column << " RCR " << tiny;
            }
            EXPECT_TRUE(std::isfinite(table[0][column]));
        }
    }
}

TEST(CuTable, InfiniteRoomBouncesBetweenFloorAndCeiling) {
    // At RCR 0 all downward light reaches the floor cavity; light reflected there returns from
    // the ceiling cavity: CU = DLOR / (1 - floor * ceiling), within the model's form factor
    // (0.999 instead of 1 at RCR 0). With a black floor CU is the DLOR itself.
    const double dlor = 0.7;
    const double lampFlux = 2 * std::numbers::pi * 1000 / 3 / dlor;
    const PhotometricData data = testing::CosinePower(2, 1000, 0, lampFlux);
    for (const double floor : {0.0, 0.1, 0.2, 0.3}) {
        const CuTable table = ComputeCuTable(SummariseDistribution(data), floor);
        for (int column = 0; column < CuColumnCount; ++column) {
            const double ceiling = CuColumns[column].ceilingPercent / 100.0;
            EXPECT_NEAR(table[0][column], dlor / (1 - floor * ceiling), 2e-3)
                << "floor " << floor << " column " << column;
        }
    }
}

TEST(CuTable, BelievableShape) {
    const PhotometricData data = testing::CosinePower(3, 1000, 100, 5000);
    const CuTable low = ComputeCuTable(SummariseDistribution(data), 0.1);
    const CuTable table = ComputeCuTable(SummariseDistribution(data), 0.2);
    // Column pairs differing in the walls only, then in the ceiling (and walls).
    const std::pair<int, int> darkerWalls[] = {{0, 1},   {1, 2},   {2, 3},   {4, 5},
                                               {5, 6},   {6, 7},   {8, 9},   {9, 10},
                                               {11, 12}, {12, 13}, {14, 15}, {15, 16}};
    const std::pair<int, int> darkerCeiling[] = {{0, 4}, {5, 8}, {9, 12}, {13, 16}, {16, 17}};
    for (int row = 0; row < CuRowCount; ++row) {
        for (int column = 0; column < CuColumnCount; ++column) {
            EXPECT_GT(table[row][column], 0.1);
            if (row > 0) {
                EXPECT_LT(table[row][column], table[row - 1][column]) << row << "/" << column;
            }
            // The floor's light returns only from a reflecting ceiling or walls.
            if (column == CuColumnCount - 1) {
                EXPECT_NEAR(table[row][column], low[row][column], 1e-12) << row;
            } else {
                EXPECT_GT(table[row][column], low[row][column]) << row << "/" << column;
            }
        }
        for (const auto& [bright, dark] : darkerWalls) {
            if (row == 0) { // in the infinite room the walls play no part
                EXPECT_NEAR(table[row][bright], table[row][dark], 1e-12) << bright << "/" << dark;
            } else {
                EXPECT_GT(table[row][bright], table[row][dark])
                    << row << ": " << bright << "/" << dark;
            }
        }
        for (const auto& [bright, dark] : darkerCeiling) {
            EXPECT_GT(table[row][bright], table[row][dark]) << row << ": " << bright << "/" << dark;
        }
    }
}

TEST(CuTable, FloorReflectanceMustBeAFraction) {
    const PhotometricData data = testing::CosinePower(1, 1000, 0, 5000);
    for (const double floor : {-0.1, 1.0, 20.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(ComputeCuTable(SummariseDistribution(data), floor), std::invalid_argument)
            << floor;
    }
}

} // namespace
} // namespace zorvel::photometry
