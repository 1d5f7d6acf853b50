// The verdicts on a room's figures: each judged as the window shows it, rounded, and filled in
// by the room's design where its figure was computed.

#include "design/room_design.h"
#include "design/verdicts.h"

#include "calc/tests/calc_fixtures.h"
#include "roomlight/tests/cosine_luminaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace zorvel::design {
namespace {

using roomlight::testing::CosinePowerLuminaire;
using zorvel::test::UniformTable;

std::optional<double> Limit(double limit) {
    return limit > 0 ? std::optional<double>(limit) : std::nullopt; // 0: no limit
}

// The worse view decides; it is judged as printed, to one decimal.
TEST(Verdicts, Glare) {
    const struct {
        std::string what;
        bool rated;
        double along;
        double across;
        double limit;
        NormVerdict verdict;
    } cases[] = {
        {"across too high", true, 20.1, 22.38, 19.0, NormVerdict::NotMet},
        {"along too high", true, 25.04, 21.0, 22.0, NormVerdict::NotMet},
        {"at the limit as printed", true, 19.04, 18.0, 19.0, NormVerdict::Met},
        {"below", true, 16.2, 17.5, 19.0, NormVerdict::Met},
        {"no limit", true, 24.0, 24.0, 0.0, NormVerdict::NoLimit},
        {"not rated", false, 0.0, 0.0, 19.0, NormVerdict::NotRated},
    };
    for (const auto& c : cases) {
        std::optional<photometry::RoomUgrRating> glare;
        if (c.rated) {
            glare = photometry::RoomUgrRating{c.along, c.across, std::max(c.along, c.across)};
        }
        EXPECT_EQ(JudgeGlare(glare, Limit(c.limit)), c.verdict) << c.what;
    }
}

TEST(Verdicts, Uniformity) {
    EXPECT_EQ(JudgeUniformity(0.32, 0.4), NormVerdict::NotMet);
    EXPECT_EQ(JudgeUniformity(0.596, 0.6), NormVerdict::Met);    // reads 0,60
    EXPECT_EQ(JudgeUniformity(0.594, 0.6), NormVerdict::NotMet); // reads 0,59
    EXPECT_EQ(JudgeUniformity(0.2, std::nullopt), NormVerdict::NoLimit);
}

TEST(Verdicts, Illuminance) {
    EXPECT_EQ(JudgeIlluminance(497.6, 500), NormVerdict::NotMet);
    EXPECT_EQ(JudgeIlluminance(280, 300), NormVerdict::NotMet);
    EXPECT_EQ(JudgeIlluminance(499.5, 500), NormVerdict::Met);  // reads 500
    EXPECT_EQ(JudgeIlluminance(7.44, 10), NormVerdict::NotMet); // small values in tenths: 7,4
    EXPECT_EQ(JudgeIlluminance(9.96, 10), NormVerdict::Met);    // reads 10,0
}

TEST(Verdicts, AvgToMin) {
    EXPECT_EQ(JudgeAvgToMin(1.1049, 1.1), NormVerdict::Met); // reads 1,10
    EXPECT_EQ(JudgeAvgToMin(1.29, 1.1), NormVerdict::NotMet);
}

// The average as the window shows it (whole lux, tenths below 10) and U0 to two decimals: both
// must reach their limit.
TEST(Verdicts, Surface) {
    const struct {
        std::string what;
        double average;
        double uniformity;
        double minAverage; // 0: no limit
        double minUniformity;
        NormVerdict verdict;
    } cases[] = {
        {"both met", 80, 0.35, 75, 0.10, NormVerdict::Met},
        {"74.5 reads 75", 74.5, 0.35, 75, 0.10, NormVerdict::Met},
        {"74.49 reads 74", 74.49, 0.35, 75, 0.10, NormVerdict::NotMet},
        {"0.095 reads 0.10", 80, 0.095, 75, 0.10, NormVerdict::Met},
        {"0.0949 reads 0.09", 80, 0.0949, 75, 0.10, NormVerdict::NotMet},
        {"both short", 20, 0.05, 30, 0.10, NormVerdict::NotMet},
        {"no limit", 5, 0.01, 0, 0, NormVerdict::NoLimit},
    };
    for (const auto& c : cases) {
        const SurfaceFigures figures{c.average, c.average * c.uniformity, c.average * 2,
                                     c.uniformity};
        const std::optional<IlluminanceLimit> limit =
            c.minAverage > 0 ? std::optional(IlluminanceLimit{c.minAverage, c.minUniformity})
                             : std::nullopt;
        EXPECT_EQ(JudgeSurface(figures, limit), c.verdict) << c.what;
    }
}

// Within 0.30 to 0.60 as shown to two decimals, both ends included.
TEST(Verdicts, Modelling) {
    const struct {
        double ratio;
        NormVerdict verdict;
    } cases[] = {
        {0.295, NormVerdict::Met},  {0.2949, NormVerdict::NotMet}, {0.45, NormVerdict::Met},
        {0.6049, NormVerdict::Met}, {0.605, NormVerdict::NotMet},  {0.0, NormVerdict::NotMet},
        {1.2, NormVerdict::NotMet},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JudgeModelling(c.ratio, RatioRange{0.30, 0.60}), c.verdict) << c.ratio;
    }
    EXPECT_EQ(JudgeModelling(0.45, std::nullopt), NormVerdict::NoLimit);
}

TEST(Verdicts, EveryLimitMetIgnoresTheIndicationAndTheLumenMethodsZ) {
    RoomVerdicts verdicts;
    EXPECT_TRUE(verdicts.EveryLimitMet()); // nothing judged, nothing failed
    verdicts.illuminance = NormVerdict::Met;
    verdicts.glare = NormVerdict::NoLimit;
    verdicts.modelling = NormVerdict::NotMet;
    verdicts.avgToMin = NormVerdict::NotMet;
    EXPECT_TRUE(verdicts.EveryLimitMet());
    for (NormVerdict RoomVerdicts::*limit :
         {&RoomVerdicts::illuminance, &RoomVerdicts::uniformity, &RoomVerdicts::glare,
          &RoomVerdicts::walls, &RoomVerdicts::worstWall, &RoomVerdicts::ceiling,
          &RoomVerdicts::cylindrical}) {
        RoomVerdicts failed = verdicts;
        failed.*limit = NormVerdict::NotMet;
        EXPECT_FALSE(failed.EveryLimitMet());
    }
}

// A room 12 x 6 m, 3 m high, working plane 0.8 m, European norms, Kz 1.25: 8 luminaires of
// 1000 lm with a factor of 0.5 give 44.44 lx.
TEST(Verdicts, TheRoomsDesignJudgesItsFigures) {
    LightingDesign design;
    design.ChooseNormSystem(EuropeanNorms);
    design.SetSafetyFactor(1.25);
    design.ComputeRoomIndex(12, 6, 3, 0.8, nullptr);
    design.NormLux = {500, 500};
    const UtilTable table = UniformTable(0.5);
    RoomDesignInput input{
        .design = design, .count = 8, .utilTable = table, .avgToMinRatio = 1.2, .lampFlux = 1000};
    const RoomDesign bare = ComputeRoomDesign(input);
    EXPECT_EQ(bare.requiredIlluminance, 500);
    EXPECT_EQ(bare.verdicts.illuminance, NormVerdict::NotMet);
    EXPECT_EQ(bare.verdicts.uniformity, NormVerdict::NotRated); // no photometry, no point check
    EXPECT_EQ(bare.verdicts.avgToMin, NormVerdict::NotRated);
    EXPECT_EQ(bare.verdicts.glare, NormVerdict::NotRated); // no UGR table

    design.NormLux = {40, 40};
    const LuminairePhotometry prepared = PrepareLuminairePhotometry(
        CosinePowerLuminaire(1, 200, 1000), photometry::DirectRatioMethod::FluxCode);
    photometry::UgrTable ugr;
    ugr.flux = 1000;
    for (auto& row : ugr.values) {
        row.fill(18.5);
    }
    input.photometry = &prepared;
    input.ugrTable = &ugr;
    input.roomTypePosition = 0; // UGR at most 19, U0 at least 0.6
    const RoomDesign room = ComputeRoomDesign(input);
    EXPECT_EQ(room.requiredIlluminance, 40);
    EXPECT_EQ(room.verdicts.illuminance, NormVerdict::Met);
    ASSERT_TRUE(room.pointCheck.has_value());
    EXPECT_EQ(room.verdicts.uniformity, JudgeUniformity(room.pointCheck->uniformity, 0.6));
    // European norms judge the average: z plays no part.
    EXPECT_EQ(room.verdicts.avgToMin, NormVerdict::NotRated);
    EXPECT_EQ(room.verdicts.illuminanceJudge, IlluminanceJudge::PointCalculation);
    EXPECT_EQ(room.verdicts.illuminance, JudgeIlluminance(room.pointCheck->average, 40));
    EXPECT_NE(room.verdicts.uniformity, NormVerdict::NotRated);
    EXPECT_EQ(room.verdicts.glare, NormVerdict::Met); // 18.5 against 19

    // Russian norms judge the grid's minimum, and z against the type's stored one; no glare
    // limit of theirs is entered.
    design.ChooseNormSystem(RussianNorms);
    design.NormLux = {40, 40};
    const RoomDesign russian = ComputeRoomDesign(input);
    ASSERT_TRUE(russian.pointCheck.has_value());
    EXPECT_EQ(russian.verdicts.illuminance, JudgeIlluminance(russian.pointCheck->minimum, 40));
    EXPECT_EQ(russian.verdicts.avgToMin, JudgeAvgToMin(russian.pointCheck->avgToMinRatio, 1.2));
    EXPECT_EQ(russian.verdicts.glare, NormVerdict::NoLimit);
}

} // namespace
} // namespace zorvel::design
