#include "ui/design_sheet.h"

#include "design/design_view.h"
#include "pictures/polar_diagram.h"
#include "report/calculation_report.h"
#include "report/print_surface.h"
#include "report/printer_devices.h"
#include "report/report_fonts.h"
#include "ui/design_plan.h"
#include "ui/design_texts.h"
#include "ui/regional_separator.h"
#include "widgets/message_box.h"
#include "widgets/program_icon.h"
#include "widgets/qt_text.h"

#include <QDir>
#include <QPainter>
#include <QPixmap>

namespace zorvel {

namespace {

constexpr double Left = 0.9; // inches from the sheet's left edge
constexpr double Right = SheetWidth - 0.9;
constexpr double ValueColumn = 3.1; // where values and verdicts start
constexpr double PlanTop = 2.2;
constexpr double PlanHeight = 4.3;
constexpr double PlanDotsPerInch = 200;      // the plan's picture: sharp enough for print
constexpr double Bottom = SheetHeight - 0.8; // lines go on to the next sheet below this
constexpr double NextSheetTop = 0.8;
constexpr double LineStep = 0.17;
constexpr double NoteStep = 0.16;
constexpr double PolarWidth = 5.2; // inches: a half diagram with its legend, as in the window
constexpr double PolarHeight = 3.4;
constexpr double PolarDotsPerInch = 110; // labels as large, against the curve, as on the screen
constexpr double PolarHeading = 0.45;    // the diagram's heading above it

void PrintAt(PrintSurface& surface, double x, double y, double points, const QString& text) {
    surface.SetPageX(x);
    surface.SetPageY(y);
    surface.SetPageFontSize(points);
    surface.PrintOnPage(text);
}

// The sheet's writing position: goes on to the next sheet when a line would pass the bottom.
class SheetCursor {
public:
    SheetCursor(PrintSurface& surface, double y) : surface_(surface), y_(y) {}
    double y() const { return y_; }
    bool OnFirstSheet() const { return sheet_ == 1; }
    void Advance(double step) { y_ += step; }
    // Makes room for `height` inches: on a new sheet when they do not fit on this one.
    void Reserve(double height) {
        if (y_ + height > Bottom) {
            NextSheet();
        }
    }
    void NextSheet() {
        if (surface_.NextPrinterSheet()) {
            y_ = NextSheetTop;
            ++sheet_;
        }
    }

private:
    PrintSurface& surface_;
    double y_;
    int sheet_ = 1;
};

QPixmap PolarPicture(const photometry::PolarCurves& curves) {
    const QSize size(int(PolarWidth * PolarDotsPerInch), int(PolarHeight * PolarDotsPerInch));
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(QFont(ReportFontFace));
    pictures::DrawPolarDiagram(painter, QRectF(QPointF(0, 0), QSizeF(size)), curves);
    return picture;
}

// The luminaire's polar diagram, on the second sheet: below what went on to it, or at its top.
void DrawPolarDiagramOnSheet(PrintSurface& surface, SheetCursor& cursor,
                             const design::DesignView& view) {
    const photometry::PolarCurves& curves = view.photometry->polarCurves;
    if (curves.gammas.empty()) {
        return;
    }
    if (cursor.OnFirstSheet()) {
        cursor.NextSheet();
    } else {
        cursor.Advance(0.3);
        cursor.Reserve(PolarHeading + PolarHeight);
    }
    if (cursor.OnFirstSheet()) {
        return; // the printer could not start a second sheet
    }
    PrintAt(surface, Left, cursor.y(), 12,
            QStringLiteral("Кривые силы света: %1, кд/клм")
                .arg(Text(view.calculation.type.DisplayName)));
    cursor.Advance(PolarHeading);
    surface.DrawPagePicture(PolarPicture(curves), Left, cursor.y(), PolarWidth, PolarHeight);
    cursor.Advance(PolarHeight);
}

QPixmap PlanPicture(const design::DesignView& view) {
    const QSize size(int((Right - Left) * PlanDotsPerInch), int(PlanHeight * PlanDotsPerInch));
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QFont font(ReportFontFace);
    painter.setFont(font);
    PaintRoomPlan(painter, QRectF(QPointF(0, 0), QSizeF(size)), view);
    return picture;
}

// Breaks `text` into lines of at most about `characters` characters at blanks.
QStringList Wrapped(const QString& text, int characters) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > characters) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty()) {
        lines << line;
    }
    return lines;
}

void DrawHeading(PrintSurface& surface, const design::DesignView& view) {
    const design::LastCalculation& c = view.calculation;
    const LightingDesign& d = c.design;
    const std::string decimalSeparator = RegionalDecimalSeparator();
    surface.DrawPagePicture(ProgramIconPixmap(), Left, 0.8, 0.4, 0.4);
    PrintAt(surface, Left + 0.55, 0.78, 18, QStringLiteral("Проект освещения"));
    PrintAt(surface, Left + 0.55, 1.1, 9, QStringLiteral("Zorvel™, версия 2.92c"));
    surface.DrawPageLine(Left, 1.35, Right, 1.35);
    PrintAt(surface, Left, 1.45, 10,
            QStringLiteral("Светильник: %1, %2 × %3")
                .arg(Text(c.type.DisplayName), Text(WholeNumberText(d.LampsPerLuminaire)),
                     Text(c.lamp.LampName)));
    PrintAt(surface, Left, 1.67, 10,
            QStringLiteral("Помещение %1 × %2 м, высота %3 м, рабочая плоскость %4 м; "
                           "коэффициенты отражения %5 / %6 / %7")
                .arg(Text(ShortDecimals(d.RoomLength, 2, decimalSeparator)),
                     Text(ShortDecimals(d.RoomWidth, 2, decimalSeparator)),
                     Text(ShortDecimals(d.RoomHeight, 2, decimalSeparator)),
                     Text(ShortDecimals(d.PlaneHeight, 2, decimalSeparator)),
                     Text(ShortDecimals(d.Surfaces.ceiling, 1, decimalSeparator)),
                     Text(ShortDecimals(d.Surfaces.walls, 1, decimalSeparator)),
                     Text(ShortDecimals(d.Surfaces.floor, 1, decimalSeparator))));
    const bool european = d.NormSystem == EuropeanNorms;
    PrintAt(surface, Left, 1.89, 10,
            QStringLiteral("Нормы %1: %2 освещенность %3 лк, коэффициент запаса %4")
                .arg(european ? QStringLiteral("европейские") : QStringLiteral("российские"),
                     european ? QStringLiteral("средняя") : QStringLiteral("минимальная"),
                     Text(ShortDecimals(view.room.requiredIlluminance, 1, decimalSeparator)),
                     Text(ShortDecimals(d.SafetyFactor, 2, decimalSeparator))));
}

} // namespace

void DrawDesignSheet(PrintSurface& surface, const design::DesignView& view) {
    InstallReportFonts();
    surface.BeginPage(nullptr, true, SheetWidth, SheetHeight);
    surface.SetPageFont(ReportFontFace);
    DrawHeading(surface, view);
    surface.DrawPagePicture(PlanPicture(view), Left, PlanTop, Right - Left, PlanHeight);

    SheetCursor cursor(surface, PlanTop + PlanHeight + 0.15);
    surface.DrawPageLine(Left, cursor.y(), Right, cursor.y());
    cursor.Advance(0.1);
    for (const FigureLine& line :
         ComposeDesignFigures(view.room, view.facts, RegionalDecimalSeparator())) {
        const QStringList values = Wrapped(Text(line.value), 62);
        QStringList verdicts;
        if (!line.verdict.text.empty()) {
            const QString mark = line.verdict.kind == VerdictKind::NotMet ? QStringLiteral("✗ ")
                                 : line.verdict.kind == VerdictKind::Met  ? QStringLiteral("✓ ")
                                                                          : QString();
            verdicts = Wrapped(mark + Text(line.verdict.text), 62);
        }
        // A figure stays on one sheet with its verdict.
        cursor.Reserve(LineStep * double(values.size() + verdicts.size()));
        PrintAt(surface, Left, cursor.y(), 9, Text(line.caption) + QLatin1Char(':'));
        for (const QString& part : values + verdicts) {
            PrintAt(surface, ValueColumn, cursor.y(), 9, part);
            cursor.Advance(LineStep);
        }
        cursor.Advance(0.05);
    }
    cursor.Advance(0.05);
    cursor.Reserve(0.1 + NoteStep);
    surface.DrawPageLine(Left, cursor.y(), Right, cursor.y());
    cursor.Advance(0.1);
    for (const std::string& note : ComposeDesignNotes(view.room, view.facts)) {
        const QStringList parts = Wrapped(Text(note), 100);
        cursor.Reserve(NoteStep * double(parts.size()));
        for (const QString& part : parts) {
            PrintAt(surface, Left, cursor.y(), 8, part);
            cursor.Advance(NoteStep);
        }
    }
    DrawPolarDiagramOnSheet(surface, cursor, view);
    surface.FinishPage();
}

void PrintDesignSheet(QWidget* owner, const design::DesignView& view,
                      const ReportEnvironment& environment) {
    std::unique_ptr<PrinterDevice> printer =
        environment.openDefaultPrinter ? environment.openDefaultPrinter() : nullptr;
    if (printer == nullptr) {
        if (OfferPdfInsteadOfPrinter(owner, QStringLiteral("проект"))) {
            SaveDesignSheetAsPdf(owner, view, environment);
        }
        return;
    }
    printer->SelectPaper(QPageSize(QPageSize::A4));
    PrintSurface surface(*printer);
    DrawDesignSheet(surface, view);
    if (surface.PageFailed()) {
        ShowMessage(owner, QStringLiteral("Печать"),
                    QStringLiteral("Не удалось напечатать проект на принтере «%1».\n"
                                   "Проверьте, что принтер подключен и готов к работе.")
                        .arg(printer->DisplayName()),
                    MessageIcon::Stop);
    }
}

void SaveDesignSheetAsPdf(QWidget* owner, const design::DesignView& view,
                          const ReportEnvironment& environment) {
    const QString fileName =
        environment.choosePdfFile ? environment.choosePdfFile(owner) : QString();
    if (fileName.isEmpty()) {
        return;
    }
    PdfFileDevice pdf(fileName, QStringLiteral("Проект освещения"));
    pdf.SelectPaper(QPageSize(QPageSize::A4));
    PrintSurface surface(pdf);
    DrawDesignSheet(surface, view);
    if (surface.PageFailed()) {
        ShowMessage(owner, QStringLiteral("Сохранение в PDF"),
                    QStringLiteral("Не удалось сохранить проект в файл «%1».\n"
                                   "Проверьте, что папка доступна для записи.")
                        .arg(QDir::toNativeSeparators(fileName)),
                    MessageIcon::Stop);
    }
}

} // namespace zorvel
