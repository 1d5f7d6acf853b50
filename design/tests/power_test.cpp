#include "design/power.h"

#include <gtest/gtest.h>

#include <optional>

namespace zorvel::design {
namespace {

TEST(Power, LuminairesTimesLampsTimesWattage) {
    // 12 luminaires of 2 lamps of 36 W over 6 x 8 m lit to 400 lx: 864 W, 18 W/m2,
    // 4.5 W/m2 per 100 lx.
    const std::optional<PowerFigures> p = ComputePower(12, 2, 36, 6 * 8, 400);
    ASSERT_TRUE(p.has_value());
    EXPECT_DOUBLE_EQ(p->watts, 864);
    EXPECT_DOUBLE_EQ(p->wattsPerSquareMetre, 18);
    ASSERT_TRUE(p->wattsPerSquareMetrePer100Lux.has_value());
    EXPECT_DOUBLE_EQ(*p->wattsPerSquareMetrePer100Lux, 4.5);
}

TEST(Power, NoneWithoutAWattageOrFloorAndNoPerLuxFigureWithoutLight) {
    EXPECT_FALSE(ComputePower(12, 2, std::nullopt, 48, 400));
    EXPECT_FALSE(ComputePower(12, 2, 36, 0, 400));
    const std::optional<PowerFigures> dark = ComputePower(12, 2, 36, 48, 0);
    ASSERT_TRUE(dark.has_value());
    EXPECT_FALSE(dark->wattsPerSquareMetrePer100Lux.has_value());
}

TEST(Power, LampWattageSharesTheSetsInputPowerOverItsLamps) {
    EXPECT_EQ(LampWattsOf({2, "T8 36 W", 6700, 76}), 38.0);
    EXPECT_EQ(LampWattsOf({1, "LED", 4000, 0}), std::nullopt); // unknown
    EXPECT_EQ(LampWattsOf({0, "bad", 4000, 40}), std::nullopt);
}

} // namespace
} // namespace zorvel::design
