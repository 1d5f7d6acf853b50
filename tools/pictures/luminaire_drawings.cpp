#include "tools/pictures/luminaire_drawings.h"

#include "tools/pictures/scene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace zorvel::pictures {

namespace {

// The luminaires are seen from below, as one sees them in a room, turned to three-quarters.
const QRectF Frame(14, 14, PictureSize - 28, PictureSize - 28);

Material WhitePaint() {
    return {QColor(240, 240, 236), 0.64, 0.42, 0.18, 18, false};
}
Material Aluminium() {
    return {QColor(206, 212, 220), 0.55, 0.42, 0.55, 30, false};
}
Material DarkMetal() {
    return {QColor(92, 98, 108), 0.55, 0.50, 0.35, 20, false};
}
Material Mirror() {
    return {QColor(182, 190, 202), 0.40, 0.45, 0.85, 60, false};
}
Material Lamp() {
    return {QColor(255, 253, 244), 1, 0, 0, 1, true};
}
Material Opal() {
    return {QColor(255, 253, 246), 0.93, 0.10, 0.06, 8, false};
}

QImage Canvas() {
    QImage image(PictureSize, PictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    QRadialGradient background(QPointF(PictureSize * 0.45, PictureSize * 0.40), PictureSize * 0.85);
    background.setColorAt(0, QColor(255, 255, 255));
    background.setColorAt(0.55, QColor(240, 243, 247));
    background.setColorAt(1, QColor(214, 222, 232));
    painter.fillRect(image.rect(), background);
    return image;
}

// A soft halo of light around a glowing shape, in picture coordinates.
void Glow(QPainter& painter, QPointF centre, double rx, double ry, int alpha) {
    painter.save();
    painter.translate(centre);
    painter.scale(1, ry / rx);
    QRadialGradient glow(QPointF(0, 0), rx);
    glow.setColorAt(0, QColor(255, 250, 225, alpha));
    glow.setColorAt(1, QColor(255, 250, 225, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(0, 0), rx, rx);
    painter.restore();
}

// The face of a 4 x 18 W mirror louvre, in millimetres on its 600 x 600 frame: four lamp
// channels with parabolic side reflectors, crossed by transverse blades.
void PaintLouvre(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const double edge = 30, inner = 600 - 2 * edge, channel = inner / 4;
    p.fillRect(QRectF(edge, edge, inner, inner), QColor(86, 92, 104));
    for (int i = 0; i < 4; ++i) {
        const double x0 = edge + i * channel;
        QLinearGradient reflector(x0, 0, x0 + channel, 0);
        reflector.setColorAt(0, QColor(246, 248, 250));
        reflector.setColorAt(0.22, QColor(178, 186, 198));
        reflector.setColorAt(0.40, QColor(112, 120, 134));
        reflector.setColorAt(0.60, QColor(112, 120, 134));
        reflector.setColorAt(0.78, QColor(178, 186, 198));
        reflector.setColorAt(1, QColor(246, 248, 250));
        p.fillRect(QRectF(x0, edge, channel, inner), reflector);
        const double cx = x0 + channel / 2;
        QLinearGradient glow(cx - 40, 0, cx + 40, 0);
        glow.setColorAt(0, QColor(255, 250, 230, 0));
        glow.setColorAt(0.5, QColor(255, 250, 230, 170));
        glow.setColorAt(1, QColor(255, 250, 230, 0));
        p.fillRect(QRectF(cx - 40, edge, 80, inner), glow);
        QLinearGradient tube(cx - 16, 0, cx + 16, 0);
        tube.setColorAt(0, QColor(236, 232, 218));
        tube.setColorAt(0.5, QColor(255, 255, 252));
        tube.setColorAt(1, QColor(236, 232, 218));
        p.fillRect(QRectF(cx - 16, edge + 6, 32, inner - 12), tube);
    }
    // Transverse blades: a lit edge and the shadow it casts on the reflector behind it.
    const int blades = 7;
    for (int j = 1; j <= blades; ++j) {
        const double y = edge + j * inner / (blades + 1);
        p.fillRect(QRectF(edge, y + 5, inner, 14), QColor(40, 44, 54, 70));
        QLinearGradient blade(0, y - 6, 0, y + 6);
        blade.setColorAt(0, QColor(255, 255, 255));
        blade.setColorAt(1, QColor(170, 178, 190));
        p.fillRect(QRectF(edge, y - 6, inner, 12), blade);
    }
    // Ridges between the channels.
    for (int i = 0; i <= 4; ++i) {
        const double x = edge + i * channel;
        p.fillRect(QRectF(x - 3, edge, 6, inner), QColor(252, 252, 252));
    }
    p.setPen(QPen(QColor(150, 156, 166), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(edge, edge, inner, inner));
}

// The finished picture: the studio background, whatever glows on it, a soft shadow of the
// luminaire (lit from the upper left) that separates it from the background, the luminaire.
QImage Compose(const Scene& scene, const std::function<void(QPainter&)>& backdrop = {}) {
    QImage image = Canvas();
    QImage layer(PictureSize, PictureSize, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        scene.Render(painter);
    }
    // Blur by shrinking and growing again; darken to a shadow of the layer's coverage.
    const int small = PictureSize / 10;
    QImage shadow =
        layer.scaled(small, small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .scaled(PictureSize, PictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    {
        QPainter tint(&shadow);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(shadow.rect(), QColor(40, 52, 70, 80));
    }
    QPainter painter(&image);
    if (backdrop) {
        painter.setRenderHint(QPainter::Antialiasing);
        backdrop(painter);
    }
    painter.drawImage(QPointF(5, 8), shadow);
    painter.drawImage(0, 0, layer);
    return image;
}

} // namespace

QImage DrawRecessedLouvre() {
    View view(-28, -42);
    view.Fit({0, 0, 0}, {600, 600, 14}, Frame);
    Scene scene(view);
    scene.AddBox({0, 0, 0}, {600, 600, 14}, WhitePaint());
    const double faceDepth = view.Depth({300, 300, 0});
    scene.AddOverlay(faceDepth + 1e-3, [view](QPainter& p) {
        p.setTransform(view.PlaneTransform({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
        PaintLouvre(p);
    });
    return Compose(scene);
}

namespace {

// Profile of a shallow diffuser bulging downwards, in the (y, z) plane: from (y0, top) to
// (y1, top) through a flattened arc reaching down to `bottom`; counter-clockwise.
std::vector<QPointF> DiffuserProfile(double y0, double y1, double top, double bottom) {
    std::vector<QPointF> profile;
    const int steps = 24;
    const double cy = (y0 + y1) / 2, ry = (y1 - y0) / 2, rz = top - bottom;
    for (int i = 0; i <= steps; ++i) {
        const double t = std::numbers::pi * (1 + static_cast<double>(i) / steps);
        profile.emplace_back(cy + ry * std::cos(t), top + rz * std::sin(t));
    }
    return profile;
}

// A rectangle with rounded lower corners (a luminaire body), counter-clockwise in (y, z).
std::vector<QPointF> BodyProfile(double y0, double y1, double z0, double z1, double radius) {
    std::vector<QPointF> profile;
    const int steps = 6;
    for (int i = 0; i <= steps; ++i) { // lower left corner
        const double t = std::numbers::pi * (1 + 0.5 * i / steps);
        profile.emplace_back(y0 + radius + radius * std::cos(t),
                             z0 + radius + radius * std::sin(t));
    }
    for (int i = 0; i <= steps; ++i) { // lower right corner
        const double t = std::numbers::pi * (1.5 + 0.5 * i / steps);
        profile.emplace_back(y1 - radius + radius * std::cos(t),
                             z0 + radius + radius * std::sin(t));
    }
    profile.emplace_back(y1, z1);
    profile.emplace_back(y0, z1);
    return profile;
}

} // namespace

QImage DrawSurfaceOpal() {
    const double length = 1250, width = 200;
    View view(-58, -36);
    view.Fit({0, 0, 0}, {length, width, 95}, Frame);
    Scene scene(view);
    scene.AddExtrusion(BodyProfile(0, width, 40, 95, 10), 0, length, WhitePaint(), true);
    // End caps a little larger than the diffuser they hold.
    const auto capProfile = DiffuserProfile(4, width - 4, 44, 0);
    scene.AddExtrusion(capProfile, 0, 28, WhitePaint(), true);
    scene.AddExtrusion(capProfile, length - 28, length, WhitePaint(), true);
    scene.AddExtrusion(DiffuserProfile(10, width - 10, 42, 6), 28, length - 28, Opal(), true);
    return Compose(scene);
}

QImage DrawOpenIndustrial() {
    const double length = 1300;
    View view(-58, -56);
    view.Fit({0, -125, 0}, {length, 125, 110}, Frame);
    Scene scene(view);
    // Gear tray above, a white enamelled trough reflector open downwards, the bare tube in it.
    scene.AddBox({20, -32, 70}, {length - 20, 32, 110}, WhitePaint());
    const Material enamel{QColor(232, 236, 242), 0.56, 0.42, 0.45, 16, false};
    const Material outside{QColor(232, 234, 236), 0.60, 0.45, 0.25, 20, false};
    std::vector<QPointF> trough; // parabolic, rim at z = 0, deepest at z = 75
    for (int i = 0; i <= 24; ++i) {
        const double y = 125 - 250.0 * i / 24;
        trough.emplace_back(y, 75 * (1 - (y / 125) * (y / 125)));
    }
    scene.AddExtrusion(trough, 0, length, outside, false, &enamel);
    const Material holder{QColor(200, 204, 210), 0.55, 0.45, 0.2, 12, false};
    scene.AddBox({60, -22, 28}, {95, 22, 70}, holder);
    scene.AddBox({length - 95, -22, 28}, {length - 60, 22, 70}, holder);
    scene.AddCylinder({95, 0, 40}, {length - 95, 0, 40}, 16, Lamp());
    const QPointF a = view({95, 0, 40}), b = view({length - 95, 0, 40});
    scene.AddOverlay(view.Depth({length / 2, 0, 40}) + 1, [a, b](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QPen halo(QColor(255, 246, 210, 110), 22, Qt::SolidLine, Qt::RoundCap);
        p.setPen(halo);
        p.drawLine(a, b);
    });
    return Compose(scene);
}

QImage DrawSuspendedDirectIndirect() {
    const double length = 1400, ceiling = 480;
    View view(-52, -16);
    view.Fit({0, 0, 0}, {length, 80, ceiling}, Frame);
    Scene scene(view);
    // Light thrown up on the ceiling by the indirect part.
    const QPointF glowCentre = view({length / 2, 40, ceiling});
    const double glowWidth =
        (view({length, 40, ceiling}) - view({0, 40, ceiling})).manhattanLength();
    const auto backdrop = [glowCentre, glowWidth](QPainter& p) {
        Glow(p, glowCentre, glowWidth * 0.62, glowWidth * 0.2, 255);
        Glow(p, glowCentre, glowWidth * 0.4, glowWidth * 0.12, 255);
    };
    const Material body = Aluminium();
    scene.AddExtrusion(BodyProfile(0, 80, 0, 70, 14), 0, length, body, true);
    const Material strip{QColor(255, 252, 240), 1, 0, 0, 1, true};
    scene.AddBox({24, 12, -3}, {length - 24, 68, 0}, strip);
    for (double x : {180.0, length - 180}) {
        scene.AddCylinder({x, 40, 70}, {x, 40, ceiling - 14}, 1.6, DarkMetal(), 8);
        scene.AddCylinder({x, 40, ceiling - 14}, {x, 40, ceiling}, 32, WhitePaint(), 32);
    }
    return Compose(scene, backdrop);
}

QImage DrawCompactDownlight() {
    View view(-20, -48);
    view.Fit({-120, -120, 0}, {120, 120, 95}, Frame);
    Scene scene(view);
    // The can above the ceiling, mostly hidden; the white trim ring; the faceted mirror cone.
    scene.AddLathe({0, 0, 0}, {{96, 20}, {96, 95}, {0, 95}}, WhitePaint(), WhitePaint(), 72);
    scene.AddLathe({0, 0, 0}, {{86, 0}, {118, 0}, {118, 10}, {86, 14}}, WhitePaint(), WhitePaint(),
                   96);
    const Material mirror = Mirror();
    scene.AddLathe({0, 0, 0}, {{86, 0}, {74, 30}, {60, 58}, {46, 80}}, WhitePaint(), mirror, 48);
    // Lamp: a glowing four-tube compact lamp seen end-on in the cone's throat.
    scene.AddLathe({0, 0, 0}, {{46, 80}, {0, 80}}, WhitePaint(), WhitePaint(), 48);
    for (const auto& [x, y] :
         {std::pair{-14.0, -14.0}, {14.0, -14.0}, {-14.0, 14.0}, {14.0, 14.0}}) {
        scene.AddCylinder({x, y, 80}, {x, y, 30}, 9, Lamp(), 16);
    }
    const QPointF throat = view({0, 0, 50});
    const double r = 60 * view.Scale();
    scene.AddOverlay(view.Depth({0, 0, 0}),
                     [throat, r](QPainter& p) { Glow(p, throat, r * 1.4, r * 1.0, 255); });
    return Compose(scene);
}

QImage DrawLedPanel() {
    View view(-28, -46);
    view.Fit({0, 0, 0}, {600, 600, 22}, Frame);
    Scene scene(view);
    const QPointF centre = view({300, 300, 0});
    const double halo = 430 * view.Scale();
    const auto backdrop = [centre, halo](QPainter& p) { Glow(p, centre, halo, halo * 0.8, 150); };
    scene.AddBox({0, 0, 0}, {600, 600, 22}, WhitePaint());
    scene.AddOverlay(view.Depth({300, 300, 0}) + 1e-3, [view](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(view.PlaneTransform({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
        QRadialGradient face(QPointF(260, 280), 420);
        face.setColorAt(0, QColor(255, 255, 255));
        face.setColorAt(1, QColor(232, 240, 252));
        p.fillRect(QRectF(22, 22, 556, 556), face);
        p.setPen(QPen(QColor(178, 186, 198), 5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(22, 22, 556, 556));
    });
    return Compose(scene, backdrop);
}

QImage DrawHighBay() {
    View view(-20, -18);
    view.Fit({-230, -230, 0}, {230, 230, 560}, Frame);
    Scene scene(view);
    // Deep spun-aluminium bell, the gear housing with its fins, the hanging eye.
    std::vector<QPointF> bell;
    for (int i = 0; i <= 16; ++i) {
        const double t = static_cast<double>(i) / 16;
        bell.emplace_back(220 - 125 * std::pow(t, 0.75), 330 * t);
    }
    const Material inside{QColor(236, 238, 240), 0.60, 0.40, 0.70, 40, false};
    scene.AddLathe({0, 0, 0}, bell, Aluminium(), inside, 72);
    scene.AddLathe({0, 0, 0}, {{95, 330}, {112, 340}, {112, 470}, {70, 490}, {0, 490}}, DarkMetal(),
                   DarkMetal(), 48);
    scene.AddCylinder({0, 0, 490}, {0, 0, 520}, 14, DarkMetal(), 16);
    scene.AddLathe({0, 0, 520}, {{26, 0}, {26, 34}, {14, 40}, {14, 4}, {0, 4}}, DarkMetal(),
                   DarkMetal(), 24);
    // The lamp, seen through the mouth.
    scene.AddCylinder({0, 0, 110}, {0, 0, 300}, 34, Lamp(), 24);
    const QPointF mouth = view({0, 0, 60});
    const double r = 200 * view.Scale();
    scene.AddOverlay(view.Depth({0, 0, 200}),
                     [mouth, r](QPainter& p) { Glow(p, mouth, r, r * 0.55, 200); });
    return Compose(scene);
}

QImage DrawPrismatic() {
    const double length = 1250, width = 190;
    View view(-58, -36);
    view.Fit({0, 0, 0}, {length, width, 90}, Frame);
    Scene scene(view);
    scene.AddBox({0, 0, 30}, {length, width, 90}, WhitePaint());
    const Material prism{QColor(232, 240, 250), 0.80, 0.25, 0.60, 30, false};
    scene.AddExtrusion({{8, 30}, {22, 0}, {width - 22, 0}, {width - 8, 30}}, 12, length - 12, prism,
                       true);
    scene.AddOverlay(
        view.Depth({length / 2, width / 2, 0}) + 1e-3, [view, length, width](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setTransform(view.PlaneTransform({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
            const QRectF face(12, 22, length - 24, width - 44);
            p.setClipRect(face);
            // Two lamps glowing through the prisms.
            for (double y : {width * 0.36, width * 0.64}) {
                QLinearGradient glow(0, y - 30, 0, y + 30);
                glow.setColorAt(0, QColor(255, 255, 245, 0));
                glow.setColorAt(0.5, QColor(255, 255, 245, 255));
                glow.setColorAt(1, QColor(255, 255, 245, 0));
                p.fillRect(QRectF(face.left(), y - 30, face.width(), 60), glow);
            }
            // The prism pattern: fine diagonal ribs both ways.
            p.setPen(QPen(QColor(150, 165, 185, 120), 2.2));
            for (double x = face.left() - width; x < face.right(); x += 16) {
                p.drawLine(QPointF(x, face.top()), QPointF(x + face.height(), face.bottom()));
                p.drawLine(QPointF(x + face.height(), face.top()), QPointF(x, face.bottom()));
            }
        });
    return Compose(scene);
}

std::vector<Drawing> LuminaireDrawings() {
    return {DrawRecessedLouvre,   DrawSurfaceOpal, DrawOpenIndustrial, DrawSuspendedDirectIndirect,
            DrawCompactDownlight, DrawLedPanel,    DrawHighBay,        DrawPrismatic};
}

} // namespace zorvel::pictures
