#pragma once

#include <optional>

class QLocale;
class QString;

namespace zorvel {

class PrintSurface;
class PreviewDevice;
struct ReportData;

// The report's paper: 8.5 x 11 inches, whatever paper the printer holds.
inline constexpr double ReportPageWidth = 8.5;
inline constexpr double ReportPageHeight = 11.0;

// Draws the report page between BeginPage and FinishPage: every element in its order, at its
// position, size and font. Numbers are written by `locale`.
void DrawReportPage(PrintSurface& surface, const ReportData& data, const QLocale& locale);

// The whole page: BeginPage on the printer (toPrinter) or on `preview`, the page, FinishPage.
void PrintReportPage(PrintSurface& surface, PreviewDevice* preview, bool toPrinter,
                     const ReportData& data, const QLocale& locale);

} // namespace zorvel
