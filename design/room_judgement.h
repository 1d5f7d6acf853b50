#pragma once

#include "calc/lighting_design.h"
#include "design/room_design.h"

namespace zorvel::design {

// The illuminance the design is judged by: with a point check, the grid's minimum under Russian
// norms and its average under European norms; without one, the placed count's illuminance by
// the lumen method (the minimum or the average, as the main window computes it). 0 without a
// plan.
double JudgedIlluminance(const RoomDesign& room, NormSystemKind norms);

// Fills room.verdicts from the room's figures and room.limits: one illuminance verdict (see
// JudgedIlluminance), U0, z under Russian norms only, the glare, the walls, the worst wall, the
// ceiling, the cylindrical illuminance and the modelling ratio. A figure that was not computed
// stays NotRated; nothing is judged without a plan.
void JudgeRoomDesign(RoomDesign& room, NormSystemKind norms);

} // namespace zorvel::design
