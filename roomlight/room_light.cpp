/*
 * Builds a room's light for one luminaire layout. ComputeRoomLight first finds the direct light on
 * every patch, with the ceiling given the luminaires' upward flux spread evenly over it. It hands
 * those direct values to the model, which returns the light the room sends back to patches, plane
 * points and cylinder points. It then adds the direct light at each of those points to the
 * returned light. Wherever the layout and the distribution are both mirror-symmetric, each direct
 * value is computed once and copied to its mirror images. The Spread functions reduce any
 * resulting vector to its minimum, average and maximum.
 */
#include "roomlight/room_light.h"

#include "roomlight/room_mirrors.h"

#include <algorithm>
#include <limits>

namespace zorvel::roomlight {

namespace {

// Averages by patch area over the patches `pick` accepts. When `perPatch` does not match the
// model's patch count, it returns all zeros.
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
    // If no patch was picked, the minimum and maximum would still be infinite, so all zeros are
    // returned instead; the negated test also catches a NaN area.
    if (!(area > 0)) {
        return {};
    }
    spread.average = weighted / area;
    return spread;
}

// Which of the room's mirror lines the luminaires' light is symmetric about: the layout is its
// own image and the distribution, turned as the plan turns it, sends the same light either side.
struct LightMirrors {
    bool acrossX = false;
    bool acrossY = false;
};

// A mirror is used only when the turned distribution is alike across it and PointImages found a
// mirror image for every luminaire position. An empty image list means that check failed.
LightMirrors MirrorsOf(const RoomModel& model, const Luminaires& luminaires) {
    if (luminaires.distribution == nullptr) {
        return {};
    }
    const Distribution& d = *luminaires.distribution;
    // Along the room's length, C0 points across the room: mirroring x turns C into -C;
    // across it, C0 points along the room: mirroring x turns C into 180 - C.
    const bool along = luminaires.orientation == photometry::LuminaireAxis::AlongRoomLength;
    const bool alikeAcrossX = along ? d.AlikeAcrossC0() : d.AlikeAcrossC90();
    const bool alikeAcrossY = along ? d.AlikeAcrossC90() : d.AlikeAcrossC0();
    if (!alikeAcrossX && !alikeAcrossY) {
        return {};
    }
    const MirrorImages layout = PointImages(model.Box(), luminaires.positions);
    return {alikeAcrossX && !layout.acrossX.empty(), alikeAcrossY && !layout.acrossY.empty()};
}

// values[i] = compute(i) for every i below `count`, computed for the first of each set of
// mirror images only and copied to the others: the light there is the same.
template <typename Value, typename Compute>
std::vector<Value> Mirrored(std::size_t count, const MirrorImages& images, LightMirrors use,
                            Compute compute) {
    // An image table that does not cover every index is ignored, so every value is then computed.
    const bool x = use.acrossX && images.acrossX.size() == count;
    const bool y = use.acrossY && images.acrossY.size() == count;
    std::vector<Value> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // `first` is the smallest index among i, its x image, its y image and the image of its x
        // image across y. It is never above i, so values[first] is already filled. Example: with
        // four points, acrossX {1,0,3,2} and acrossY {2,3,0,1}, i = 3 gives min(3,2,1,0) = 0 and
        // copies values[0].
        std::size_t first = i;
        if (x) {
            first = std::min(first, images.acrossX[i]);
        }
        if (y) {
            first = std::min(first, images.acrossY[i]);
            if (x) {
                first = std::min(first, images.acrossY[images.acrossX[i]]);
            }
        }
        values.push_back(first == i ? compute(i) : values[first]);
    }
    return values;
}

} // namespace

RoomLight ComputeRoomLight(const RoomModel& model, const Luminaires& luminaires) {
    RoomLight light;
    const double ceiling = model.Box().height;
    const std::vector<Patch>& patches = model.Patches();
    const RoomBox& box = model.Box();
    double upward = 0;
    // The upward flux of all luminaires over the floor area equals the illuminance on the equally
    // large ceiling. Example: 500 lm each, 4 luminaires, in a 10 m x 5 m room gives 2000 / 50 = 40
    // lx.
    if (luminaires.distribution != nullptr) {
        upward = luminaires.distribution->UpwardFlux() *
                 static_cast<double>(luminaires.positions.size()) / (box.length * box.width);
    }
    const LightMirrors mirrors = MirrorsOf(model, luminaires);
    light.patchDirect =
        Mirrored<double>(patches.size(), model.PatchMirrors(), mirrors, [&](std::size_t i) {
            const Patch& patch = patches[i];
            // Flush with the ceiling, the luminaires light no part of it from below.
            return patch.surface == Surface::Ceiling ? upward
                                                     : DirectOnPatch(luminaires, ceiling, patch);
        });
    // Returned uses the model's precomputed response when it has one, and then reports 0
    // iterations; otherwise it iterates the exchange for this layout.
    ReturnedLight returned = model.Returned(light.patchDirect);
    light.iterations = returned.iterations;
    light.patchTotal = std::move(returned.onPatches);
    for (std::size_t i = 0; i < patches.size(); ++i) {
        light.patchTotal[i] += light.patchDirect[i];
    }

    const double plane = model.PlaneHeight();
    const std::vector<PlanPoint>& planePoints = model.PlanePoints();
    light.planeDirect =
        Mirrored<double>(planePoints.size(), model.PlaneMirrors(), mirrors, [&](std::size_t i) {
            return DirectAt(luminaires, ceiling, {planePoints[i].x, planePoints[i].y, plane},
                            {0, 0, 1});
        });
    // The returned light is moved out of `returned`, and its direct part is added in place.
    light.planeTotal = std::move(returned.onPlane);
    for (std::size_t i = 0; i < light.planeTotal.size(); ++i) {
        light.planeTotal[i] += light.planeDirect[i];
    }

    const double height = model.CylinderHeight();
    light.cylindrical = std::move(returned.cylindrical);
    light.horizontalAtCylinders = std::move(returned.horizontalAtCylinders);
    const std::vector<PlanPoint>& cylinderPoints = model.CylinderPoints();
    const std::vector<CylinderLight> direct = Mirrored<CylinderLight>(
        cylinderPoints.size(), model.CylinderMirrors(), mirrors, [&](std::size_t i) {
            return DirectAtCylinder(luminaires, ceiling,
                                    {cylinderPoints[i].x, cylinderPoints[i].y, height});
        });
    for (std::size_t i = 0; i < direct.size(); ++i) {
        light.cylindrical[i] += direct[i].cylindrical;
        light.horizontalAtCylinders[i] += direct[i].horizontal;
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
    // Every value counts equally here, unlike the area weighting used for patches. An empty input
    // gives all zeros.
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    double sum = 0;
    for (const double v : values) {
        sum += v;
    }
    return {*low, sum / static_cast<double>(values.size()), *high};
}

} // namespace zorvel::roomlight
