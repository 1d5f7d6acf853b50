#pragma once

#include "report/report_data.h"

#include <QLocale>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace zorvel {

class PrinterDevice;

// What the report takes from the system: the regional settings, the default printer and the
// save dialog for a PDF file. Tests put in their own.
struct ReportEnvironment {
    QLocale locale = QLocale::system();
    // The default printer; null when the system has none.
    std::function<std::unique_ptr<PrinterDevice>()> openDefaultPrinter;
    // Asks for the PDF file to write; empty when the user cancels.
    std::function<QString(QWidget* parent)> choosePdfFile;

    // The system's regional settings, default printer and save dialog.
    static ReportEnvironment System();
};

// Draws the report page on the default printer (toPrinter) or into a new preview window that is
// then shown modal over `owner`. Reports a missing or failing printer to the user itself: with
// no printer it offers to save the page as a PDF file instead.
void PrintCalculationReport(QWidget* owner, const ReportData& data, bool toPrinter);
void PrintCalculationReport(QWidget* owner, const ReportData& data, bool toPrinter,
                            const ReportEnvironment& environment);

// Asks for a file name and writes the report page there as PDF (US Letter, 0.25-inch margins),
// drawn through the same print surface; tells the user when the file cannot be written.
void SaveReportAsPdf(QWidget* parent, const ReportData& data, const ReportEnvironment& environment);

// No printer to print on: asks whether to save the document as a PDF file instead, naming it by
// `document` ("отчет", "проект"). True when the user wants the file.
bool OfferPdfInsteadOfPrinter(QWidget* owner, const QString& document);

// The save dialog of "Сохранить в PDF...": a PDF file name, ".pdf" added when no suffix is
// typed, overwriting confirmed by the user; empty when cancelled.
QString ChoosePdfFileName(QWidget* parent);
// The same dialog with its own caption and proposed file name.
QString ChoosePdfFileName(QWidget* parent, const QString& caption, const QString& proposedName);

} // namespace zorvel
