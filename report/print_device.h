#pragma once

#include <QColor>
#include <QPageSize>
#include <QSizeF>
#include <QString>

class QPaintDevice;

namespace zorvel {

// The coordinate unit a drawing device is set to. Twips is the unit of a device nobody has
// touched yet; Page is the preview's own coordinate system that spans the whole sheet.
enum class DeviceUnit { Twips, Inches, Pixels, Page };

// 1440 twips make an inch.
inline constexpr double TwipsPerInch = 1440.0;

// Text settings every drawing device carries between calls: the face and size (points) of the
// next text and the colour of texts and lines.
struct DeviceTextSettings {
    QString fontFace = QStringLiteral("Arial");
    double fontSize = 10.0;
    QColor foreColor = Qt::black;
};

// The printer the report is printed on, and measured for the preview. Its painter coordinates
// start at the top-left corner of its printable area.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    // Size of the printable area, inches.
    virtual QSizeF PrintableSizeInches() const = 0;
    // Device resolution as twips per device pixel (1440 / dots per inch).
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    // The device to paint the document on; beginning a painter on it opens the document and
    // ending the painter sends it. Null when the device cannot print at all.
    virtual QPaintDevice* PaintTarget() = 0;
    // Asked after the painter has ended: whether the document reached the printer.
    virtual bool DocumentSucceeded() const { return true; }
    // The printer's name, for messages.
    virtual QString DisplayName() const = 0;
    // Puts in paper of `size` for the next document, where the device can choose; the
    // printable area follows. Devices without a choice keep their paper.
    virtual void SelectPaper(const QPageSize& size) { (void)size; }

    DeviceUnit unit = DeviceUnit::Twips;
    DeviceTextSettings text;
};

// The preview control: a drawing area with a retained image that keeps what is drawn while its
// window is hidden. Sizes are in inches of the screen; the image's painter coordinates are
// screen pixels from the top-left corner of the drawable area.
class PreviewDevice {
public:
    virtual ~PreviewDevice() = default;

    // Size of the inner, drawable area (inside the border), inches.
    virtual QSizeF DrawableSizeInches() const = 0;
    // Sets the outer width or height of the control (border included), inches; the other
    // dimension and the containing window stay as they are.
    virtual void SetOuterWidthInches(double inches) = 0;
    virtual void SetOuterHeightInches(double inches) = 0;
    // The screen's resolution as twips per pixel.
    virtual double ScreenTwipsPerPixelX() const = 0;
    virtual double ScreenTwipsPerPixelY() const = 0;
    // Erases earlier drawing: the retained image is made afresh at the drawable size, filled
    // with the background colour.
    virtual void Clear() = 0;
    // The retained image to paint on.
    virtual QPaintDevice* PaintTarget() = 0;
    // Called when a page has been finished, so that the control shows the new image.
    virtual void PageFinished() {}

    DeviceUnit unit = DeviceUnit::Twips;
    // Corners of the Page coordinate system: (0, 0) at the top-left, pageExtent at the
    // bottom-right of the drawable area.
    QSizeF pageExtent;
    DeviceTextSettings text;
};

} // namespace zorvel
