#pragma once

#include "report/print_device.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QString>

#include <memory>

namespace zorvel {

// Whether a print job that the spooler refuses is noticed (the CUPS client library is present);
// without it only failures that Qt reports are.
bool SpoolerAnswerChecked();

// The system's default printer, at its own resolution and with the paper it holds.
class SystemPrinterDevice : public PrinterDevice {
public:
    // Null when the system has no default printer.
    static std::unique_ptr<SystemPrinterDevice> OpenDefault();

    explicit SystemPrinterDevice(const class QPrinterInfo& info);

    QSizeF PrintableSizeInches() const override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    QPaintDevice* PaintTarget() override { return &printer_; }
    bool DocumentSucceeded() const override;
    QString DisplayName() const override { return printer_.printerName(); }
    void SelectPaper(const QPageSize& size) override;

private:
    QPrinter printer_;
};

// A PDF file that takes the place of a printer: US Letter paper with a printable area of 8 x
// 10.5 inches (0.25-inch margins all round), 600 dots per inch; other paper with the same
// margins when chosen (SelectPaper). `title` is the document's title.
class PdfFileDevice : public PrinterDevice {
public:
    explicit PdfFileDevice(const QString& fileName,
                           const QString& title = QStringLiteral("Расчет количества светильников"));
    void SelectPaper(const QPageSize& size) override;

    QSizeF PrintableSizeInches() const override;
    double TwipsPerPixelX() const override;
    double TwipsPerPixelY() const override;
    QPaintDevice* PaintTarget() override { return &writer_; }
    QString DisplayName() const override { return fileName_; }

private:
    QString fileName_;
    QPdfWriter writer_;
};

// What the preview measures when the system has no printer: a US Letter printer whose
// printable area is 8 x 10.5 inches (0.25-inch margins), 600 dots per inch. It cannot print.
class StandInPrinterDevice : public PrinterDevice {
public:
    QSizeF PrintableSizeInches() const override { return QSizeF(8.0, 10.5); }
    double TwipsPerPixelX() const override { return TwipsPerInch / 600; }
    double TwipsPerPixelY() const override { return TwipsPerInch / 600; }
    QPaintDevice* PaintTarget() override { return nullptr; }
    QString DisplayName() const override { return QString(); }
};

} // namespace zorvel
