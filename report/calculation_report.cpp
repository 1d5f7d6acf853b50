#include "report/calculation_report.h"

#include "report/preview_picture.h"
#include "report/print_preview.h"
#include "report/print_surface.h"
#include "report/printer_devices.h"
#include "report/report_page.h"
#include "widgets/message_box.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace zorvel {

namespace {

const QString PrintTitle = QStringLiteral("Печать");
const QString SavePdfTitle = QStringLiteral("Сохранение в PDF");

} // namespace

bool OfferPdfInsteadOfPrinter(QWidget* owner, const QString& document) {
    return AskWithStop(owner, PrintTitle,
                       QStringLiteral("Принтер не установлен, поэтому %1 нельзя напечатать.\n"
                                      "Сохранить %1 в файл PDF?")
                           .arg(document),
                       QStringLiteral("Сохранить..."), QStringLiteral("Отмена"));
}

ReportEnvironment ReportEnvironment::System() {
    ReportEnvironment environment;
    environment.locale = QLocale::system();
    environment.openDefaultPrinter = []() -> std::unique_ptr<PrinterDevice> {
        return SystemPrinterDevice::OpenDefault();
    };
    environment.choosePdfFile = [](QWidget* parent) { return ChoosePdfFileName(parent); };
    return environment;
}

QString ChoosePdfFileName(QWidget* parent) {
    return ChoosePdfFileName(parent, QStringLiteral("Сохранить отчет в PDF"),
                             QStringLiteral("Расчет освещения.pdf"));
}

QString ChoosePdfFileName(QWidget* parent, const QString& caption, const QString& proposedName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    QFileDialog dialog(parent, caption, QDir(folder).filePath(proposedName),
                       QStringLiteral("Документы PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

void SaveReportAsPdf(QWidget* parent, const ReportData& data,
                     const ReportEnvironment& environment) {
    const QString fileName =
        environment.choosePdfFile ? environment.choosePdfFile(parent) : QString();
    if (fileName.isEmpty()) {
        return;
    }
    PdfFileDevice pdf(fileName);
    PrintSurface surface(pdf);
    PrintReportPage(surface, nullptr, true, data, environment.locale);
    if (surface.PageFailed()) {
        ShowMessage(parent, SavePdfTitle,
                    QStringLiteral("Не удалось сохранить отчет в файл «%1».\n"
                                   "Проверьте, что папка доступна для записи.")
                        .arg(QDir::toNativeSeparators(fileName)),
                    MessageIcon::Stop);
    }
}

void PrintCalculationReport(QWidget* owner, const ReportData& data, bool toPrinter) {
    PrintCalculationReport(owner, data, toPrinter, ReportEnvironment::System());
}

void PrintCalculationReport(QWidget* owner, const ReportData& data, bool toPrinter,
                            const ReportEnvironment& environment) {
    std::unique_ptr<PrinterDevice> printer =
        environment.openDefaultPrinter ? environment.openDefaultPrinter() : nullptr;

    if (toPrinter) {
        if (printer == nullptr) {
            if (OfferPdfInsteadOfPrinter(owner, QStringLiteral("отчет"))) {
                SaveReportAsPdf(owner, data, environment);
            }
            return;
        }
        PrintSurface surface(*printer);
        PrintReportPage(surface, nullptr, true, data, environment.locale);
        if (surface.PageFailed()) {
            ShowMessage(owner, PrintTitle,
                        QStringLiteral("Не удалось напечатать отчет на принтере «%1».\n"
                                       "Проверьте, что принтер подключен и готов к работе.")
                            .arg(printer->DisplayName()),
                        MessageIcon::Stop);
        }
        return;
    }

    // The preview measures the printer too; without one, a stand-in US Letter printer.
    StandInPrinterDevice standIn;
    PrinterDevice& measured = printer != nullptr ? *printer : standIn;
    PrintPreview preview(owner);
    if (!data.logo.isNull()) {
        preview.setWindowIcon(QIcon(data.logo));
    }
    preview.SetSavePdfAction([&] { SaveReportAsPdf(&preview, data, environment); });
    PrintSurface surface(measured);
    PrintReportPage(surface, preview.Picture1(), false, data, environment.locale);
    preview.exec();
}

} // namespace zorvel
