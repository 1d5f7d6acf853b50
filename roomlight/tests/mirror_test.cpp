// A symmetric layout of a symmetric luminaire lights a patch or point and its mirror image
// alike, so the light is computed for one of them: the light must be what computing every one
// gives, and a luminaire that is not symmetric must be computed in full.
#include "photometry/photometric_data.h"
#include "roomlight/room_light.h"
#include "roomlight/room_mirrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace zorvel::roomlight {
namespace {

TEST(RoomMirrors, EachPatchsImageLiesMirroredAcrossTheMiddle) {
    const RoomBox rooms[] = {{6, 4, 3, {0.7, 0.5, 0.2}},
                             {12, 8, 3.2, {0.7, 0.5, 0.2}},
                             {20, 3, 3, {0.7, 0.5, 0.2}},
                             {3, 3, 2.8, {0.7, 0.5, 0.2}}};
    for (const RoomBox& box : rooms) {
        SCOPED_TRACE(std::to_string(box.length) + " x " + std::to_string(box.width));
        const RoomModel model(box, 0.8, {}, 1.2, {});
        const std::vector<Patch>& patches = model.Patches();
        const MirrorImages& images = model.PatchMirrors();
        ASSERT_EQ(images.acrossX.size(), patches.size());
        ASSERT_EQ(images.acrossY.size(), patches.size());
        for (std::size_t i = 0; i < patches.size(); ++i) {
            const Vec3 c = patches[i].centre;
            const Vec3 x = patches[images.acrossX[i]].centre;
            const Vec3 y = patches[images.acrossY[i]].centre;
            EXPECT_NEAR(x.x, box.length - c.x, 1e-9) << i;
            EXPECT_NEAR(x.y, c.y, 1e-9) << i;
            EXPECT_NEAR(x.z, c.z, 1e-9) << i;
            EXPECT_NEAR(y.x, c.x, 1e-9) << i;
            EXPECT_NEAR(y.y, box.width - c.y, 1e-9) << i;
            EXPECT_NEAR(y.z, c.z, 1e-9) << i;
            EXPECT_EQ(patches[images.acrossX[i]].surface == Surface::WallAtX0,
                      patches[i].surface == Surface::WallAtLength);
        }
    }
}

TEST(RoomMirrors, PointsWithoutAnImageHaveNone) {
    const RoomBox box{6, 4, 3, {0.7, 0.5, 0.2}};
    const MirrorImages even = PointImages(box, {{1, 1}, {5, 1}, {1, 3}, {5, 3}});
    EXPECT_EQ(even.acrossX, (std::vector<std::size_t>{1, 0, 3, 2}));
    EXPECT_EQ(even.acrossY, (std::vector<std::size_t>{2, 3, 0, 1}));
    const MirrorImages lopsided = PointImages(box, {{1, 1}, {4, 1}});
    EXPECT_TRUE(lopsided.acrossX.empty());
    EXPECT_TRUE(lopsided.acrossY.empty());
}

// A distribution of planes every 15 degrees from `intensity(C, gamma)`, cd.
photometry::PhotometricData Planes(const std::function<double(double, double)>& intensity) {
    photometry::PhotometricData data;
    for (int c = 0; c < 360; c += 15) {
        data.planes.push_back(c);
    }
    for (int g = 0; g <= 180; g += 5) {
        data.gammas.push_back(g);
    }
    for (const double c : data.planes) {
        std::vector<double> row;
        for (const double g : data.gammas) {
            row.push_back(intensity(c, g));
        }
        data.intensity.push_back(row);
    }
    data.luminousArea.length = 1.2;
    data.luminousArea.width = 0.3;
    return data;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Shape {
    const char* name;
    std::function<double(double, double)> intensity;
    bool acrossC0;
    bool acrossC90;
};

TEST(MirroredLight, IsTheLightOfEveryPatchAndPointComputed) {
    const auto down = [](double g) { return g < 90 ? std::cos(Radians(g)) : 0.0; };
    const Shape shapes[] = {
        // Wider across its length than along it, alike in all four quadrants.
        {"symmetric",
         [&](double c, double g) { return 1000 * down(g) * (1.3 + std::cos(Radians(2 * c))); },
         true, true},
        // Brighter towards C0 than towards C180: alike across C0 only.
        {"towards C0",
         [&](double c, double g) { return 1000 * down(g) * (1.3 + std::cos(Radians(c))); }, true,
         false},
        // Brighter towards C90: alike across C90 only.
        {"towards C90",
         [&](double c, double g) { return 1000 * down(g) * (1.3 + std::sin(Radians(c))); }, false,
         true},
        // Brightest at C45: alike across neither.
        {"towards C45",
         [&](double c, double g) { return 1000 * down(g) * (1.3 + std::cos(Radians(c - 45))); },
         false, false},
    };
    const RoomBox box{12, 8, 3.2, {0.7, 0.5, 0.2}};
    std::vector<PlanPoint> points;
    for (double y = 0.5; y < 8; y += 1) {
        for (double x = 0.5; x < 12; x += 1) {
            points.push_back({x, y});
        }
    }
    const RoomModel model(box, 0.8, points, 1.2, points);
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const photometry::PhotometricData data = Planes(shape.intensity);
        const Distribution distribution(data, 1);
        EXPECT_EQ(distribution.AlikeAcrossC0(), shape.acrossC0);
        EXPECT_EQ(distribution.AlikeAcrossC90(), shape.acrossC90);
        for (const auto axis : {photometry::LuminaireAxis::AlongRoomLength,
                                photometry::LuminaireAxis::AcrossRoomLength}) {
            Luminaires luminaires{.distribution = &distribution,
                                  .positions = {},
                                  .orientation = axis,
                                  .openingLength = 1.2,
                                  .openingWidth = 0.3};
            for (int row = 0; row < 3; ++row) {
                for (int i = 0; i < 4; ++i) {
                    luminaires.positions.push_back({(i + 0.5) * 3, (row + 0.5) * 8 / 3});
                }
            }
            const RoomLight mirrored = ComputeRoomLight(model, luminaires);
            // Moved by 10 micrometres, the layout is no longer its own image: every patch and
            // point is computed.
            luminaires.positions.front().x += 1e-5;
            const RoomLight full = ComputeRoomLight(model, luminaires);
            const auto expectClose = [](const std::vector<double>& a, const std::vector<double>& b,
                                        const char* what) {
                ASSERT_EQ(a.size(), b.size());
                for (std::size_t i = 0; i < a.size(); ++i) {
                    EXPECT_NEAR(a[i], b[i], 1e-4 * std::abs(b[i]) + 1e-9) << what << ' ' << i;
                }
            };
            expectClose(mirrored.patchDirect, full.patchDirect, "patch");
            expectClose(mirrored.planeDirect, full.planeDirect, "plane point");
            expectClose(mirrored.cylindrical, full.cylindrical, "cylinder");
            expectClose(mirrored.horizontalAtCylinders, full.horizontalAtCylinders, "horizontal");
        }
    }
}

} // namespace
} // namespace zorvel::roomlight
