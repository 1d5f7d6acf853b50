#include "ui/ranking_sheet.h"

#include "report/calculation_report.h"
#include "report/printer_devices.h"
#include "report/report_fonts.h"
#include "ui/design_sheet.h"
#include "ui/design_texts.h"
#include "ui/ranking_texts.h"
#include "widgets/message_box.h"
#include "widgets/program_icon.h"
#include "widgets/qt_text.h"

#include <QDir>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>

#include <array>

namespace zorvel {

namespace {

constexpr double TableLeft = 0.6; // inches from the sheet's left edge, as are the columns
constexpr double TableRight = SheetWidth - 0.6;
constexpr double TableTop = 0.8;
constexpr double TableRowHeight = 0.19;
constexpr double TableBottom = SheetHeight - 0.8;

// Where each column starts, inches from TableLeft; the last column runs to TableRight.
constexpr std::array<double, RankingColumnCount> TableColumnStarts{0.0, 1.85, 3.1,  3.55, 3.95, 4.5,
                                                                   4.9, 5.3,  5.75, 6.15, 6.55};

// Page inches on the printer's painter, whose coordinates start at its printable area.
class SheetPainter {
public:
    SheetPainter(QPainter& painter, PrinterDevice& printer) : painter_(painter) {
        const QSizeF printable = printer.PrintableSizeInches();
        offset_ = {(SheetWidth - printable.width()) / 2, (SheetHeight - printable.height()) / 2};
        pixelsPerInch_ = {TwipsPerInch / printer.TwipsPerPixelX(),
                          TwipsPerInch / printer.TwipsPerPixelY()};
    }
    QPointF At(double x, double y) const {
        return {(x - offset_.x()) * pixelsPerInch_.x(), (y - offset_.y()) * pixelsPerInch_.y()};
    }
    void Text(double x, double y, double points, const QString& text, bool bold = false) {
        QFont font(ReportFontFace);
        font.setPointSizeF(points);
        font.setBold(bold);
        painter_.setFont(font);
        const QFontMetricsF metrics(font, painter_.device());
        painter_.drawText(At(x, y) + QPointF(0, metrics.ascent()), text);
    }
    void Line(double x1, double y1, double x2, double y2) {
        painter_.drawLine(At(x1, y1), At(x2, y2));
    }
    void Picture(const QPixmap& picture, double x, double y, double w, double h) {
        painter_.drawPixmap(QRectF(At(x, y), At(x + w, y + h)), picture, picture.rect());
    }

private:
    QPainter& painter_;
    QPointF offset_;
    QPointF pixelsPerInch_;
};

QString RoomLine(const RankingSheetFacts& facts) {
    const LightingDesign& d = facts.room.design;
    const std::string& s = facts.decimalSeparator;
    return QStringLiteral("Помещение %1 × %2 м, высота %3 м, рабочая плоскость %4 м; "
                          "коэффициенты отражения %5 / %6 / %7")
        .arg(Text(ShortDecimals(d.RoomLength, 2, s)), Text(ShortDecimals(d.RoomWidth, 2, s)),
             Text(ShortDecimals(d.RoomHeight, 2, s)), Text(ShortDecimals(d.PlaneHeight, 2, s)),
             Text(ShortDecimals(d.Surfaces.ceiling, 1, s)),
             Text(ShortDecimals(d.Surfaces.walls, 1, s)),
             Text(ShortDecimals(d.Surfaces.floor, 1, s)));
}

QString NormsLine(const RankingSheetFacts& facts) {
    const LightingDesign& d = facts.room.design;
    const bool european = d.NormSystem == EuropeanNorms;
    return QStringLiteral("Нормы %1: %2 освещенность %3 лк, коэффициент запаса %4")
        .arg(european ? QStringLiteral("европейские") : QStringLiteral("российские"),
             european ? QStringLiteral("средняя") : QStringLiteral("минимальная"),
             Text(ShortDecimals(d.RequiredIlluminance(), 1, facts.decimalSeparator)),
             Text(ShortDecimals(d.SafetyFactor, 2, facts.decimalSeparator)));
}

// A cell's text cut to what fits its column at 7 points (about 0.055 inch a letter).
QString Fitted(const QString& text, double width) {
    const auto letters = static_cast<qsizetype>(width / 0.055);
    return text.size() <= letters ? text : text.left(letters - 1) + QStringLiteral("…");
}

double HeadingOfSheet(SheetPainter& sheet, const RankingSheetFacts& facts, int page, int pages) {
    sheet.Picture(ProgramIconPixmap(), TableLeft, TableTop, 0.4, 0.4);
    sheet.Text(TableLeft + 0.55, TableTop - 0.02, 18, QStringLiteral("Подбор светильника"));
    sheet.Text(TableLeft + 0.55, TableTop + 0.3, 9, QStringLiteral("Zorvel™, версия 2.92c"));
    sheet.Text(TableRight - 1.0, TableTop + 0.3, 9,
               QStringLiteral("Лист %1 из %2").arg(page).arg(pages));
    double y = TableTop + 0.55;
    sheet.Line(TableLeft, y, TableRight, y);
    y += 0.1;
    sheet.Text(TableLeft, y, 9, RoomLine(facts));
    y += 0.2;
    sheet.Text(TableLeft, y, 9, NormsLine(facts));
    y += 0.3;
    for (int c = 0; c < RankingColumnCount; ++c) {
        sheet.Text(
            TableLeft + TableColumnStarts[static_cast<std::size_t>(c)], y, 7,
            Text(RankingHeading(static_cast<RankingColumn>(c), facts.room.design.NormSystem)),
            true);
    }
    y += TableRowHeight;
    sheet.Line(TableLeft, y, TableRight, y);
    return y + 0.04;
}

} // namespace

bool DrawRankingSheets(PrinterDevice& printer, const RankingSheetFacts& facts,
                       const std::vector<const ranking::RankingRow*>& rows) {
    InstallReportFonts();
    printer.SelectPaper(QPageSize(QPageSize::A4));
    QPaintDevice* target = printer.PaintTarget();
    auto* paged = dynamic_cast<QPagedPaintDevice*>(target);
    QPainter painter;
    if (target == nullptr || !painter.begin(target)) {
        return false;
    }
    SheetPainter sheet(painter, printer);
    // The rows a sheet holds under its heading.
    const double firstRow = TableTop + 1.48;
    const auto perSheet =
        std::max<std::size_t>(1, std::size_t((TableBottom - firstRow) / TableRowHeight));
    const std::size_t pages = std::max<std::size_t>(1, (rows.size() + perSheet - 1) / perSheet);
    for (std::size_t page = 0; page < pages; ++page) {
        if (page > 0 && (paged == nullptr || !paged->newPage())) {
            painter.end();
            return false;
        }
        double y = HeadingOfSheet(sheet, facts, int(page + 1), int(pages));
        for (std::size_t k = page * perSheet; k < std::min(rows.size(), (page + 1) * perSheet);
             ++k) {
            for (int c = 0; c < RankingColumnCount; ++c) {
                const auto at = static_cast<std::size_t>(c);
                const double end =
                    c + 1 < RankingColumnCount ? TableColumnStarts[at + 1] : TableRight - TableLeft;
                sheet.Text(TableLeft + TableColumnStarts[at], y, 7,
                           Fitted(Text(RankingCell(*rows[k], static_cast<RankingColumn>(c),
                                                   facts.decimalSeparator)),
                                  end - TableColumnStarts[at] - 0.05));
            }
            y += TableRowHeight;
        }
    }
    return painter.end() && printer.DocumentSucceeded();
}

void PrintRankingSheets(QWidget* owner, const RankingSheetFacts& facts,
                        const std::vector<const ranking::RankingRow*>& rows,
                        const ReportEnvironment& environment) {
    std::unique_ptr<PrinterDevice> printer =
        environment.openDefaultPrinter ? environment.openDefaultPrinter() : nullptr;
    if (printer == nullptr) {
        ShowMessage(owner, QStringLiteral("Печать"),
                    QStringLiteral("Принтер не установлен, поэтому таблицу нельзя напечатать.\n"
                                   "Сохраните ее в файл кнопкой «Сохранить в PDF...»."),
                    MessageIcon::Stop);
        return;
    }
    if (!DrawRankingSheets(*printer, facts, rows)) {
        ShowMessage(owner, QStringLiteral("Печать"),
                    QStringLiteral("Не удалось напечатать таблицу на принтере «%1».\n"
                                   "Проверьте, что принтер подключен и готов к работе.")
                        .arg(printer->DisplayName()),
                    MessageIcon::Stop);
    }
}

void SaveRankingSheetsAsPdf(QWidget* owner, const RankingSheetFacts& facts,
                            const std::vector<const ranking::RankingRow*>& rows,
                            const ReportEnvironment& environment) {
    const QString fileName =
        environment.choosePdfFile ? environment.choosePdfFile(owner) : QString();
    if (fileName.isEmpty()) {
        return;
    }
    PdfFileDevice pdf(fileName, QStringLiteral("Подбор светильника"));
    if (!DrawRankingSheets(pdf, facts, rows)) {
        ShowMessage(owner, QStringLiteral("Сохранение в PDF"),
                    QStringLiteral("Не удалось сохранить таблицу в файл «%1».\n"
                                   "Проверьте, что папка доступна для записи.")
                        .arg(QDir::toNativeSeparators(fileName)),
                    MessageIcon::Stop);
    }
}

std::string RankingCsv(const RankingSheetFacts& facts,
                       const std::vector<const ranking::RankingRow*>& rows) {
    const char separator = facts.decimalSeparator == "," ? ';' : ',';
    const auto quoted = [](const std::string& text) {
        std::string field = "\"";
        for (const char c : text) {
            field += c == '"' ? std::string("\"\"") : std::string(1, c);
        }
        return field + "\"";
    };
    std::string csv = "\xEF\xBB\xBF";
    for (int c = 0; c < RankingColumnCount; ++c) {
        csv += quoted(RankingHeading(static_cast<RankingColumn>(c), facts.room.design.NormSystem));
        csv += separator;
    }
    csv += quoted("Подробно") + "\r\n";
    for (const ranking::RankingRow* row : rows) {
        for (int c = 0; c < RankingColumnCount; ++c) {
            const auto column = static_cast<RankingColumn>(c);
            const std::string cell = RankingCell(*row, column, facts.decimalSeparator);
            const bool text = column == RankingColumn::Type || column == RankingColumn::Lamps ||
                              column == RankingColumn::Arrangement || column == RankingColumn::Mark;
            csv += text ? quoted(cell) : cell;
            csv += separator;
        }
        csv += quoted(RankingDetail(*row)) + "\r\n";
    }
    return csv;
}

void SaveRankingCsv(QWidget* owner, const QString& fileName, const RankingSheetFacts& facts,
                    const std::vector<const ranking::RankingRow*>& rows) {
    const std::string csv = RankingCsv(facts, rows);
    QFile file(fileName);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(csv.data(), qint64(csv.size())) == qint64(csv.size()) &&
                         file.flush();
    if (!written) {
        ShowMessage(owner, QStringLiteral("Сохранение CSV"),
                    QStringLiteral("Не удалось сохранить таблицу в файл «%1».\n"
                                   "Проверьте, что папка доступна для записи.")
                        .arg(QDir::toNativeSeparators(fileName)),
                    MessageIcon::Stop);
    }
}

} // namespace zorvel
