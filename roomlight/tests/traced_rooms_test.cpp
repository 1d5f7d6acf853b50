// Empty rooms traced with their inter-reflections: the working plane's light point by point.
#include "photometry/formats/photometric_file.h"
#include "photometry/light_distribution.h"
#include "roomlight/room_light.h"
#include "roomlight/tests/reference_rooms.h"

#include <gtest/gtest.h>

namespace zorvel::roomlight {
namespace {

using testing::TracedRoom;

struct PlaneFigures {
    double minimum = 0;
    double average = 0;
    double uniformity = 0;
};

PlaneFigures FiguresOf(const std::vector<double>& values) {
    const Spread spread = SpreadOf(values);
    return {spread.minimum, spread.average, spread.minimum / spread.average};
}

RoomLight LightOf(const TracedRoom& room, Solution solution) {
    const photometry::PhotometricData data =
        photometry::ReadPhotometricFile(testing::TestDataPath(room.photometricFile));
    const Distribution distribution(data, room.lampFlux / photometry::ReferenceFlux(data));
    const RoomModel model({room.length, room.width, room.height, room.reflectances}, room.plane,
                          room.points, 1.2, {}, {}, solution);
    // The scenes put each luminaire's C0 plane along the room's x axis, its length across it.
    const Luminaires luminaires{.distribution = &distribution,
                                .positions = room.luminaires,
                                .orientation = photometry::LuminaireAxis::AcrossRoomLength,
                                .openingLength = data.luminousArea.length,
                                .openingWidth = data.luminousArea.width};
    return ComputeRoomLight(model, luminaires);
}

class TracedRooms : public ::testing::TestWithParam<Solution> {};

TEST_P(TracedRooms, WorkingPlaneAgreesWithTheTracedLight) {
    const std::vector<TracedRoom> rooms = testing::TracedRooms();
    ASSERT_EQ(rooms.size(), 8u);
    for (const TracedRoom& room : rooms) {
        SCOPED_TRACE(room.name);
        ASSERT_FALSE(room.points.empty());
        const RoomLight light = LightOf(room, GetParam());
        const PlaneFigures direct = FiguresOf(light.planeDirect);
        const PlaneFigures tracedDirect = FiguresOf(room.direct);
        EXPECT_NEAR(direct.average, tracedDirect.average, tracedDirect.average * 0.01);
        EXPECT_NEAR(direct.minimum, tracedDirect.minimum, tracedDirect.minimum * 0.01);

        const PlaneFigures total = FiguresOf(light.planeTotal);
        const PlaneFigures traced = FiguresOf(room.total);
        EXPECT_NEAR(total.average, traced.average, traced.average * 0.02);
        EXPECT_NEAR(total.minimum, traced.minimum, traced.minimum * 0.04);
        EXPECT_NEAR(total.uniformity, traced.uniformity, 0.02);
        // And point by point, the returned light where it matters most: near the walls too.
        for (std::size_t i = 0; i < room.points.size(); ++i) {
            EXPECT_NEAR(light.planeTotal[i], room.total[i], room.total[i] * 0.04) << "point " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothSolutions, TracedRooms,
                         ::testing::Values(Solution::Iterated, Solution::Precomputed));

} // namespace
} // namespace zorvel::roomlight
