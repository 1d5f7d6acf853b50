#include "photometry/cu_table.h"
#include "photometry/factor_table.h"
#include "photometry/formats/photometric_file.h"
#include "photometry/light_distribution.h"
#include "photometry/tests/fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvel::photometry {
namespace {

// Six manufacturers' files as published: each must read and give tables a lighting engineer
// believes.
TEST(RealFiles, ReadAndGiveBelievableTables) {
    struct Case {
        std::string file;
        std::size_t planes; // after expansion to the full circle (0: not checked)
        double upward;      // ULOR, -1: below 0.02
        std::string number; // the start of [LUMCAT] (a no-break space before it dropped)
        std::string lamp;   // the start of [LAMP]
    };
    const Case cases[] = {
        {"real/1.IES", 44, 0.24, "PRT70/480, PRT70/480/D10", "ONE HUNDRED NINETY-TWO WHITE"},
        {"real/3.IES", 24, -1, "", "ARBAY2-95"},
        {"real/4.IES", 0, -1, "BAYLED78W+GDBAYLED78FP (with standoffs installed)", "THREE WHITE"},
        {"real/5.IES", 0, -1, "BOA2-10D10+BOA2LED-40N", "ONE HUNDRED TWENTY"},
        {"real/6.IES", 8, -1, "", "49"},
        {"real/7.IES", 1, -1, "DLED6R8Y", "TWENTY-FOUR WHITE"},
    };
    for (const Case& c : cases) {
        const PhotometricData data = ReadPhotometricFile(testing::FixturePath(c.file));
        EXPECT_TRUE(data.absolute) << c.file;
        if (c.planes > 0) {
            EXPECT_EQ(data.planes.size(), c.planes) << c.file;
        }
        EXPECT_TRUE(data.luminaireNumber.starts_with(c.number)) << data.luminaireNumber;
        EXPECT_EQ(c.number.empty(), data.luminaireNumber.empty()) << data.luminaireNumber;
        ASSERT_EQ(data.lampSets.size(), 1u) << c.file;
        EXPECT_TRUE(data.lampSets[0].type.starts_with(c.lamp)) << data.lampSets[0].type;
        const LightOutput output = LightOutputRatios(data);
        EXPECT_NEAR(output.downward + output.upward, 1, 1e-9) << c.file;
        if (c.upward < 0) {
            EXPECT_LT(output.upward, 0.02) << c.file;
        } else {
            EXPECT_NEAR(output.upward, c.upward, 0.01) << c.file;
        }
        for (const DirectRatioMethod method :
             {DirectRatioMethod::FluxCode, DirectRatioMethod::Lm57}) {
            const FactorRows table = ComputeFactorTable(SummariseDistribution(data), method);
            for (int row = 0; row < UtilTableRows; ++row) {
                for (int column = 0; column < UtilFactorColumns; ++column) {
                    EXPECT_GT(table[row][column], 0.1) << c.file;
                    EXPECT_LT(table[row][column], 1.25) << c.file;
                    if (row > 0) {
                        EXPECT_GT(table[row][column], table[row - 1][column]) << c.file;
                    }
                    if (column > 0 && column != 3) { // 0.7/0.3 against 0.5/0.5 is no order
                        EXPECT_LE(table[row][column], table[row][column - 1]) << c.file;
                    }
                }
            }
        }
        const CuTable cu = ComputeCuTable(SummariseDistribution(data), 0.2);
        for (int row = 1; row < CuRowCount; ++row) {
            for (int column = 0; column < CuColumnCount; ++column) {
                EXPECT_LT(cu[row][column], cu[row - 1][column]) << c.file;
            }
        }
    }
}

} // namespace
} // namespace zorvel::photometry
