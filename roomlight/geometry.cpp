#include "roomlight/geometry.h"

#include <algorithm>
#include <numbers>

namespace zorvel::roomlight {

namespace {

// At most a rectangle cut by one plane: five corners.
struct Polygon {
    std::array<Vec3, 8> corners{};
    int count = 0;
};

// The part of `rectangle` on the side of the plane through `point` that `normal` points to.
Polygon InFront(const Rectangle& rectangle, Vec3 point, Vec3 normal) {
    Polygon kept;
    for (std::size_t i = 0; i < rectangle.size(); ++i) {
        const Vec3 a = rectangle[i];
        const Vec3 b = rectangle[(i + 1) % rectangle.size()];
        const double da = Dot(a - point, normal);
        const double db = Dot(b - point, normal);
        if (da >= 0) {
            kept.corners[static_cast<std::size_t>(kept.count++)] = a;
        }
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            const double t = da / (da - db);
            kept.corners[static_cast<std::size_t>(kept.count++)] = a + t * (b - a);
        }
    }
    return kept;
}

} // namespace

double PointToRectangleFactor(Vec3 point, Vec3 normal, const Rectangle& emitter) {
    const Polygon polygon = InFront(emitter, point, normal);
    if (polygon.count < 3) {
        return 0;
    }
    // F = 1/(2 pi) * sum over the edges of the angle the edge subtends times the cosine between
    // the receiver's normal and the normal of the plane through the point and the edge.
    double sum = 0;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec3 a = polygon.corners[static_cast<std::size_t>(i)] - point;
        const Vec3 b = polygon.corners[static_cast<std::size_t>((i + 1) % polygon.count)] - point;
        const Vec3 c = Cross(a, b);
        const double cLength = Length(c);
        if (cLength <= 0) {
            continue;
        }
        const double angle = std::atan2(cLength, Dot(a, b));
        sum += angle * Dot(c, normal) / cLength;
    }
    return std::abs(sum) / (2 * std::numbers::pi);
}

} // namespace zorvel::roomlight
