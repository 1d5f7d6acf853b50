#pragma once

// Paint devices of the tests that record what reaches the paint engine, in the device's own
// pixel coordinates, and the printer and preview devices built on them.

#include "report/print_device.h"

#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <cmath>

#include <memory>
#include <vector>

namespace zorvel::test {

// The resolution of the recording printer and preview, dots per inch.
inline constexpr int RecordingDpi = 600;

// Whether two lengths or positions agree within `tolerance`.
inline bool Near(double a, double b, double tolerance = 1e-4) {
    return std::abs(a - b) <= tolerance;
}

struct RecordedOp {
    enum Kind { Line, Rect, Text, Picture };
    Kind kind;
    QLineF line;           // Line: device pixels
    QRectF rect;           // Rect, Picture: device pixels
    QPointF baseline;      // Text: device pixels
    QString text;          // Text: the whole line, whatever runs the layout made of it
    QFont font;            // Text
    QColor penColor;       // Line, Rect, Text
    bool cosmetic = false; // Line, Rect
};

class RecordingPaintEngine : public QPaintEngine {
public:
    RecordingPaintEngine();
    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawTextItem(const QPointF& point, const QTextItem& item) override;
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;
    Type type() const override { return QPaintEngine::User; }

    std::vector<RecordedOp> ops;
    int begins = 0;
    int ends = 0;
    bool failBegin = false;

private:
    QTransform Transform() const;
    QColor PenColor() const;
};

// A page of `widthInches` x `heightInches` at `dotsPerInch`.
class RecordingPaintDevice : public QPaintDevice {
public:
    RecordingPaintDevice(double widthInches, double heightInches, int dotsPerInch);
    QPaintEngine* paintEngine() const override { return engine_.get(); }
    RecordingPaintEngine& Engine() { return *engine_; }
    int DotsPerInch() const { return dotsPerInch_; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    double widthInches_;
    double heightInches_;
    int dotsPerInch_;
    std::unique_ptr<RecordingPaintEngine> engine_;
};

// A printer whose printable area and resolution the test chooses.
class RecordingPrinter : public PrinterDevice {
public:
    RecordingPrinter(double printableWidth, double printableHeight, int dotsPerInch);
    QSizeF PrintableSizeInches() const override;
    double TwipsPerPixelX() const override { return TwipsPerInch / device.DotsPerInch(); }
    double TwipsPerPixelY() const override { return TwipsPerInch / device.DotsPerInch(); }
    QPaintDevice* PaintTarget() override { return &device; }
    bool DocumentSucceeded() const override { return !failSending; }
    QString DisplayName() const override { return QStringLiteral("Тестовый принтер"); }

    RecordingPaintDevice device;
    bool failSending = false;
    // The unit the printer was in each time its printable area was read.
    mutable std::vector<DeviceUnit> unitsWhenMeasured;

private:
    QSizeF printable_;
};

// A preview control with a drawable area the test chooses, at 15 twips (1/96 inch) to the
// pixel and a border of `border` pixels all round.
class RecordingPreview : public PreviewDevice {
public:
    RecordingPreview(double drawableWidthInches, double drawableHeightInches, int border = 2);
    QSizeF DrawableSizeInches() const override;
    void SetOuterWidthInches(double inches) override;
    void SetOuterHeightInches(double inches) override;
    double ScreenTwipsPerPixelX() const override { return 15; }
    double ScreenTwipsPerPixelY() const override { return 15; }
    void Clear() override { ++clears; }
    QPaintDevice* PaintTarget() override { return device_.get(); }
    void PageFinished() override { ++pagesFinished; }

    RecordingPaintEngine& Engine() { return device_->Engine(); }

    double outerWidthInches;
    double outerHeightInches;
    int outerWidthSets = 0;
    int outerHeightSets = 0;
    int clears = 0;
    int pagesFinished = 0;

private:
    double borderInches_;
    std::unique_ptr<RecordingPaintDevice> device_;
};

} // namespace zorvel::test
