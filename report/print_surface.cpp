#include "report/print_surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPen>
#include <QPixmap>
#include <QRectF>

namespace zorvel {

namespace {

// Printer coordinates are single precision, as the printer takes them.
double Single(double value) {
    return static_cast<double>(static_cast<float>(value));
}

QFont FontFor(const DeviceTextSettings& text) {
    QFont font(text.fontFace);
    if (text.fontSize > 0) {
        font.setPointSizeF(text.fontSize);
    }
    // Glyphs scaled with the page keep the proportions of the printed line, also at the
    // preview's small sizes.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace

PrintSurface::PrintSurface(PrinterDevice& printer) : printer_(printer) {}

PrintSurface::~PrintSurface() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

DeviceUnit& PrintSurface::CurrentUnit() {
    return state_.PageToPrinter ? printer_.unit : state_.PreviewSurface->unit;
}

DeviceTextSettings& PrintSurface::CurrentText() {
    return state_.PageToPrinter ? printer_.text : state_.PreviewSurface->text;
}

// From the current unit of the open page's device to the painter's own coordinates: device
// pixels of the printer's printable area, or screen pixels of the preview's drawable area.
QTransform PrintSurface::UnitTransform() const {
    double twipsX = 0;
    double twipsY = 0;
    DeviceUnit unit = DeviceUnit::Twips;
    if (state_.PageToPrinter) {
        twipsX = printer_.TwipsPerPixelX();
        twipsY = printer_.TwipsPerPixelY();
        unit = printer_.unit;
    } else {
        const PreviewDevice& preview = *state_.PreviewSurface;
        twipsX = preview.ScreenTwipsPerPixelX();
        twipsY = preview.ScreenTwipsPerPixelY();
        unit = preview.unit;
        if (unit == DeviceUnit::Page) {
            const QSizeF drawable = preview.DrawableSizeInches();
            return QTransform::fromScale(
                drawable.width() * TwipsPerInch / twipsX / preview.pageExtent.width(),
                drawable.height() * TwipsPerInch / twipsY / preview.pageExtent.height());
        }
    }
    switch (unit) {
    case DeviceUnit::Inches:
        return QTransform::fromScale(TwipsPerInch / twipsX, TwipsPerInch / twipsY);
    case DeviceUnit::Twips:
        return QTransform::fromScale(1.0 / twipsX, 1.0 / twipsY);
    case DeviceUnit::Pixels:
    case DeviceUnit::Page:
        break;
    }
    return QTransform();
}

void PrintSurface::ApplyUnit() {
    if (painter_.isActive()) {
        painter_.setWorldTransform(UnitTransform());
    }
}

// The device's foreground colour with its default pen: one device pixel wide, whatever the
// coordinate unit.
void PrintSurface::ApplyPen() {
    QPen pen(CurrentText().foreColor);
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

QPointF PrintSurface::MapToPrinter(double x, double y) const {
    return QPointF(Single(x - state_.PrinterOffsetX), Single(y - state_.PrinterOffsetY));
}

void PrintSurface::BeginPage(PreviewDevice* target, bool toPrinter, double pageWidth,
                             double pageHeight) {
    if (painter_.isActive()) {
        painter_.end();
    }
    failed_ = false;
    state_.PageToPrinter = toPrinter;
    state_.PageWidth = pageWidth;
    state_.PageHeight = pageHeight;

    // Measure the printer in inches, whatever the destination, and leave its unit as found.
    const DeviceUnit noted = printer_.unit;
    printer_.unit = DeviceUnit::Inches;
    const QSizeF printable = printer_.PrintableSizeInches();
    state_.PrinterOffsetX = (state_.PageWidth - printable.width()) / 2;
    state_.PrinterOffsetY = (state_.PageHeight - printable.height()) / 2;
    printer_.unit = noted;

    if (toPrinter) {
        state_.SavedUnit = printer_.unit;
        printer_.unit = DeviceUnit::Inches;
        // Beginning the painter opens the print document.
        QPaintDevice* device = printer_.PaintTarget();
        if (device == nullptr || !painter_.begin(device)) {
            failed_ = true;
            return;
        }
    } else {
        state_.PreviewSurface = target;
        state_.SavedUnit = target->unit;
        target->unit = DeviceUnit::Inches;
        const QSizeF drawable = target->DrawableSizeInches();
        const double heightRatio = drawable.height() / state_.PageHeight;
        const double widthRatio = drawable.width() / state_.PageWidth;
        // Only the one dimension that brings the control to the page's proportions changes.
        if (heightRatio < widthRatio) {
            state_.PreviewScale = heightRatio;
            target->SetOuterWidthInches(state_.PreviewScale * state_.PageWidth);
        } else {
            state_.PreviewScale = widthRatio;
            target->SetOuterHeightInches(state_.PreviewScale * state_.PageHeight);
        }
        target->pageExtent = QSizeF(state_.PageWidth, state_.PageHeight);
        target->unit = DeviceUnit::Page;
        target->text.fontFace = printer_.text.fontFace;
        target->text.fontSize = printer_.text.fontSize * state_.PreviewScale;
        target->text.foreColor = printer_.text.foreColor;
        target->Clear();
        QPaintDevice* device = target->PaintTarget();
        if (device == nullptr || !painter_.begin(device)) {
            failed_ = true;
            return;
        }
    }
    position_ = QPointF(0, 0);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    ApplyPen();
    ApplyUnit();
}

void PrintSurface::SetPageX(double x) {
    position_.setX(state_.PageToPrinter ? Single(x - state_.PrinterOffsetX) : x);
}

void PrintSurface::SetPageY(double y) {
    position_.setY(state_.PageToPrinter ? Single(y - state_.PrinterOffsetY) : y);
}

void PrintSurface::SetPageFont(const QString& faceName) {
    CurrentText().fontFace = faceName;
}

void PrintSurface::SetPageFontSize(double points) {
    CurrentText().fontSize = state_.PageToPrinter ? Single(points) : state_.PreviewScale * points;
}

void PrintSurface::PrintOnPage(const QString& text) {
    if (!painter_.isActive() || text.isEmpty()) {
        return;
    }
    // Texts are laid out in the device's own pixels at the font's size in points, so that the
    // glyphs are those of the device's resolution; only the position goes through the unit.
    const QPointF topLeft = UnitTransform().map(position_);
    painter_.save();
    painter_.resetTransform();
    painter_.setFont(FontFor(CurrentText()));
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()), text);
    painter_.restore();
}

void PrintSurface::DrawPageLine(double x1, double y1, double x2, double y2) {
    if (!painter_.isActive()) {
        return;
    }
    if (state_.PageToPrinter) {
        painter_.drawLine(QLineF(MapToPrinter(x1, y1), MapToPrinter(x2, y2)));
    } else {
        painter_.drawLine(QLineF(x1, y1, x2, y2));
    }
}

void PrintSurface::DrawPageBox(double left, double top, double width, double height) {
    if (!painter_.isActive()) {
        return;
    }
    const double right = left + width;
    const double bottom = top + height;
    if (state_.PageToPrinter) {
        painter_.drawRect(QRectF(MapToPrinter(left, top), MapToPrinter(right, bottom)));
    } else {
        painter_.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    }
}

// The bounds come from the printer in both destinations, so that the preview leaves out exactly
// the pictures that the printer would leave out.
bool PrintSurface::AcceptsPicture(double left, double top, double width, double height) const {
    return !(left < state_.PrinterOffsetX || top < state_.PrinterOffsetY || width < 0 ||
             height < 0 || left + width > state_.PageWidth - state_.PrinterOffsetX ||
             top + height > state_.PageHeight - state_.PrinterOffsetY);
}

void PrintSurface::DrawPagePicture(const QPixmap& source, double left, double top, double width,
                                   double height) {
    if (!painter_.isActive() || source.isNull()) {
        return;
    }
    if (!AcceptsPicture(left, top, width, height)) {
        return;
    }
    const QRectF sourceRect(source.rect());
    if (state_.PageToPrinter) {
        const double twipsX = printer_.TwipsPerPixelX();
        const double twipsY = printer_.TwipsPerPixelY();
        printer_.unit = DeviceUnit::Pixels;
        ApplyUnit();
        const double x = Single(TwipsPerInch * (left - state_.PrinterOffsetX) / twipsX);
        const double y = Single(TwipsPerInch * (top - state_.PrinterOffsetY) / twipsY);
        const double w = TwipsPerInch * width / twipsX;
        const double h = TwipsPerInch * height / twipsY;
        painter_.drawPixmap(QRectF(x, y, w, h), source, sourceRect);
        printer_.unit = DeviceUnit::Inches;
        ApplyUnit();
    } else {
        PreviewDevice& target = *state_.PreviewSurface;
        const double twipsX = target.ScreenTwipsPerPixelX();
        const double twipsY = target.ScreenTwipsPerPixelY();
        const double scale = state_.PreviewScale;
        target.unit = DeviceUnit::Pixels;
        ApplyUnit();
        const double x = scale * TwipsPerInch * left / twipsX;
        const double y = scale * TwipsPerInch * top / twipsY;
        const double w = scale * TwipsPerInch * width / twipsX;
        const double h = scale * TwipsPerInch * height / twipsY;
        painter_.drawPixmap(QRectF(x, y, w, h), source, sourceRect);
        target.unit = DeviceUnit::Inches;
        target.pageExtent = QSizeF(state_.PageWidth, state_.PageHeight);
        target.unit = DeviceUnit::Page;
        ApplyUnit();
    }
}

bool PrintSurface::NextPrinterSheet() {
    if (!state_.PageToPrinter || !painter_.isActive()) {
        return false;
    }
    auto* paged = dynamic_cast<QPagedPaintDevice*>(printer_.PaintTarget());
    if (paged == nullptr || !paged->newPage()) {
        failed_ = true;
        return false;
    }
    return true;
}

void PrintSurface::FinishPage() {
    if (state_.PageToPrinter) {
        // Ending the painter ends the document and sends the page to the printer.
        if (painter_.isActive()) {
            if (!painter_.end() || !printer_.DocumentSucceeded()) {
                failed_ = true;
            }
        }
        printer_.unit = state_.SavedUnit;
    } else if (state_.PreviewSurface != nullptr) {
        if (painter_.isActive()) {
            painter_.end();
        }
        state_.PreviewSurface->unit = state_.SavedUnit;
        state_.PreviewSurface->PageFinished();
    }
}

} // namespace zorvel
