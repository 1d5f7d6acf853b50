// The room's response solved once agrees with the exchange iterated for each layout, on every
// patch and point, in rooms from small to large and with reflectances up to near 1.
#include "roomlight/exchange_solution.h"
#include "roomlight/room_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zorvel::roomlight {
namespace {

TEST(ExchangeSolution, SolvesTwoFacingPlatesInClosedForm) {
    // Two patches that see only each other (F = [[0, 1], [1, 0]]): M1 = r1 (E1 + M2) and
    // M2 = r2 (E2 + M1), so M1 = (r1 E1 + r1 r2 E2) / (1 - r1 r2) and M2 likewise. The rows
    // (1, 0) and (0, 1) read M1 and M2 and respond to E1 and E2 by those coefficients.
    const double r1 = 0.8;
    const double r2 = 0.5;
    const ExchangeSolution solution({0, 1, 1, 0}, {r1, r2});
    std::vector<double> rows{1, 0, 0, 1}; // read M1, then M2
    solution.RespondInPlace(rows);
    const double d = 1 - r1 * r2;
    EXPECT_NEAR(rows[0], r1 / d, 1e-12);      // M1 per E1
    EXPECT_NEAR(rows[1], r1 * r2 / d, 1e-12); // M1 per E2: E2 reflected by 2, then by 1
    EXPECT_NEAR(rows[2], r2 * r1 / d, 1e-12); // M2 per E1
    EXPECT_NEAR(rows[3], r2 / d, 1e-12);      // M2 per E2
}

TEST(ExchangeSolution, RefusesAnExchangeThatCannotBeFactorised) {
    // Two plates of reflectance 1 facing each other keep their light for ever: A is singular.
    const ExchangeSolution solution({0, 1, 1, 0}, {1, 1});
    EXPECT_FALSE(solution.Solved());
    std::vector<double> rows{1, 0};
    solution.RespondInPlace(rows);
    EXPECT_EQ(rows, (std::vector<double>{0, 0}));
}

TEST(RoomResponse, FallsBackToIterationsWhenTheExchangeCannotBeFactorised) {
    const RoomModel model({4, 4, 4, {1, 1, 1}}, 0.8, {{2, 2}}, 1.2, {}, {}, Solution::Precomputed);
    EXPECT_FALSE(model.ResponsePrecomputed());
    const ReturnedLight light = model.Returned(std::vector<double>(model.Patches().size(), 100));
    EXPECT_GT(light.iterations, 0);
    ASSERT_EQ(light.onPlane.size(), 1u);
    EXPECT_GT(light.onPlane[0], 0);
}

TEST(ExchangeSolution, RefusesAnExchangeOfTheWrongSize) {
    const ExchangeSolution solution({0, 1, 1}, {0.5, 0.5});
    std::vector<double> rows{1, 2};
    solution.RespondInPlace(rows);
    EXPECT_EQ(rows, (std::vector<double>{0, 0}));
}

double Largest(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

void ExpectClose(const std::vector<double>& iterated, const std::vector<double>& solved,
                 const char* what) {
    ASSERT_EQ(iterated.size(), solved.size()) << what;
    // The iteration stops when no exitance changes by more than 1e-6 of the largest; what is
    // left then is a few times that.
    const double tolerance = 2e-5 * Largest(iterated);
    for (std::size_t i = 0; i < iterated.size(); ++i) {
        EXPECT_NEAR(iterated[i], solved[i], tolerance) << what << ' ' << i;
    }
}

TEST(RoomResponse, AgreesWithTheIteratedExchange) {
    struct Case {
        double length, width, height;
        Reflectances reflectances;
    };
    const Case cases[] = {
        {3, 3, 2.8, {0.7, 0.5, 0.2}},  {12, 8, 3.2, {0.8, 0.7, 0.3}}, {30, 20, 6, {0.7, 0.5, 0.2}},
        {20, 3, 3, {0.95, 0.95, 0.9}}, {6, 4, 3, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " x " + std::to_string(c.width));
        const RoomBox box{c.length, c.width, c.height, c.reflectances};
        const std::vector<PlanPoint> points{
            {0.3, 0.3}, {c.length / 2, c.width / 2}, {c.length - 0.2, c.width / 3}};
        const RoomModel iterated(box, 0.8, points, 1.2, points);
        const RoomModel solved(box, 0.8, points, 1.2, points, {}, Solution::Precomputed);
        ASSERT_FALSE(iterated.ResponsePrecomputed());
        ASSERT_TRUE(solved.ResponsePrecomputed());
        // Uneven direct light: the floor brighter towards x = length, the walls dimmer, the
        // ceiling lit from above a little.
        std::vector<double> direct;
        for (const Patch& patch : solved.Patches()) {
            switch (patch.surface) {
            case Surface::Floor:
                direct.push_back(300 + 400 * patch.centre.x / c.length);
                break;
            case Surface::Ceiling:
                direct.push_back(40);
                break;
            default:
                direct.push_back(150 * (1 - patch.centre.z / c.height));
            }
        }
        const ReturnedLight a = iterated.Returned(direct);
        const ReturnedLight b = solved.Returned(direct);
        EXPECT_GT(a.iterations, 0);
        EXPECT_EQ(b.iterations, 0);
        ExpectClose(a.onPatches, b.onPatches, "patch");
        ExpectClose(a.onPlane, b.onPlane, "plane point");
        ExpectClose(a.cylindrical, b.cylindrical, "cylinder");
        ExpectClose(a.horizontalAtCylinders, b.horizontalAtCylinders, "horizontal");
    }
}

} // namespace
} // namespace zorvel::roomlight
