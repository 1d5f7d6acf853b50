#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zorvel::roomlight {

// A point or a direction in the room, m: x along the room's length, y across its width, z up
// from the floor.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(double s, Vec3 a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Length(Vec3 a) {
    return std::sqrt(Dot(a, a));
}

// The angle of the direction (x, y) from the x axis towards the y axis in degrees, in
// (-180, 180], as atan2 gives it but through a polynomial: within 0.001 degrees of it, several
// times faster (a luminaire's light needs two such angles per point; inline, as it is called
// some ten thousand times for each layout).
inline double AngleDegrees(double y, double x) {
    const double ax = std::abs(x);
    const double ay = std::abs(y);
    const double larger = std::max(ax, ay);
    if (!(larger > 0)) {
        return 0;
    }
    // atan(t) for 0 <= t <= 1 by an odd minimax polynomial.
    const double t = std::min(ax, ay) / larger;
    const double t2 = t * t;
    double a =
        t * (0.99997726 +
             t2 * (-0.33262347 +
                   t2 * (0.19354346 + t2 * (-0.11643287 + t2 * (0.05265332 + t2 * -0.01172120)))));
    if (ay > ax) {
        a = std::numbers::pi / 2 - a;
    }
    if (x < 0) {
        a = std::numbers::pi - a;
    }
    if (y < 0) {
        a = -a;
    }
    return a * (180 / std::numbers::pi);
}

// A plane rectangle by its corners, in order round its edge.
using Rectangle = std::array<Vec3, 4>;

// The configuration (form) factor from a small surface at `point` facing `normal` (a unit
// vector) to the rectangle `emitter`: the share of the light leaving the small surface that
// reaches the rectangle, or, the other way round, the illuminance at `point` per unit exitance
// of a uniform Lambertian rectangle. Exact (the contour integral of the projected solid angle),
// with the part of the rectangle behind the small surface's plane cut away; nothing stands
// between them.
double PointToRectangleFactor(Vec3 point, Vec3 normal, const Rectangle& emitter);

} // namespace zorvel::roomlight
