#pragma once

#include "roomlight/luminaire_light.h"
#include "roomlight/room_model.h"

#include <vector>

namespace zorvel::roomlight {

// The light of one luminaire layout in a room, lx, not yet divided by any safety factor.
struct RoomLight {
    std::vector<double> planeDirect; // at the model's plane points, straight from the luminaires
    std::vector<double> planeTotal;  // the same with the light the room returns
    std::vector<double> patchDirect; // on each patch, at its centre
    std::vector<double> patchTotal;
    std::vector<double> cylindrical;           // Ez at the model's cylinder points, total
    std::vector<double> horizontalAtCylinders; // Eh there, total
    int iterations = 0; // of the exchange's solution; 0 when the model's response is precomputed
};

// The light of `luminaires` in the room of `model`: the direct light on every patch and point,
// the exchange between the patches solved, and the returned light added at every point. The
// upward flux of luminaires flush with the ceiling is spread evenly over the ceiling.
RoomLight ComputeRoomLight(const RoomModel& model, const Luminaires& luminaires);

// Minimum, area-weighted average and maximum of values over a set of patches or points.
struct Spread {
    double minimum = 0;
    double average = 0;
    double maximum = 0;
};

// Over the patches of `surface`, of `perPatch` (one value per patch of `model`).
Spread SpreadOverSurface(const RoomModel& model, const std::vector<double>& perPatch,
                         Surface surface);
// Over all four walls together.
Spread SpreadOverWalls(const RoomModel& model, const std::vector<double>& perPatch);
// Over equally weighted values.
Spread SpreadOf(const std::vector<double>& values);

} // namespace zorvel::roomlight
