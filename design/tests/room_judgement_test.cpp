// The verdicts on a room's design, from records filled by hand: one illuminance verdict from
// the calculation that ran, the walls, ceiling and cylinders against the room type's limits
// under each norm system.

#include "design/room_judgement.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvel::design {
namespace {

constexpr int Offices = 0;

// A laid-out room of offices: the lumen method gives 301 lx, the grid 287 / 330 / 390 lx.
RoomDesign Offices301(NormSystemKind norms, double required) {
    RoomDesign room;
    room.layoutStatus = LayoutStatus::LaidOut;
    room.arrangement = {2, 3};
    room.requiredIlluminance = required;
    room.placedIlluminance = 301;
    room.limits = LimitsOfRoomType(Offices, norms);
    room.storedAvgToMinRatio = 1.1;
    PointCheck check;
    check.minimum = 287;
    check.average = 330;
    check.maximum = 390;
    check.uniformity = 287.0 / 330;
    check.avgToMinRatio = 330.0 / 287;
    room.pointCheck = check;
    return room;
}

// One illuminance verdict: the grid's minimum under Russian norms (the lumen method's 301 lx
// would have met 300), the grid's average under European ones, the lumen method without a
// point check.
TEST(RoomJudgement, OneIlluminanceVerdictFromTheCalculationThatRan) {
    const struct {
        std::string what;
        NormSystemKind norms;
        double required;
        bool pointCheck;
        double judged;
        IlluminanceJudge judge;
        NormVerdict verdict;
    } cases[] = {
        {"grid minimum short", RussianNorms, 300, true, 287, IlluminanceJudge::PointCalculation,
         NormVerdict::NotMet},
        {"grid minimum at the norm", RussianNorms, 287, true, 287,
         IlluminanceJudge::PointCalculation, NormVerdict::Met},
        {"grid average", EuropeanNorms, 300, true, 330, IlluminanceJudge::PointCalculation,
         NormVerdict::Met},
        {"grid average short", EuropeanNorms, 331, true, 330, IlluminanceJudge::PointCalculation,
         NormVerdict::NotMet},
        {"lumen method without photometry", RussianNorms, 300, false, 301,
         IlluminanceJudge::LumenMethod, NormVerdict::Met},
    };
    for (const auto& c : cases) {
        RoomDesign room = Offices301(c.norms, c.required);
        if (!c.pointCheck) {
            room.pointCheck.reset();
        }
        JudgeRoomDesign(room, c.norms);
        EXPECT_EQ(JudgedIlluminance(room, c.norms), c.judged) << c.what;
        EXPECT_EQ(room.verdicts.illuminanceJudge, c.judge) << c.what;
        EXPECT_EQ(room.verdicts.illuminance, c.verdict) << c.what;
    }
}

// z explains the lumen method's minimum: judged under Russian norms, not under European ones.
TEST(RoomJudgement, AvgToMinOnlyUnderRussianNorms) {
    RoomDesign russian = Offices301(RussianNorms, 300);
    JudgeRoomDesign(russian, RussianNorms);
    EXPECT_EQ(russian.verdicts.avgToMin, NormVerdict::NotMet); // 1.15 against 1.1
    RoomDesign european = Offices301(EuropeanNorms, 300);
    JudgeRoomDesign(european, EuropeanNorms);
    EXPECT_EQ(european.verdicts.avgToMin, NormVerdict::NotRated);
    EXPECT_EQ(european.verdicts.uniformity, NormVerdict::Met); // 0.87 against 0.60
}

TEST(RoomJudgement, WallsCeilingAndCylindersAgainstTheRoomTypesLimits) {
    RoomSurfaceFigures surfaces;
    surfaces.walls = {90, 40, 150, 0.44};
    surfaces.worstWall = {70, 40, 110, 0.57}; // below the 75 lx of offices
    surfaces.worstWallIndex = 1;
    surfaces.ceiling = {52, 4, 80, 0.077}; // reads 0.08, below 0.10
    CylindricalFigures cylindrical;
    cylindrical.cylindrical = {160, 40, 220, 0.25};
    cylindrical.modellingRatio = 0.48;

    RoomDesign european = Offices301(EuropeanNorms, 300);
    european.surfaces = surfaces;
    european.cylindrical = cylindrical;
    JudgeRoomDesign(european, EuropeanNorms);
    EXPECT_EQ(european.verdicts.walls, NormVerdict::Met);
    EXPECT_EQ(european.verdicts.worstWall, NormVerdict::NotMet);
    EXPECT_EQ(european.verdicts.ceiling, NormVerdict::NotMet);
    EXPECT_EQ(european.verdicts.cylindrical, NormVerdict::Met); // 160 against 150
    EXPECT_EQ(european.verdicts.modelling, NormVerdict::Met);
    EXPECT_FALSE(european.verdicts.EveryLimitMet());

    // A corridor asks 50 lx of the walls and 30 lx of the ceiling: the worst wall passes there.
    RoomDesign corridor = european;
    corridor.limits = LimitsOfRoomType(9, EuropeanNorms);
    JudgeRoomDesign(corridor, EuropeanNorms);
    EXPECT_EQ(corridor.verdicts.worstWall, NormVerdict::Met);
    EXPECT_EQ(corridor.verdicts.ceiling, NormVerdict::NotMet); // U0 still short

    RoomDesign russian = Offices301(RussianNorms, 280);
    russian.surfaces = surfaces;
    russian.cylindrical = cylindrical;
    russian.glare = photometry::RoomUgrRating{18.0, 19.5, 19.5};
    JudgeRoomDesign(russian, RussianNorms);
    for (const NormVerdict verdict :
         {russian.verdicts.walls, russian.verdicts.worstWall, russian.verdicts.ceiling,
          russian.verdicts.cylindrical, russian.verdicts.modelling, russian.verdicts.glare,
          russian.verdicts.uniformity}) {
        EXPECT_EQ(verdict, NormVerdict::NoLimit);
    }
    EXPECT_EQ(russian.verdicts.illuminance, NormVerdict::Met); // 287 against 280
}

TEST(RoomJudgement, UnsetFiguresStayNotRated) {
    RoomDesign room = Offices301(EuropeanNorms, 300);
    JudgeRoomDesign(room, EuropeanNorms);
    EXPECT_EQ(room.verdicts.walls, NormVerdict::NotRated);
    EXPECT_EQ(room.verdicts.ceiling, NormVerdict::NotRated);
    EXPECT_EQ(room.verdicts.cylindrical, NormVerdict::NotRated);
    EXPECT_EQ(room.verdicts.modelling, NormVerdict::NotRated);
    EXPECT_EQ(room.verdicts.glare, NormVerdict::NotRated); // no UGR table

    room.layoutStatus = LayoutStatus::NoCount;
    JudgeRoomDesign(room, EuropeanNorms);
    EXPECT_EQ(room.verdicts.illuminance, NormVerdict::NotRated);
    EXPECT_EQ(room.verdicts.illuminanceJudge, IlluminanceJudge::None);
    EXPECT_EQ(JudgedIlluminance(room, EuropeanNorms), 0);
}

} // namespace
} // namespace zorvel::design
