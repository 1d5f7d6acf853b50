#include "pictures/polar_picture.h"

#include "pictures/polar_diagram.h"

#include <QBuffer>
#include <QPainter>

#include <cmath>

namespace zorvel::pictures {

QImage DrawPolarPicture(const photometry::PolarCurves& curves) {
    const QSize pixels(static_cast<int>(std::lround(PictureBox.width() * PictureDensity)),
                       static_cast<int>(std::lround(PictureBox.height() * PictureDensity)));
    QImage picture(pixels, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.scale(PictureDensity, PictureDensity);
    DrawPolarDiagram(painter, QRectF(QPointF(0, 0), PictureBox), curves);
    painter.end();
    return picture;
}

QByteArray JpegBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 92);
    return bytes;
}

std::string PolarPictureJpeg(const photometry::PolarCurves& curves) {
    const QByteArray bytes = JpegBytes(DrawPolarPicture(curves));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace zorvel::pictures
