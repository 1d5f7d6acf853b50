#include "report/preview_picture.h"

#include "widgets/twips.h"

#include <QPainter>
#include <QPalette>

#include <cmath>

namespace zorvel {

namespace {

constexpr int BorderPixels = 2;
constexpr double ScreenTwipsPerPixel = TwipsPerPixel;

int InchesToPixels(double inches) {
    return static_cast<int>(std::lround(inches * TwipsPerInch / ScreenTwipsPerPixel));
}

} // namespace

PreviewPicture::PreviewPicture(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(BorderPixels);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QSizeF PreviewPicture::DrawableSizeInches() const {
    const QSize pixels = contentsRect().size();
    return QSizeF(pixels.width() * ScreenTwipsPerPixel / TwipsPerInch,
                  pixels.height() * ScreenTwipsPerPixel / TwipsPerInch);
}

void PreviewPicture::SetOuterWidthInches(double inches) {
    resize(InchesToPixels(inches), height());
}

void PreviewPicture::SetOuterHeightInches(double inches) {
    resize(width(), InchesToPixels(inches));
}

double PreviewPicture::ScreenTwipsPerPixelX() const {
    return ScreenTwipsPerPixel;
}

double PreviewPicture::ScreenTwipsPerPixelY() const {
    return ScreenTwipsPerPixel;
}

void PreviewPicture::Clear() {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = contentsRect().size();
    image_ = QImage(std::max(1, static_cast<int>(std::ceil(pixels.width() * ratio))),
                    std::max(1, static_cast<int>(std::ceil(pixels.height() * ratio))),
                    QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(ratio);
    // Points on the image are those of the screen: 96 device-independent pixels to the inch.
    const int dotsPerMeter = qRound(TwipsPerInch / ScreenTwipsPerPixel / 0.0254);
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    image_.fill(palette().color(QPalette::Base));
    update();
}

void PreviewPicture::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!image_.isNull()) {
        QPainter painter(this);
        painter.setClipRect(contentsRect());
        painter.drawImage(contentsRect().topLeft(), image_);
    }
}

} // namespace zorvel
