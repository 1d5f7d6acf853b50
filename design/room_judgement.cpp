#include "design/room_judgement.h"

namespace zorvel::design {

double JudgedIlluminance(const RoomDesign& room, NormSystemKind norms) {
    if (room.layoutStatus != LayoutStatus::LaidOut) {
        return 0;
    }
    if (room.pointCheck) {
        return norms == EuropeanNorms ? room.pointCheck->average : room.pointCheck->minimum;
    }
    return room.placedIlluminance;
}

void JudgeRoomDesign(RoomDesign& room, NormSystemKind norms) {
    RoomVerdicts verdicts;
    if (room.layoutStatus != LayoutStatus::LaidOut) {
        room.verdicts = verdicts;
        return;
    }
    verdicts.illuminanceJudge =
        room.pointCheck ? IlluminanceJudge::PointCalculation : IlluminanceJudge::LumenMethod;
    verdicts.illuminance =
        JudgeIlluminance(JudgedIlluminance(room, norms), room.requiredIlluminance);
    if (room.pointCheck) {
        verdicts.uniformity =
            JudgeUniformity(room.pointCheck->uniformity, room.limits.minUniformity);
        if (norms != EuropeanNorms) {
            verdicts.avgToMin =
                JudgeAvgToMin(room.pointCheck->avgToMinRatio, room.storedAvgToMinRatio);
        }
    }
    verdicts.glare = JudgeGlare(room.glare, room.limits.maxGlareRating);
    if (room.surfaces) {
        verdicts.walls = JudgeSurface(room.surfaces->walls, room.limits.walls);
        verdicts.worstWall = JudgeSurface(room.surfaces->worstWall, room.limits.walls);
        verdicts.ceiling = JudgeSurface(room.surfaces->ceiling, room.limits.ceiling);
    }
    if (room.cylindrical) {
        verdicts.cylindrical = JudgeSurface(room.cylindrical->cylindrical, room.limits.cylindrical);
        verdicts.modelling =
            JudgeModelling(room.cylindrical->modellingRatio, room.limits.modelling);
    }
    room.verdicts = verdicts;
}

} // namespace zorvel::design
