// zorvel_draw_icon OUTDIR: draws the program's icon as OUTDIR/zorvel-32.png and
// OUTDIR/zorvel-256.png. The design is that of data/zorvel.svg, in the same 256 x 256 units:
// a ceiling luminaire on a blue tile throwing a cone of light onto the working plane.
#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <filesystem>
#include <iostream>

namespace {

void PaintIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Tile.
    QLinearGradient tile(0, 8, 0, 248);
    tile.setColorAt(0, QColor(0x2f, 0x4d, 0x73));
    tile.setColorAt(1, QColor(0x17, 0x2a, 0x44));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);

    // Cone of light.
    QLinearGradient cone(0, 84, 0, 206);
    cone.setColorAt(0, QColor(0xff, 0xf1, 0xb0));
    cone.setColorAt(1, QColor(0xf6, 0xc2, 0x55));
    p.setBrush(cone);
    p.drawPolygon(QPolygonF({{70, 84}, {186, 84}, {236, 204}, {20, 204}}));

    // Working plane, lit in the middle.
    QRadialGradient plane(QPointF(128, 206), 108);
    plane.setColorAt(0, QColor(0xff, 0xf8, 0xdc));
    plane.setColorAt(1, QColor(0xd9, 0x8a, 0x1c));
    p.setBrush(plane);
    p.drawRoundedRect(QRectF(20, 196, 216, 24), 10, 10);

    // Luminaire body and its glowing diffuser.
    QLinearGradient body(0, 40, 0, 80);
    body.setColorAt(0, QColor(0xe6, 0xec, 0xf2));
    body.setColorAt(1, QColor(0x8e, 0x9d, 0xb2));
    p.setBrush(body);
    p.drawPolygon(QPolygonF({{84, 40}, {172, 40}, {196, 80}, {60, 80}}));
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawRoundedRect(QRectF(62, 76, 132, 12), 5, 5);
}

bool Save(int size, const std::filesystem::path& path) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(size / 256.0, size / 256.0);
    PaintIcon(painter);
    painter.end();
    return image.save(QString::fromStdString(path.string()), "PNG");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // image format plugins
    if (argc != 2) {
        std::cerr << "usage: zorvel_draw_icon OUTDIR\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::filesystem::create_directories(outDir);
    for (int size : {32, 256}) {
        const auto path = outDir / ("zorvel-" + std::to_string(size) + ".png");
        if (!Save(size, path)) {
            std::cerr << "zorvel_draw_icon: cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
