#include "tools/pictures/scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvel::pictures {

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 Normalized(Vec3 a) {
    const double length = std::sqrt(Dot(a, a));
    return length > 0 ? a * (1.0 / length) : a;
}

namespace {

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

int Channel(double value) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

} // namespace

View::View(double yawDegrees, double pitchDegrees) {
    const double yaw = Radians(yawDegrees);
    const double pitch = Radians(pitchDegrees);
    right_ = {std::cos(yaw), std::sin(yaw), 0};
    const Vec3 away{-std::sin(yaw), std::cos(yaw), 0}; // horizontal, into the picture
    up_ = Vec3{0, 0, std::cos(pitch)} + away * std::sin(pitch);
    toViewer_ = away * -std::cos(pitch) + Vec3{0, 0, std::sin(pitch)};
    // Studio light from the upper left, a little in front.
    light_ = Normalized(right_ * -0.45 + up_ * 0.5 + toViewer_ * 0.75);
}

void View::Fit(Vec3 lo, Vec3 hi, const QRectF& target) {
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        const QPointF q = Project(p);
        left = std::min(left, q.x());
        right = std::max(right, q.x());
        top = std::min(top, q.y());
        bottom = std::max(bottom, q.y());
    }
    scale_ = std::min(target.width() / (right - left), target.height() / (bottom - top));
    offset_ = target.center() - QPointF((left + right) / 2, (top + bottom) / 2) * scale_;
}

QPointF View::operator()(Vec3 p) const {
    return Project(p) * scale_ + offset_;
}

QTransform View::PlaneTransform(Vec3 origin, Vec3 uAxis, Vec3 vAxis) const {
    const QPointF o = (*this)(origin);
    const QPointF u = (*this)(origin + uAxis) - o;
    const QPointF v = (*this)(origin + vAxis) - o;
    return QTransform(u.x(), u.y(), v.x(), v.y(), o.x(), o.y());
}

QColor Scene::Shade(Vec3 normal, const Material& material) const {
    const Vec3 light = view_.Light();
    const double lambert = std::max(0.0, Dot(normal, light));
    if (material.emissive) {
        const double k = 0.9 + 0.1 * lambert;
        return QColor(Channel(material.colour.red() * k), Channel(material.colour.green() * k),
                      Channel(material.colour.blue() * k), material.colour.alpha());
    }
    const Vec3 half = Normalized(light + view_.ToViewer());
    const double gloss =
        material.specular * std::pow(std::max(0.0, Dot(normal, half)), material.shininess);
    const double k = material.ambient + material.diffuse * lambert;
    return QColor(Channel(material.colour.red() * k + 255 * gloss),
                  Channel(material.colour.green() * k + 255 * gloss),
                  Channel(material.colour.blue() * k + 255 * gloss), material.colour.alpha());
}

void Scene::AddOriented(const std::vector<Vec3>& corners, Vec3 normal, const Material& material) {
    Item item;
    double depth = 0;
    for (const Vec3& corner : corners) {
        item.polygon << view_(corner);
        depth += view_.Depth(corner);
    }
    item.depth = depth / static_cast<double>(corners.size());
    item.colour = Shade(normal, material);
    items_.push_back(std::move(item));
}

void Scene::AddFace(std::vector<Vec3> corners, const Material& front, bool twoSided,
                    const Material* back) {
    if (corners.size() < 3) {
        return;
    }
    // Newell's method: robust for slightly non-planar or degenerate-first-corner polygons.
    Vec3 normal{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[i];
        const Vec3 b = corners[(i + 1) % corners.size()];
        normal = normal + Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                               (a.x - b.x) * (a.y + b.y)};
    }
    normal = Normalized(normal);
    if (Dot(normal, view_.ToViewer()) > 0) {
        AddOriented(corners, normal, front);
    } else if (twoSided) {
        AddOriented(corners, normal * -1.0, back ? *back : front);
    }
}

void Scene::AddBox(Vec3 lo, Vec3 hi, const Material& m) {
    const double x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    AddFace({{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}, m);
    AddFace({{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}, m);
    AddFace({{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}, m);
    AddFace({{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}}, m);
    AddFace({{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}, m);
    AddFace({{x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}}, m);
}

void Scene::AddExtrusion(const std::vector<QPointF>& profile, double x0, double x1,
                         const Material& m, bool closed, const Material* inside) {
    const std::size_t n = profile.size();
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const QPointF a = profile[i];
        const QPointF b = profile[(i + 1) % n];
        AddFace({{x0, a.x(), a.y()}, {x0, b.x(), b.y()}, {x1, b.x(), b.y()}, {x1, a.x(), a.y()}}, m,
                !closed, inside);
    }
    if (closed) {
        std::vector<Vec3> far, near;
        for (std::size_t i = 0; i < n; ++i) {
            far.push_back({x1, profile[i].x(), profile[i].y()});
            near.push_back({x0, profile[n - 1 - i].x(), profile[n - 1 - i].y()});
        }
        AddFace(far, m);
        AddFace(near, m);
    }
}

void Scene::AddExtrusionY(const std::vector<QPointF>& profile, double y0, double y1,
                          const Material& m, bool closed, const Material* inside) {
    const std::size_t n = profile.size();
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const QPointF a = profile[i];
        const QPointF b = profile[(i + 1) % n];
        AddFace({{a.x(), y0, a.y()}, {a.x(), y1, a.y()}, {b.x(), y1, b.y()}, {b.x(), y0, b.y()}}, m,
                !closed, inside);
    }
    if (closed) {
        std::vector<Vec3> front, back;
        for (std::size_t i = 0; i < n; ++i) {
            front.push_back({profile[i].x(), y0, profile[i].y()});
            back.push_back({profile[n - 1 - i].x(), y1, profile[n - 1 - i].y()});
        }
        AddFace(front, m);
        AddFace(back, m);
    }
}

void Scene::AddLathe(Vec3 centre, const std::vector<QPointF>& profile, const Material& outside,
                     const Material& inside, int segments) {
    const double step = 2 * std::numbers::pi / segments;
    for (int j = 0; j < segments; ++j) {
        const double a0 = j * step, a1 = (j + 1) * step;
        for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
            auto at = [&](const QPointF& rz, double angle) {
                return centre + Vec3{rz.x() * std::cos(angle), rz.x() * std::sin(angle), rz.y()};
            };
            const QPointF p = profile[i], q = profile[i + 1];
            if (p.x() == 0 && q.x() == 0) {
                continue;
            }
            std::vector<Vec3> corners{at(p, a0), at(p, a1), at(q, a1), at(q, a0)};
            if (p.x() == 0) {
                corners.erase(corners.begin());
            } else if (q.x() == 0) {
                corners.pop_back();
            }
            AddFace(corners, outside, true, &inside);
        }
    }
}

void Scene::AddCylinder(Vec3 a, Vec3 b, double radius, const Material& m, int segments) {
    const Vec3 axis = Normalized(b - a);
    const Vec3 helper = std::abs(axis.z) < 0.9 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    const Vec3 e1 = Normalized(Cross(axis, helper));
    const Vec3 e2 = Cross(axis, e1);
    const double step = 2 * std::numbers::pi / segments;
    std::vector<Vec3> capA, capB;
    for (int j = 0; j < segments; ++j) {
        const double t0 = j * step, t1 = (j + 1) * step;
        const Vec3 r0 = e1 * std::cos(t0) + e2 * std::sin(t0);
        const Vec3 r1 = e1 * std::cos(t1) + e2 * std::sin(t1);
        const Vec3 mid = Normalized(r0 + r1);
        if (Dot(mid, view_.ToViewer()) > 0) {
            AddOriented({a + r0 * radius, b + r0 * radius, b + r1 * radius, a + r1 * radius}, mid,
                        m);
        }
        capA.push_back(a + r0 * radius);
        capB.push_back(b + r0 * radius);
    }
    if (Dot(axis, view_.ToViewer()) > 0) {
        AddOriented(capB, axis, m);
    } else {
        AddOriented(capA, axis * -1.0, m);
    }
}

void Scene::AddOverlay(double depth, std::function<void(QPainter&)> draw) {
    items_.push_back(Item{depth, {}, {}, std::move(draw)});
}

void Scene::Render(QPainter& painter) const {
    std::vector<const Item*> order;
    for (const Item& item : items_) {
        order.push_back(&item);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Item* a, const Item* b) { return a->depth < b->depth; });
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Item* item : order) {
        if (item->overlay) {
            painter.save();
            item->overlay(painter);
            painter.restore();
            continue;
        }
        // A hairline of the face's own colour closes the seams between neighbouring faces.
        painter.setPen(QPen(item->colour, 0.8));
        painter.setBrush(item->colour);
        painter.drawPolygon(item->polygon);
    }
    painter.restore();
}

} // namespace zorvel::pictures
