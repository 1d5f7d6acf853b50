// The analytical cases of CIE 171:2006: a point source, a Lambertian area source, the
// configuration factors of a uniformly lit floor and the integrating cube.
#include "roomlight/luminaire_light.h"
#include "roomlight/room_light.h"
#include "roomlight/room_model.h"
#include "roomlight/tests/cosine_luminaire.h"
#include "roomlight/tests/reference_rooms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace zorvel::roomlight {
namespace {

using testing::CosinePowerLuminaire;
using testing::CsvRows;

TEST(Cie171, PointSourceOnAHorizontalPlane) {
    const photometry::PhotometricData data = CosinePowerLuminaire(1, 1000, 1000);
    const Distribution distribution(data, 1);
    // The source 3 m above the plane's centre (2, 2): a luminaire at the ceiling of a room 3 m
    // high, the plane being the floor.
    const Luminaires luminaires{.distribution = &distribution, .positions = {{2, 2}}};
    const auto rows = CsvRows("cie171/cie171_tc5_2_point_lambertian.csv");
    ASSERT_EQ(rows.size(), 10u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at(0));
        const Vec3 point{2 + std::stod(row.at(1)), 2 + std::stod(row.at(2)), 0};
        const double reference = std::stod(row.at(4));
        EXPECT_NEAR(DirectAt(luminaires, 3, point, {0, 0, 1}), reference, reference * 0.01);
    }
}

TEST(Cie171, LambertianPanelOnAWallAndTheFloor) {
    // 1 m x 1 m at 1000 cd/m2: I0 = 1000 cd. Seen from 0.25 m below the ceiling the panel is
    // far larger than a fifth of the distance, so it is cut into pieces.
    const photometry::PhotometricData data = CosinePowerLuminaire(1, 1000, 1000);
    const Distribution distribution(data, 1);
    const Luminaires luminaires{.distribution = &distribution,
                                .positions = {{2, 2}},
                                .openingLength = 1,
                                .openingWidth = 1};
    const auto rows = CsvRows("cie171/cie171_tc5_3_area_source.csv");
    ASSERT_EQ(rows.size(), 14u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at(0));
        const bool wall = row.at(1) == "wall";
        const Vec3 point{std::stod(row.at(2)), std::stod(row.at(3)), std::stod(row.at(4))};
        const Vec3 normal = wall ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
        const double reference = std::stod(row.at(5));
        EXPECT_NEAR(DirectAt(luminaires, 3, point, normal), reference, reference * 0.01);
    }
}

TEST(Cie171, ConfigurationFactorsOfAUniformlyLitFloor) {
    const Rectangle floor{Vec3{0, 0, 0}, Vec3{4, 0, 0}, Vec3{4, 4, 0}, Vec3{0, 4, 0}};
    const auto rows = CsvRows("cie171/cie171_tc5_6_diffuse_reflection_formfactor.csv");
    ASSERT_EQ(rows.size(), 13u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.at(0));
        const bool wall = row.at(1) == "wall";
        const Vec3 point{std::stod(row.at(2)), std::stod(row.at(3)), std::stod(row.at(4))};
        const Vec3 normal = wall ? Vec3{0, 1, 0} : Vec3{0, 0, -1};
        const double reference = std::stod(row.at(5)) / 100;
        EXPECT_NEAR(PointToRectangleFactor(point, normal, floor), reference, reference * 0.01);
    }
}

// The solid angle of the triangle a, b, c seen from the origin (Van Oosterom and Strackee).
double TriangleSolidAngle(Vec3 a, Vec3 b, Vec3 c) {
    const double la = Length(a), lb = Length(b), lc = Length(c);
    const double numerator = std::abs(Dot(a, Cross(b, c)));
    const double denominator = la * lb * lc + Dot(a, b) * lc + Dot(a, c) * lb + Dot(b, c) * la;
    double angle = 2 * std::atan2(numerator, denominator);
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

// Whether the exchange is iterated for the layout or solved once for the room.
class Cie171Cube : public ::testing::TestWithParam<Solution> {};

TEST_P(Cie171Cube, IntegratingCubeConservesTheLight) {
    // A closed 4 m cube, one reflectance on every face, an isotropic source of 10,000 lm at its
    // centre: the flux onto each patch is I times the patch's solid angle, exactly.
    const double flux = 10000;
    const double intensity = flux / (4 * std::numbers::pi);
    const Vec3 source{2, 2, 2};
    const auto rows = CsvRows("cie171/cie171_tc5_8_integrating_cube.csv");
    ASSERT_EQ(rows.size(), 12u);
    for (const auto& row : rows) {
        const double rho = std::stod(row.at(0));
        SCOPED_TRACE("reflectance " + row.at(0));
        const RoomModel model({4, 4, 4, {rho, rho, rho}}, 0.8, {}, 1.2, {}, {}, GetParam());
        std::vector<double> direct;
        double directFlux = 0;
        for (const Patch& patch : model.Patches()) {
            const auto c = patch.corners;
            const double solidAngle =
                TriangleSolidAngle(c[0] - source, c[1] - source, c[2] - source) +
                TriangleSolidAngle(c[0] - source, c[2] - source, c[3] - source);
            direct.push_back(intensity * solidAngle / patch.area);
            directFlux += intensity * solidAngle;
        }
        EXPECT_NEAR(directFlux, flux, flux * 1e-9);
        const ReturnedLight returned = model.Returned(direct);
        double returnedFlux = 0;
        for (std::size_t i = 0; i < direct.size(); ++i) {
            returnedFlux += returned.onPatches[i] * model.Patches()[i].area;
        }
        const double mean = returnedFlux / 96;
        const double reference = std::stod(row.at(1));
        EXPECT_NEAR(mean, reference, std::max(reference * 0.01, 1e-9));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSolutions, Cie171Cube,
                         ::testing::Values(Solution::Iterated, Solution::Precomputed));

} // namespace
} // namespace zorvel::roomlight
