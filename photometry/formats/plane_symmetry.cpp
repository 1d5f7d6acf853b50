#include "photometry/formats/plane_symmetry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace zorvel::photometry {

namespace {

// Angles closer than this are one plane.
constexpr double SamePlane = 1e-9;

double NormalizedAngle(double c) {
    double a = std::fmod(c, 360.0);
    if (a < 0) {
        a += 360.0;
    }
    if (a > 360.0 - SamePlane) {
        a = 0;
    }
    return a;
}

// The planes that one stored plane at `c` stands for.
std::vector<double> Images(PlaneSymmetry symmetry, double c) {
    switch (symmetry) {
    case PlaneSymmetry::None:
    case PlaneSymmetry::Rotational:
        return {c};
    case PlaneSymmetry::AboutC0C180:
        return {c, 360.0 - c};
    case PlaneSymmetry::AboutC90C270:
        return {c, 180.0 - c};
    case PlaneSymmetry::Quadrant:
        return {c, 180.0 - c, 180.0 + c, 360.0 - c};
    }
    return {c};
}

} // namespace

void ExpandToFullCircle(PlaneSymmetry symmetry, const std::vector<double>& angles,
                        const std::vector<std::vector<double>>& rows, PhotometricData& data) {
    data.planes.clear();
    data.intensity.clear();
    if (angles.empty() || rows.size() != angles.size()) {
        return;
    }
    if (symmetry == PlaneSymmetry::Rotational) {
        data.planes = {0.0};
        data.intensity = {rows.front()};
        return;
    }
    // (angle, stored row); a stable sort keeps the stored plane first among equal angles.
    std::vector<std::pair<double, std::size_t>> placed;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        for (const double image : Images(symmetry, angles[i])) {
            placed.emplace_back(NormalizedAngle(image), i);
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [angle, row] : placed) {
        if (!data.planes.empty() && angle - data.planes.back() < SamePlane) {
            continue;
        }
        data.planes.push_back(angle);
        data.intensity.push_back(rows[row]);
    }
}

} // namespace zorvel::photometry
