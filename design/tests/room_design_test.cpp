#include "design/room_design.h"

#include "calc/tests/calc_fixtures.h"
#include "photometry/formats/photometric_file.h"
#include "roomlight/tests/cosine_luminaire.h"
#include "roomlight/tests/reference_rooms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

namespace zorvel::design {
namespace {

using roomlight::testing::CosinePowerLuminaire;
using zorvel::test::UniformTable;

// A room `length` x `width`, 3 m high, working plane 0.8 m (2.2 m below the luminaires),
// European norms, Kz 1.25, one lamp per luminaire.
LightingDesign Room(double length, double width) {
    LightingDesign d;
    d.ChooseNormSystem(EuropeanNorms);
    d.SetSafetyFactor(1.25);
    d.ComputeRoomIndex(length, width, 3, 0.8, nullptr);
    return d;
}

RoomDesignInput Input(const LightingDesign& design, double count, const UtilTable& table) {
    return RoomDesignInput{.design = design,
                           .count = count,
                           .utilTable = table,
                           .avgToMinRatio = 1.2,
                           .lampFlux = 1000};
}

TEST(RoomDesign, PlacesTheChosenArrangementAndItsLumenIlluminance) {
    const LightingDesign design = Room(12, 6);
    const UtilTable table = UniformTable(0.5);
    const RoomDesign room = ComputeRoomDesign(Input(design, 7, table));
    ASSERT_EQ(room.layoutStatus, LayoutStatus::LaidOut);
    // 12 : 6 = 2: 7 has only 1 x 7; 8 as 2 rows of 4 fits exactly.
    EXPECT_EQ(room.arrangement, (Arrangement{2, 4}));
    EXPECT_EQ(room.luminairePositions.size(), 8u);
    EXPECT_DOUBLE_EQ(room.spacings.alongRows, 3);
    EXPECT_DOUBLE_EQ(room.spacings.acrossRows, 3);
    EXPECT_NEAR(room.heightAbovePlane, 2.2, 1e-12);
    // 0.5 x 1000 lm x 8 / 1.25 / 72 m2 = 44.44 lx, for the 8 placed, not the 7 asked for.
    EXPECT_NEAR(room.placedIlluminance, 44.444, 1e-3);
    EXPECT_NEAR(room.lumenAverage, 44.444, 1e-3);
}

TEST(RoomDesign, UnderRussianNormsThePlacedIlluminanceIsTheMinimum) {
    LightingDesign design = Room(12, 6);
    design.ChooseNormSystem(RussianNorms);
    design.SetSafetyFactor(1.25);
    const UtilTable table = UniformTable(0.5);
    const RoomDesign room = ComputeRoomDesign(Input(design, 8, table));
    EXPECT_NEAR(room.placedIlluminance, 44.444 / 1.2, 1e-3); // the average over z = 1.2
    EXPECT_NEAR(room.lumenAverage, 44.444, 1e-3);
}

// The spacings are judged against SC x h; the proposal of more luminaires is the proposal
// search's (design/proposal.h), which the room's design itself leaves unset.
TEST(RoomDesign, TooWideASpacingIsJudgedAgainstItsLimits) {
    const LightingDesign design = Room(12, 6);
    const UtilTable table = UniformTable(0.5);
    RoomDesignInput input = Input(design, 8, table);
    // SC 0.5 x 2.2 m = 1.1 m against 3 m: 6 rows (6 / 1.1 = 5.5) of 11 (12 / 1.1 = 10.9).
    input.spacingCriterion = photometry::SpacingCriteria{0.5, 0.5};
    const RoomDesign room = ComputeRoomDesign(input);
    EXPECT_EQ(room.spacingVerdict, SpacingVerdict::BothTooWide);
    ASSERT_TRUE(room.spacingLimits.has_value());
    EXPECT_NEAR(room.spacingLimits->alongRows, 1.1, 1e-12);
    EXPECT_FALSE(room.proposal.has_value());
    EXPECT_FALSE(room.proposalIlluminance.has_value());
    EXPECT_EQ(room.arrangement, (Arrangement{2, 4}));
    input.arrangement = Arrangement{6, 11};
    EXPECT_EQ(ComputeRoomDesign(input).spacingVerdict, SpacingVerdict::WithinLimits);
}

TEST(RoomDesign, WithoutPhotometryNoPointCheckAndPowerPerLuxFromTheLumenAverage) {
    const LightingDesign design = Room(12, 6);
    const UtilTable table = UniformTable(0.5);
    RoomDesignInput input = Input(design, 8, table);
    input.lampWatts = 36;
    input.roomTypePosition = 0;
    const RoomDesign room = ComputeRoomDesign(input);
    EXPECT_EQ(room.pointCheckStatus, PointCheckStatus::NoPhotometry);
    EXPECT_FALSE(room.pointCheck.has_value());
    EXPECT_EQ(room.spacingVerdict, SpacingVerdict::NoCriterion);
    ASSERT_TRUE(room.grid.has_value()); // the grid is shown all the same
    ASSERT_TRUE(room.power.has_value());
    EXPECT_DOUBLE_EQ(room.power->watts, 8 * 36);
    EXPECT_DOUBLE_EQ(room.power->wattsPerSquareMetre, 4);
    EXPECT_NEAR(*room.power->wattsPerSquareMetrePer100Lux, 4 / 44.444 * 100, 1e-3);
    EXPECT_EQ(room.limits.maxGlareRating, 19);
    EXPECT_EQ(room.limits.minUniformity, 0.6);
}

// Lambertian luminaire, 200 cd per 1000 lm straight down (DLOR = 0.2 pi = 0.628).
LuminairePhotometry Lambertian() {
    return PrepareLuminairePhotometry(CosinePowerLuminaire(1, 200, 1000),
                                      photometry::DirectRatioMethod::FluxCode);
}

// E = I0 cos^2(gamma) / d^2 = I0 h^2 / d^4 of a Lambertian source.
double LambertianLux(double i0, PlanPoint luminaire, PlanPoint point, double h) {
    const double d2 =
        std::pow(point.x - luminaire.x, 2) + std::pow(point.y - luminaire.y, 2) + h * h;
    return i0 * h * h / (d2 * d2);
}

TEST(RoomDesign, PointCheckSumsTheDirectLightByTheInverseSquareLaw) {
    // 6 x 6 m, 2 m above the plane: room index 36 / (12 x 2) = 1.5, a table row.
    LightingDesign design = Room(6, 6);
    design.ComputeRoomIndex(6, 6, 2.75, 0.75, nullptr);
    ASSERT_EQ(design.RoomIndex, 1.5);
    const UtilTable table = UniformTable(0.6);
    const LuminairePhotometry photometry = Lambertian();
    RoomDesignInput input = Input(design, 4, table);
    input.photometry = &photometry;
    const RoomDesign room = ComputeRoomDesign(input);
    ASSERT_EQ(room.pointCheckStatus, PointCheckStatus::Done);
    ASSERT_TRUE(room.pointCheck.has_value());
    const PointCheck& check = *room.pointCheck;

    // Flux code of cos^1: a = 43.75, b = 75, c = 93.75, d = 100; at k = 1.5
    // DR = (43.75 x 429 + 75 x 275 + 93.75 x 202 - 100 x 18) / 100000 = 0.56531.
    EXPECT_NEAR(check.directRatio, 0.56531, 1e-4);
    EXPECT_NEAR(check.directShare, 0.2 * std::numbers::pi * 0.56531, 1e-4);

    // 2 x 2 in a square: the darkest points are the corners of the 8 x 8 grid (area 5 x 5 m);
    // the four are alike but for the last digits of the solution.
    ASSERT_EQ(room.grid->PointCount(), 64);
    ASSERT_EQ(check.direct.size(), 64u);
    EXPECT_NEAR(std::abs(check.minimumAt.x - 3), 3 - (0.5 + 5.0 / 16), 1e-12);
    EXPECT_NEAR(std::abs(check.minimumAt.y - 3), 3 - (0.5 + 5.0 / 16), 1e-12);
    double direct = 0;
    const PlanPoint corner{0.5 + 5.0 / 16, 0.5 + 5.0 / 16};
    for (const PlanPoint& luminaire : room.luminairePositions) {
        direct += LambertianLux(200, luminaire, corner, 2);
    }
    // The distribution is tabulated every half degree: straight lines between its samples.
    EXPECT_NEAR(check.direct.front(), direct / 1.25, 1e-3);
    // The room returns light everywhere, least in the corners.
    for (std::size_t i = 0; i < check.direct.size(); ++i) {
        EXPECT_GT(check.illuminance[i], check.direct[i] * 1.05);
    }
    EXPECT_NEAR(check.minimum, check.illuminance.front(), 1e-6 * check.minimum);
    EXPECT_LE(check.minimum, check.average);
    EXPECT_LE(check.average, check.maximum);
    EXPECT_NEAR(check.uniformity * check.avgToMinRatio, 1, 1e-12);
    EXPECT_EQ(room.storedAvgToMinRatio, 1.2);
}

TEST(RoomDesign, BlackRoomReturnsNoLight) {
    LightingDesign design = Room(6, 6);
    design.Surfaces = {0, 0, 0};
    const UtilTable table = UniformTable(0.6);
    const LuminairePhotometry photometry = Lambertian();
    RoomDesignInput input = Input(design, 4, table);
    input.photometry = &photometry;
    const RoomDesign room = ComputeRoomDesign(input);
    ASSERT_TRUE(room.pointCheck.has_value());
    ASSERT_EQ(room.pointCheck->illuminance.size(), room.pointCheck->direct.size());
    for (std::size_t i = 0; i < room.pointCheck->direct.size(); ++i) {
        EXPECT_EQ(room.pointCheck->illuminance[i], room.pointCheck->direct[i]);
    }
    // A cos luminaire flush with the ceiling sends nothing onto it.
    ASSERT_TRUE(room.surfaces.has_value());
    EXPECT_EQ(room.surfaces->ceiling.maximum, 0);
}

// An empty room traced with its inter-reflections, designed here as the window designs it: its
// layout is the one the design places, its points those of the design's grid.
TEST(RoomDesign, PointCheckAgreesWithATracedRoom) {
    for (const roomlight::testing::TracedRoom& traced : roomlight::testing::TracedRooms()) {
        SCOPED_TRACE(traced.name);
        LightingDesign design = Room(traced.length, traced.width);
        design.ComputeRoomIndex(traced.length, traced.width, traced.height, traced.plane, nullptr);
        design.Surfaces = traced.reflectances;
        design.SetSafetyFactor(1);
        ASSERT_EQ(design.SafetyFactor, 1);
        const photometry::PhotometricData data = photometry::ReadPhotometricFile(
            roomlight::testing::TestDataPath(traced.photometricFile));
        const LuminairePhotometry photometry =
            PrepareLuminairePhotometry(data, photometry::DirectRatioMethod::FluxCode);
        const UtilTable table = UniformTable(0.6);
        RoomDesignInput input = Input(design, static_cast<double>(traced.luminaires.size()), table);
        input.lampFlux = traced.lampFlux;
        input.photometry = &photometry;
        input.orientation = photometry::LuminaireAxis::AcrossRoomLength;
        const RoomDesign room = ComputeRoomDesign(input);
        ASSERT_EQ(room.luminairePositions.size(), traced.luminaires.size());
        for (std::size_t i = 0; i < traced.luminaires.size(); ++i) {
            EXPECT_NEAR(room.luminairePositions[i].x, traced.luminaires[i].x, 1e-5);
            EXPECT_NEAR(room.luminairePositions[i].y, traced.luminaires[i].y, 1e-5);
        }
        ASSERT_TRUE(room.pointCheck.has_value());
        const PointCheck& check = *room.pointCheck;
        ASSERT_EQ(check.illuminance.size(), traced.total.size());
        double tracedMinimum = traced.total.front();
        double tracedSum = 0;
        for (std::size_t i = 0; i < traced.total.size(); ++i) {
            EXPECT_NEAR(check.illuminance[i], traced.total[i], traced.total[i] * 0.04);
            tracedMinimum = std::min(tracedMinimum, traced.total[i]);
            tracedSum += traced.total[i];
        }
        const double tracedAverage = tracedSum / static_cast<double>(traced.total.size());
        EXPECT_NEAR(check.average, tracedAverage, tracedAverage * 0.02);
        EXPECT_NEAR(check.minimum, tracedMinimum, tracedMinimum * 0.04);
        EXPECT_NEAR(check.uniformity, tracedMinimum / tracedAverage, 0.02);
        ASSERT_TRUE(room.surfaces && room.cylindrical);
        EXPECT_GT(room.surfaces->walls.average, 0);
        EXPECT_LE(room.surfaces->worstWall.average, room.surfaces->walls.average);
    }
}

TEST(RoomDesign, SafetyFactorDividesEveryPointIlluminance) {
    LightingDesign design = Room(9, 6);
    const UtilTable table = UniformTable(0.7);
    const LuminairePhotometry photometry = Lambertian();
    RoomDesignInput input = Input(design, 6, table);
    input.photometry = &photometry;
    design.SetSafetyFactor(1);
    const RoomDesign initial = ComputeRoomDesign(input);
    design.SetSafetyFactor(1.4);
    const RoomDesign maintained = ComputeRoomDesign(input);
    ASSERT_TRUE(initial.pointCheck && maintained.pointCheck);
    ASSERT_EQ(initial.pointCheck->illuminance.size(), maintained.pointCheck->illuminance.size());
    for (std::size_t i = 0; i < initial.pointCheck->illuminance.size(); ++i) {
        EXPECT_NEAR(maintained.pointCheck->illuminance[i], initial.pointCheck->illuminance[i] / 1.4,
                    1e-9);
    }
}

// The direct part of the utilization factor that the point check leaves to the point sums
// (DLOR x DR of the table chain) against the direct flux that those sums really put on the
// working plane. The room and layout are those the flux-code coefficients stand for: 12 x 12 m,
// 3 m mounting height, room index 2, a 4 x 4 layout at a spacing-to-height ratio of 1. There
// the flux-code DR of a Lambertian luminaire (0.6540) lies 0.3 % from the exact one (0.6519,
// from the closed-form share of a rectangle); at other spacings it strays by several percent.
TEST(RoomDesign, DirectShareMatchesTheDirectFluxOfThePointSums) {
    LightingDesign design = Room(12, 12);
    design.ComputeRoomIndex(12, 12, 3.75, 0.75, nullptr);
    ASSERT_EQ(design.RoomIndex, 2);
    const UtilTable table = UniformTable(0.8);
    const LuminairePhotometry photometry = Lambertian();
    RoomDesignInput input = Input(design, 16, table);
    input.photometry = &photometry;
    const RoomDesign room = ComputeRoomDesign(input);
    ASSERT_EQ(room.arrangement, (Arrangement{4, 4}));
    ASSERT_TRUE(room.pointCheck.has_value());

    const IntensitySource source(photometry.data, input.lampFlux);
    const LuminaireLayout layout{room.luminairePositions, room.heightAbovePlane, input.orientation};
    const std::optional<CalculationGrid> fine = UniformGrid(12, 12, 480, 480);
    ASSERT_TRUE(fine.has_value());
    double sum = 0;
    for (const double e : DirectIlluminanceOnGrid(source, layout, *fine)) {
        sum += e;
    }
    const double pointFlux = sum / (480.0 * 480.0) * 144;
    const double chainFlux = room.pointCheck->directShare * 16 * input.lampFlux;
    EXPECT_NEAR(pointFlux, chainFlux, chainFlux * 0.01);
}

// A UGR table for 1000 lm of 18.5 crosswise and 17.2 endwise in every room and column.
photometry::UgrTable FlatUgrTable() {
    photometry::UgrTable table;
    table.flux = 1000;
    for (auto& row : table.values) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            row[column] = column < photometry::UgrReflectanceCount ? 18.5 : 17.2;
        }
    }
    return table;
}

TEST(RoomDesign, GlareComesFromTheTypesUgrTable) {
    const LightingDesign design = Room(12, 6);
    const UtilTable table = UniformTable(0.5);
    const photometry::UgrTable ugr = FlatUgrTable();
    RoomDesignInput input = Input(design, 8, table);
    input.ugrTable = &ugr;
    const RoomDesign room = ComputeRoomDesign(input);
    EXPECT_EQ(room.arrangement, (Arrangement{2, 4}));
    ASSERT_TRUE(room.glare.has_value());
    // The luminaires lie along the room's length, 1000 lm each as the table's: looking across
    // the length (across the rows) sees them crosswise, looking along it endwise.
    EXPECT_DOUBLE_EQ(room.glare->acrossLength, 18.5);
    EXPECT_DOUBLE_EQ(room.glare->alongLength, 17.2);
    EXPECT_FALSE(ComputeRoomDesign(Input(design, 8, table)).glare.has_value());
    // A room without a plan is not rated.
    input.count = 0;
    EXPECT_FALSE(ComputeRoomDesign(input).glare.has_value());
}

TEST(RoomDesign, UnusableInputsLeaveTheFiguresUnsetWithTheirReason) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const UtilTable table = UniformTable(0.5);
    const LuminairePhotometry photometry = Lambertian();
    const LightingDesign room = Room(12, 6);
    for (const double count : {0.0, -3.0, 2.5, nan, 1e9}) {
        RoomDesignInput input = Input(room, count, table);
        input.photometry = &photometry;
        const RoomDesign design = ComputeRoomDesign(input);
        EXPECT_EQ(design.layoutStatus, LayoutStatus::NoCount) << count;
        EXPECT_EQ(design.pointCheckStatus, PointCheckStatus::NoLayout) << count;
        EXPECT_TRUE(design.luminairePositions.empty()) << count;
    }
    LightingDesign negative = Room(12, 6);
    negative.RoomLength = -12;
    EXPECT_EQ(ComputeRoomDesign(Input(negative, 8, table)).layoutStatus,
              LayoutStatus::UnusableRoom);
    RoomDesignInput own = Input(negative, 8, table);
    own.arrangement = Arrangement{2, 4};
    EXPECT_EQ(ComputeRoomDesign(own).layoutStatus, LayoutStatus::UnusableRoom);
    LightingDesign noHeight = Room(12, 6);
    noHeight.PlaneHeight = noHeight.RoomHeight;
    EXPECT_EQ(ComputeRoomDesign(Input(noHeight, 8, table)).layoutStatus,
              LayoutStatus::UnusableRoom);
    // 1 km square, 10 000 luminaires: 100 x 100 grid points each summing 10 000 luminaires.
    LightingDesign hall = Room(1000, 1000);
    RoomDesignInput huge = Input(hall, MaxDesignLuminaires, table);
    huge.photometry = &photometry;
    EXPECT_EQ(ComputeRoomDesign(huge).pointCheckStatus, PointCheckStatus::TooLarge);
}

} // namespace
} // namespace zorvel::design
