#include "roomlight/room_mirrors.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace zorvel::roomlight {

namespace {

// Points closer than a micrometre are the same point.
using PointKey = std::pair<long long, long long>;
PointKey KeyOf(double x, double y) {
    return {std::llround(x * 1e6), std::llround(y * 1e6)};
}

std::optional<std::vector<std::size_t>> Images(const std::vector<PlanPoint>& points, bool acrossX,
                                               const RoomBox& box) {
    std::map<PointKey, std::size_t> index;
    for (std::size_t i = 0; i < points.size(); ++i) {
        index.emplace(KeyOf(points[i].x, points[i].y), i);
    }
    std::vector<std::size_t> images;
    images.reserve(points.size());
    for (const PlanPoint& p : points) {
        const auto found =
            index.find(acrossX ? KeyOf(box.length - p.x, p.y) : KeyOf(p.x, box.width - p.y));
        if (found == index.end()) {
            return std::nullopt;
        }
        images.push_back(found->second);
    }
    return images;
}

} // namespace

MirrorImages PatchImages(const RoomModel& model) {
    const std::vector<Patch>& patches = model.Patches();
    // The patches of each surface lie together, in the order of Surface, row by row along the
    // surface's second axis.
    std::array<std::size_t, SurfaceCount> first{};
    for (std::size_t i = patches.size(); i-- > 0;) {
        first[static_cast<std::size_t>(patches[i].surface)] = i;
    }
    const auto imageOf = [&](const Patch& p, int axis) {
        int cell[3] = {p.cell[0], p.cell[1], p.cell[2]};
        if (cell[axis] >= 0) {
            cell[axis] = model.Cells(axis) - 1 - cell[axis];
        }
        // The two walls across the mirrored axis swap; the others are their own images.
        Surface surface = p.surface;
        if (axis == 0 && surface == Surface::WallAtX0) {
            surface = Surface::WallAtLength;
        } else if (axis == 0 && surface == Surface::WallAtLength) {
            surface = Surface::WallAtX0;
        } else if (axis == 1 && surface == Surface::WallAtY0) {
            surface = Surface::WallAtWidth;
        } else if (axis == 1 && surface == Surface::WallAtWidth) {
            surface = Surface::WallAtY0;
        }
        // The surface's two axes: the first and second along which it has cells.
        const int u = cell[0] >= 0 ? 0 : 1;
        const int v = cell[2] >= 0 ? 2 : 1;
        const auto within = static_cast<std::size_t>(cell[v] * model.Cells(u) + cell[u]);
        return first[static_cast<std::size_t>(surface)] + within;
    };
    MirrorImages images;
    images.acrossX.reserve(patches.size());
    images.acrossY.reserve(patches.size());
    for (const Patch& p : patches) {
        images.acrossX.push_back(imageOf(p, 0));
        images.acrossY.push_back(imageOf(p, 1));
    }
    return images;
}

MirrorImages PointImages(const RoomBox& box, const std::vector<PlanPoint>& points) {
    MirrorImages images;
    if (auto x = Images(points, true, box)) {
        images.acrossX = std::move(*x);
    }
    if (auto y = Images(points, false, box)) {
        images.acrossY = std::move(*y);
    }
    return images;
}

} // namespace zorvel::roomlight
