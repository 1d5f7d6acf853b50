// The angle of a direction in the plan, against the standard library's atan2.
#include "roomlight/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zorvel::roomlight {
namespace {

TEST(AngleDegrees, TheMainDirections) {
    struct Case {
        double y, x, degrees;
    };
    const Case cases[] = {{0, 1, 0},    {1, 1, 45},   {1, 0, 90}, {1, -1, 135},
                          {-1, 1, -45}, {-1, 0, -90}, {0, 0, 0},  {2, 2 * std::sqrt(3.0), 30}};
    for (const Case& c : cases) {
        EXPECT_NEAR(AngleDegrees(c.y, c.x), c.degrees, 1e-3) << c.y << ", " << c.x;
    }
    EXPECT_NEAR(std::abs(AngleDegrees(0, -1)), 180, 1e-3);
}

TEST(AngleDegrees, WithinAThousandthOfADegreeAllRound) {
    double worst = 0;
    for (int i = 0; i < 36000; ++i) {
        const double radians = (i * 0.01 - 180) * std::numbers::pi / 180;
        for (const double length : {1e-3, 1.0, 250.0}) {
            const double y = length * std::sin(radians);
            const double x = length * std::cos(radians);
            const double exact = std::atan2(y, x) * 180 / std::numbers::pi;
            double difference = std::abs(AngleDegrees(y, x) - exact);
            difference = std::min(difference, std::abs(difference - 360));
            worst = std::max(worst, difference);
        }
    }
    EXPECT_LT(worst, 1e-3);
}

} // namespace
} // namespace zorvel::roomlight
