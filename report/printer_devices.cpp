#include "report/printer_devices.h"

#include <QLibrary>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

namespace zorvel {

namespace {

constexpr int PdfDotsPerInch = 600;
constexpr double LetterMarginInches = 0.25;

// The last status that the CUPS client library answered on this thread, or nothing when the
// library is not there. Qt's CUPS print plugin loads libcups.so.2 when it prints, so it is
// resolved at that moment rather than linked: start-up then loads none of the libraries that
// libcups pulls in.
using CupsLastErrorFunction = int (*)();
CupsLastErrorFunction CupsLastError() {
    static const auto function = reinterpret_cast<CupsLastErrorFunction>(
        QLibrary::resolve(QStringLiteral("cups"), 2, "cupsLastError"));
    return function;
}

// IPP status codes above this one (successful-ok-events-complete) are errors.
constexpr int IppStatusLastSuccess = 0x0007;

} // namespace

std::unique_ptr<SystemPrinterDevice> SystemPrinterDevice::OpenDefault() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        return nullptr;
    }
    return std::make_unique<SystemPrinterDevice>(info);
}

SystemPrinterDevice::SystemPrinterDevice(const QPrinterInfo& info)
    : printer_(info, QPrinter::HighResolution) {
    printer_.setDocName(QStringLiteral("Zorvel"));
    printer_.setCreator(QStringLiteral("Zorvel 2.92c"));
}

QSizeF SystemPrinterDevice::PrintableSizeInches() const {
    return printer_.pageLayout().paintRect(QPageLayout::Inch).size();
}

double SystemPrinterDevice::TwipsPerPixelX() const {
    return TwipsPerInch / printer_.logicalDpiX();
}

double SystemPrinterDevice::TwipsPerPixelY() const {
    return TwipsPerInch / printer_.logicalDpiY();
}

bool SystemPrinterDevice::DocumentSucceeded() const {
    if (printer_.printerState() == QPrinter::Error ||
        printer_.printerState() == QPrinter::Aborted) {
        return false;
    }
    // Qt hands the finished document to the spooler and ignores the answer; the status of
    // that last request of this thread tells whether the printer took the job (a queue that
    // rejects jobs, a printer that was removed, a spooler that is not running).
    if (const CupsLastErrorFunction lastError = CupsLastError()) {
        return lastError() <= IppStatusLastSuccess;
    }
    return true;
}

bool SpoolerAnswerChecked() {
    return CupsLastError() != nullptr;
}

void SystemPrinterDevice::SelectPaper(const QPageSize& size) {
    printer_.setPageSize(size);
}

PdfFileDevice::PdfFileDevice(const QString& fileName, const QString& title)
    : fileName_(fileName), writer_(fileName) {
    writer_.setResolution(PdfDotsPerInch);
    writer_.setPageLayout(QPageLayout(
        QPageSize(QPageSize::Letter), QPageLayout::Portrait,
        QMarginsF(LetterMarginInches, LetterMarginInches, LetterMarginInches, LetterMarginInches),
        QPageLayout::Inch));
    writer_.setCreator(QStringLiteral("Zorvel 2.92c"));
    writer_.setTitle(title);
}

void PdfFileDevice::SelectPaper(const QPageSize& size) {
    writer_.setPageSize(size);
}

QSizeF PdfFileDevice::PrintableSizeInches() const {
    return writer_.pageLayout().paintRect(QPageLayout::Inch).size();
}

double PdfFileDevice::TwipsPerPixelX() const {
    return TwipsPerInch / writer_.resolution();
}

double PdfFileDevice::TwipsPerPixelY() const {
    return TwipsPerInch / writer_.resolution();
}

} // namespace zorvel
