#include "photometry/polar_curves.h"
#include "photometry/tests/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <numbers>

namespace zorvel::photometry {
namespace {

// A rotationally symmetric luminaire of 300 cd·cos(gamma) below and 40 cd·|cos(gamma)| above
// for a 2000 lm lamp: 150 and 20 cd/klm, the same in every plane.
TEST(PolarCurves, EveryDegreeInCandelasPerKilolumen) {
    const PolarCurves curves = PolarCurvesOf(testing::CosinePower(1, 300, 40, 2000));
    ASSERT_EQ(curves.gammas.size(), 181u);
    for (std::size_t i = 0; i < curves.gammas.size(); ++i) {
        const double gamma = static_cast<double>(i);
        EXPECT_EQ(curves.gammas[i], gamma);
        const double cosine = std::cos(gamma * std::numbers::pi / 180);
        const double expected = gamma <= 90 ? 150 * cosine : 20 * -cosine;
        for (const PlanePair* pair : {&curves.c0c180, &curves.c90c270}) {
            ASSERT_EQ(pair->ahead.size(), curves.gammas.size());
            ASSERT_EQ(pair->behind.size(), curves.gammas.size());
            EXPECT_NEAR(pair->ahead[i], expected, 1e-9) << gamma;
            EXPECT_NEAR(pair->behind[i], expected, 1e-9) << gamma;
        }
    }
}

} // namespace
} // namespace zorvel::photometry
