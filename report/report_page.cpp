#include "report/report_page.h"

#include "report/print_surface.h"
#include "report/report_data.h"
#include "report/report_fonts.h"
#include "report/report_lines.h"

#include <optional>

namespace zorvel {

namespace {

// Draws the texts of the page: position, then the size where it differs from the text before.
class PageTexts {
public:
    explicit PageTexts(PrintSurface& surface) : surface_(surface) {}

    void Print(double x, double y, double points, const QString& text) {
        surface_.SetPageX(x);
        surface_.SetPageY(y);
        if (lastPoints_ != points) {
            surface_.SetPageFontSize(points);
            lastPoints_ = points;
        }
        surface_.PrintOnPage(text);
    }

private:
    PrintSurface& surface_;
    std::optional<double> lastPoints_;
};

} // namespace

void DrawReportPage(PrintSurface& surface, const ReportData& data, const QLocale& locale) {
    const ReportLines lines = ComposeReportLines(data, locale);
    PageTexts texts(surface);

    surface.DrawPageBox(1, 1, 6.5, 8);                       // 1: frame of the page
    surface.DrawPagePicture(data.logo, 1.35, 1.1, 0.4, 0.4); // 2
    surface.DrawPageLine(1, 1.6, 7.5, 1.6);                  // 3
    surface.SetPageFont(ReportFontFace);
    texts.Print(1.9, 1.2, 14, QStringLiteral("Zorvel™, версия 2.92c"));          // 4
    surface.DrawPageLine(1, 2.3, 7.5, 2.3);                                      // 5
    texts.Print(1.2, 2.4, 28, QStringLiteral("Расчет количества светильников")); // 6
    surface.DrawPageLine(1, 3, 7.5, 3);                                          // 7
    texts.Print(1.2, 3.2, 18, QStringLiteral("Исходные данные:"));               // 8
    texts.Print(1.2, 3.5, 14, lines.roomSize);                                   // 9
    texts.Print(1.2, 3.75, 14, lines.workingPlane);                              // 10
    texts.Print(1.2, 4, 14, lines.reflectance);                                  // 11
    surface.DrawPageLine(1.5, 4.4, 7, 4.4);                                      // 12
    texts.Print(1.2, 4.6, 14, lines.norms);                                      // 13
    texts.Print(1.2, 4.85, 14, lines.illuminance);                               // 14
    texts.Print(1.2, 5.1, 14, lines.safetyFactor);                               // 15
    surface.DrawPageLine(1, 5.5, 7.5, 5.5);                                      // 16
    texts.Print(1.2, 5.8, 18, QStringLiteral("Примененное оборудование:"));      // 17
    texts.Print(1.2, 6.1, 14, lines.luminaire);                                  // 18
    texts.Print(1.2, 6.35, 14, lines.lamp);                                      // 19
    texts.Print(1.2, 6.6, 14, lines.flux);                                       // 20
    surface.DrawPageLine(6, 5.5, 6, 7); // 21: equipment lines | luminaire picture
    surface.DrawPagePicture(data.luminairePicture, 6.23, 5.6, 1.1, 1.1); // 22
    surface.DrawPageLine(1, 7, 7.5, 7);                                  // 23
    texts.Print(1.2, 7.3, 18, QStringLiteral("Результат расчета:"));     // 24
    texts.Print(1.2, 7.65, 22, lines.result);                            // 25
    surface.DrawPagePicture(data.logo, 6.7, 8.3, 0.4, 0.4);              // 26
    surface.DrawPageLine(1, 8.2, 7.5, 8.2);                              // 27
    surface.SetPageFont(ReportFontFace);
    texts.Print(1.2, 8.45, 14, QStringLiteral("Спасибо за использование Zorvel™.")); // 28
}

void PrintReportPage(PrintSurface& surface, PreviewDevice* preview, bool toPrinter,
                     const ReportData& data, const QLocale& locale) {
    InstallReportFonts();
    surface.BeginPage(preview, toPrinter, ReportPageWidth, ReportPageHeight);
    DrawReportPage(surface, data, locale);
    surface.FinishPage();
}

} // namespace zorvel
