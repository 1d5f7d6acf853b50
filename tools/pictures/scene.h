#pragma once

// A very small 3D painter for product-style pictures: flat faces in an orthographic
// three-quarter view, Blinn-Phong shading, back-to-front painting. Enough for the simple shapes
// of luminaires (boxes, extruded profiles, bodies of revolution).

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <vector>

namespace zorvel::pictures {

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
inline Vec3 operator*(Vec3 a, double k) {
    return {a.x * k, a.y * k, a.z * k};
}
inline double Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(Vec3 a, Vec3 b);
Vec3 Normalized(Vec3 a);

// Orthographic camera: `yaw` turns the object about the vertical axis, `pitch` is the angle of
// the line of sight above the horizontal (degrees). World z is up; millimetres throughout.
class View {
public:
    View(double yawDegrees, double pitchDegrees);

    // Scales and moves the picture so that the box lo..hi fills `target`, keeping proportions.
    void Fit(Vec3 lo, Vec3 hi, const QRectF& target);

    QPointF operator()(Vec3 p) const;
    double Depth(Vec3 p) const { return Dot(p, toViewer_); } // larger is nearer
    Vec3 ToViewer() const { return toViewer_; }
    Vec3 Light() const { return light_; }
    double Scale() const { return scale_; }

    // Maps plane coordinates (u, v) in millimetres to the picture: origin + u*uAxis + v*vAxis,
    // with unit axes in the world. Orthographic projection keeps this affine.
    QTransform PlaneTransform(Vec3 origin, Vec3 uAxis, Vec3 vAxis) const;

private:
    QPointF Project(Vec3 p) const { return {Dot(p, right_), -Dot(p, up_)}; }

    Vec3 right_;
    Vec3 up_;
    Vec3 toViewer_;
    Vec3 light_;
    double scale_ = 1;
    QPointF offset_;
};

struct Material {
    QColor colour;
    double ambient = 0.45;
    double diffuse = 0.55;
    double specular = 0.25;
    double shininess = 24;
    bool emissive = false; // glows: shown at its own colour, hardly shaded
};

class Scene {
public:
    explicit Scene(const View& view) : view_(view) {}

    // A flat polygon, corners counter-clockwise seen from the side its normal points to.
    // A one-sided face is left out when it turns its back to the viewer; a two-sided face then
    // shows `back` (its inner side).
    void AddFace(std::vector<Vec3> corners, const Material& front, bool twoSided = false,
                 const Material* back = nullptr);
    void AddBox(Vec3 lo, Vec3 hi, const Material& material);
    // Extrudes a profile given in the (y, z) plane along x from x0 to x1. A closed profile gets
    // end caps; counter-clockwise order (seen from +x) puts the outer side outwards.
    void AddExtrusion(const std::vector<QPointF>& profileYZ, double x0, double x1,
                      const Material& material, bool closed, const Material* inside = nullptr);
    // The same, along y, with the profile in the (x, z) plane.
    void AddExtrusionY(const std::vector<QPointF>& profileXZ, double y0, double y1,
                       const Material& material, bool closed, const Material* inside = nullptr);
    // Body of revolution about the vertical axis through `centre`: profile of (radius, z)
    // points, from the first to the last; the outer side faces away from the axis when the
    // profile runs downwards on the outside.
    void AddLathe(Vec3 centre, const std::vector<QPointF>& profileRZ, const Material& outside,
                  const Material& inside, int segments = 72);
    // A cylinder between two points.
    void AddCylinder(Vec3 a, Vec3 b, double radius, const Material& material, int segments = 40);
    // Extra drawing (a glow, a pattern) painted in depth order among the faces: after every face
    // farther than `depth`, before the nearer ones. The painter is in picture coordinates.
    void AddOverlay(double depth, std::function<void(QPainter&)> draw);

    void Render(QPainter& painter) const;

    const View& view() const { return view_; }

private:
    struct Item {
        double depth;
        QPolygonF polygon;
        QColor colour;
        std::function<void(QPainter&)> overlay;
    };
    QColor Shade(Vec3 normal, const Material& material) const;
    void AddOriented(const std::vector<Vec3>& corners, Vec3 normal, const Material& material);

    View view_;
    std::vector<Item> items_;
};

} // namespace zorvel::pictures
