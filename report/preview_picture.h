#pragma once

#include "report/print_device.h"

#include <QFrame>
#include <QImage>

namespace zorvel {

// Picture1 of the preview window: a picture box with a sunken border whose drawing is kept in a
// retained image, so that what is drawn while the window is hidden shows when it opens. The
// image has the screen's device pixel ratio, so the page is crisp on high-density screens. Its
// background is the system's window background colour (the colour behind text).
class PreviewPicture : public QFrame, public PreviewDevice {
    Q_OBJECT
public:
    explicit PreviewPicture(QWidget* parent = nullptr);

    QSizeF DrawableSizeInches() const override;
    void SetOuterWidthInches(double inches) override;
    void SetOuterHeightInches(double inches) override;
    double ScreenTwipsPerPixelX() const override;
    double ScreenTwipsPerPixelY() const override;
    void Clear() override;
    QPaintDevice* PaintTarget() override { return &image_; }
    void PageFinished() override { update(); }

    // The retained image, in device pixels at devicePixelRatio.
    const QImage& RetainedImage() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

} // namespace zorvel
