#include "roomlight/room_light.h"

#include <algorithm>
#include <limits>

namespace zorvel::roomlight {

namespace {

template <typename Pick>
Spread SpreadOverPatches(const RoomModel& model, const std::vector<double>& perPatch, Pick pick) {
    Spread spread;
    const std::vector<Patch>& patches = model.Patches();
    if (perPatch.size() != patches.size()) {
        return spread;
    }
    double weighted = 0;
    double area = 0;
    spread.minimum = std::numeric_limits<double>::infinity();
    spread.maximum = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < patches.size(); ++i) {
        if (!pick(patches[i].surface)) {
            continue;
        }
        weighted += perPatch[i] * patches[i].area;
        area += patches[i].area;
        spread.minimum = std::min(spread.minimum, perPatch[i]);
        spread.maximum = std::max(spread.maximum, perPatch[i]);
    }
    if (!(area > 0)) {
        return {};
    }
    spread.average = weighted / area;
    return spread;
}

} // namespace

RoomLight ComputeRoomLight(const RoomModel& model, const Luminaires& luminaires) {
    RoomLight light;
    const double ceiling = model.Box().height;
    const std::vector<Patch>& patches = model.Patches();
    const RoomBox& box = model.Box();
    double upward = 0;
    if (luminaires.distribution != nullptr) {
        upward = luminaires.distribution->UpwardFlux() *
                 static_cast<double>(luminaires.positions.size()) / (box.length * box.width);
    }
    light.patchDirect.reserve(patches.size());
    for (const Patch& patch : patches) {
        // Flush with the ceiling, the luminaires light no part of it from below.
        light.patchDirect.push_back(
            patch.surface == Surface::Ceiling ? upward : DirectOnPatch(luminaires, ceiling, patch));
    }
    ReturnedLight returned = model.Returned(light.patchDirect);
    light.iterations = returned.iterations;
    light.patchTotal = std::move(returned.onPatches);
    for (std::size_t i = 0; i < patches.size(); ++i) {
        light.patchTotal[i] += light.patchDirect[i];
    }

    const double plane = model.PlaneHeight();
    light.planeDirect.reserve(model.PlanePoints().size());
    for (const PlanPoint& p : model.PlanePoints()) {
        light.planeDirect.push_back(DirectAt(luminaires, ceiling, {p.x, p.y, plane}, {0, 0, 1}));
    }
    light.planeTotal = std::move(returned.onPlane);
    for (std::size_t i = 0; i < light.planeTotal.size(); ++i) {
        light.planeTotal[i] += light.planeDirect[i];
    }

    const double height = model.CylinderHeight();
    light.cylindrical = std::move(returned.cylindrical);
    light.horizontalAtCylinders = std::move(returned.horizontalAtCylinders);
    for (std::size_t i = 0; i < model.CylinderPoints().size(); ++i) {
        const PlanPoint& p = model.CylinderPoints()[i];
        const CylinderLight direct = DirectAtCylinder(luminaires, ceiling, {p.x, p.y, height});
        light.cylindrical[i] += direct.cylindrical;
        light.horizontalAtCylinders[i] += direct.horizontal;
    }
    return light;
}

Spread SpreadOverSurface(const RoomModel& model, const std::vector<double>& perPatch,
                         Surface surface) {
    return SpreadOverPatches(model, perPatch, [&](Surface s) { return s == surface; });
}

Spread SpreadOverWalls(const RoomModel& model, const std::vector<double>& perPatch) {
    return SpreadOverPatches(
        model, perPatch, [](Surface s) { return s != Surface::Floor && s != Surface::Ceiling; });
}

Spread SpreadOf(const std::vector<double>& values) {
    if (values.empty()) {
        return {};
    }
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    double sum = 0;
    for (const double v : values) {
        sum += v;
    }
    return {*low, sum / static_cast<double>(values.size()), *high};
}

} // namespace zorvel::roomlight
