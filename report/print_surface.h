#pragma once

#include "report/print_device.h"

#include <QPainter>
#include <QPointF>
#include <QString>
#include <QTransform>

class QPixmap;

namespace zorvel {

// The page state of the print surface. It outlives a page: the values of the last page stay
// until the next BeginPage overwrites them.
struct PrintSurfaceState {
    bool PageToPrinter = false;               // the open page goes to the printer, else the preview
    PreviewDevice* PreviewSurface = nullptr;  // set only for a preview page, kept afterwards
    DeviceUnit SavedUnit = DeviceUnit::Twips; // unit of the output device before BeginPage
    double PreviewScale = 0;   // preview inches per page inch; computed only for a preview page
    double PrinterOffsetX = 0; // inches: (page width - printable width) / 2, both destinations
    double PrinterOffsetY = 0; // inches: (page height - printable height) / 2
    double PageWidth = 0;      // inches
    double PageHeight = 0;     // inches
};

// One page drawn with a single set of calls either on the printer or on the preview control.
// Callers work in page inches from the top-left corner of the sheet, font sizes in points. The
// printable area is taken to lie centred on the sheet: page points are shifted by the printer
// offsets for the printer, and the whole page is shrunk into the preview control, texts and
// pictures included. Each device's coordinate unit is modelled as its `unit` field and mapped
// onto the painter's world transform; after FinishPage every device is back in the unit it had.
class PrintSurface {
public:
    // `printer` is measured for both destinations and printed on for printer pages.
    explicit PrintSurface(PrinterDevice& printer);
    ~PrintSurface();
    PrintSurface(const PrintSurface&) = delete;
    PrintSurface& operator=(const PrintSurface&) = delete;

    // Opens a page on the printer (toPrinter) or on `target`; `target` is not used for a
    // printer page and may be null then.
    void BeginPage(PreviewDevice* target, bool toPrinter, double pageWidth, double pageHeight);
    void SetPageX(double x);
    void SetPageY(double y);
    void SetPageFont(const QString& faceName);
    void SetPageFontSize(double points);
    // Prints `text` with the top-left corner of its line at the current position.
    void PrintOnPage(const QString& text);
    void DrawPageLine(double x1, double y1, double x2, double y2);
    // Outline of the rectangle from (left, top) to (left + width, top + height).
    void DrawPageBox(double left, double top, double width, double height);
    // `source` stretched into the rectangle, if the rectangle lies inside the printer's
    // printable area; skipped silently otherwise, and when `source` holds no picture.
    void DrawPagePicture(const QPixmap& source, double left, double top, double width,
                         double height);
    void FinishPage();
    // Ends the sheet of a printer page and goes on with the next sheet of the same document
    // (printer or PDF file), in the same unit, font and position. False, and the page failed,
    // when the printer cannot start a sheet; false for a preview page, which has one sheet.
    bool NextPrinterSheet();

    // The acceptance test of DrawPagePicture: whether the rectangle lies inside the printer's
    // printable area of the current page (a rectangle that touches a bound does) and has no
    // negative size. A picture of width or height 0 passes, and leaves no mark.
    bool AcceptsPicture(double left, double top, double width, double height) const;

    const PrintSurfaceState& State() const { return state_; }
    // True when the page could not be opened on its device or the printer reported a failure
    // when the document was sent. The surface tells no one; the caller decides.
    bool PageFailed() const { return failed_; }

private:
    DeviceUnit& CurrentUnit();
    DeviceTextSettings& CurrentText();
    QTransform UnitTransform() const;
    void ApplyUnit();
    void ApplyPen();
    QPointF MapToPrinter(double x, double y) const;

    PrinterDevice& printer_;
    PrintSurfaceState state_;
    QPainter painter_;
    QPointF position_; // current text position, in the device's current unit
    bool failed_ = false;
};

} // namespace zorvel
