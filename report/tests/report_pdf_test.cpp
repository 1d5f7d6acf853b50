// The report written as PDF through the print surface: its text as a PDF reader extracts it,
// the embedded face, and the geometry of the page rendered to pixels.

#include "report/calculation_report.h"
#include "report/tests/report_fixtures.h"
#include "testsupport/qt_test_main.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvel;
using zorvel::test::RunTool;
using zorvel::test::SampleReport;

namespace {

// 100 pixels to the inch, so a page position in inches times 100 gives the pixel, and an 8.5 x 11
// sheet renders at 850 x 1100.
constexpr int RenderDpi = 100;

// Lightness runs from 0 to 255, so dark means below the midpoint.
bool IsDark(const QColor& c) {
    return c.lightness() < 128;
}

} // namespace

// initTestCase writes the PDF and renders it once; every test then reads pdf_ and rendered_.
// folder_ keeps both files alive for as long as the test object exists.
class ReportPdfTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyLineIsInThePdf();
    void liberationSansIsEmbedded();
    void textsStartAtTheirPositions_data();
    void textsStartAtTheirPositions();
    void rulesAndFrameLieOnTheirLines();
    void picturesFillTheirSquares();

private:
    QTemporaryDir folder_;
    QString pdf_;
    QImage rendered_;
};

// RunTool returns an empty string when a tool is missing, so this check names the missing tool
// before any test depends on its output.
void ReportPdfTest::initTestCase() {
    for (const char* tool : {"pdftotext", "pdffonts", "pdftoppm"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            QFAIL(qPrintable(QStringLiteral("%1 (poppler-utils) is needed").arg(tool)));
        }
    }
    pdf_ = folder_.filePath(QStringLiteral("отчет.pdf"));
    ReportEnvironment environment;
    environment.locale = QLocale(QLocale::Russian, QLocale::Russia);
    // The chooser hands back this path, so SaveReportAsPdf writes without showing a file dialog.
    environment.choosePdfFile = [this](QWidget*) { return pdf_; };
    SaveReportAsPdf(nullptr, SampleReport(), environment);
    QVERIFY(QFile::exists(pdf_));
    const QString base = folder_.filePath(QStringLiteral("page"));
    // With -singlefile, pdftoppm writes base plus ".png" and no page-number suffix, which is the
    // name read on the next line.
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(RenderDpi), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf_, base});
    rendered_ = QImage(base + QStringLiteral(".png"));
    QVERIFY(!rendered_.isNull());
    // US Letter.
    QCOMPARE(rendered_.size(), QSize(850, 1100));
}

// -raw keeps the order in which the text was written; "-" sends the output to standard output.
// Blank lines are dropped before comparing, leaving the page's 16 texts in drawing order.
void ReportPdfTest::everyLineIsInThePdf() {
    const QString text =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf_, QStringLiteral("-")});
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty()) { // the page ends in a form feed
            lines.append(line);
        }
    }
    const QStringList expected{
        QStringLiteral("Zorvel™, версия 2.92c"),
        QStringLiteral("Расчет количества светильников"),
        QStringLiteral("Исходные данные:"),
        QStringLiteral("Размеры помещения: 6,5x9,5x3 м (индекс помещения 1,75)"),
        QStringLiteral("Высота рабочей поверхности над уровнем пола: 0,8 м"),
        QStringLiteral("Коэффициенты отражения: 0,7 (потолок), 0,5 (стены), 0,3 (пол)"),
        QStringLiteral("Нормы освещения: российские (Рабочие кабинеты, офисы)"),
        QStringLiteral("Создаваемая освещенность: 300 лк"),
        QStringLiteral("Коэффициент запаса: 1,4"),
        QStringLiteral("Примененное оборудование:"),
        QStringLiteral("Тип светильника: ЛПО 2x36 открытый"),
        QStringLiteral("2 лампы типа ЛБ 36"),
        QStringLiteral("Световой поток лампы: 2800 лм"),
        QStringLiteral("Результат расчета:"),
        QStringLiteral("Требуется 35 светильников."),
        QStringLiteral("Спасибо за использование Zorvel™."),
    };
    QCOMPARE(lines, expected);
}

// pdffonts prints one row per face; because "." does not cross a newline, the "yes" must stand on
// the same row as LiberationSans. The bare name also matches a subset name with a prefix such as
// "ABCDEF+".
void ReportPdfTest::liberationSansIsEmbedded() {
    const QString fonts = RunTool(QStringLiteral("pdffonts"), {pdf_});
    QVERIFY2(
        QRegularExpression(QStringLiteral("LiberationSans\\s.*\\byes\\b")).match(fonts).hasMatch(),
        qPrintable(fonts));
}

// Each row gives a line's first word, since -bbox reports single words, and the line's top-left
// position in page inches, as in the page test's expected list.
void ReportPdfTest::textsStartAtTheirPositions_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("version") << QStringLiteral("Zorvel™,") << 1.9 << 1.2;
    QTest::newRow("title") << QStringLiteral("Расчет") << 1.2 << 2.4;
    QTest::newRow("input data") << QStringLiteral("Исходные") << 1.2 << 3.2;
    QTest::newRow("room size") << QStringLiteral("Размеры") << 1.2 << 3.5;
    QTest::newRow("flux") << QStringLiteral("Световой") << 1.2 << 6.6;
    QTest::newRow("result") << QStringLiteral("Требуется") << 1.2 << 7.65;
    QTest::newRow("thanks") << QStringLiteral("Спасибо") << 1.2 << 8.45;
}

// xMin and yMin are in points, so the tolerance is 1/72 inch. For example, the title at (1.2, 2.4)
// inches is expected at (86.4, 172.8) points.
void ReportPdfTest::textsStartAtTheirPositions() {
    QFETCH(QString, word);
    QFETCH(double, x);
    QFETCH(double, y);
    const QString boxes =
        RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf_, QStringLiteral("-")});
    // The word is escaped because it may contain regular-expression characters; the first matching
    // word in the output is the one checked.
    const QRegularExpression pattern(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>%1</word>")
            .arg(QRegularExpression::escape(word)));
    const QRegularExpressionMatch match = pattern.match(boxes);
    // On a miss, the failure message shows the first 2000 characters of the box listing.
    QVERIFY2(match.hasMatch(), qPrintable(boxes.left(2000)));
    // In points; the top of the line is the font's ascent above the baseline.
    QVERIFY2(std::abs(match.captured(1).toDouble() - x * 72) < 1.0, qPrintable(match.captured(0)));
    QVERIFY2(std::abs(match.captured(2).toDouble() - y * 72) < 1.0, qPrintable(match.captured(0)));
}

void ReportPdfTest::rulesAndFrameLieOnTheirLines() {
    // A rule counts as present if every column from 2 pixels inside `from` to 2 pixels inside `to`
    // is dark on the row or on the row above or below, which allows for a thin line landing
    // between pixels. The line at 1.6 inches checks row 160 across columns 102 to 747.
    const auto darkRow = [this](double y, double from, double to) {
        const int row = int(y * RenderDpi);
        for (int x = int(from * RenderDpi) + 2; x < int(to * RenderDpi) - 2; ++x) {
            if (!IsDark(rendered_.pixelColor(x, row)) &&
                !IsDark(rendered_.pixelColor(x, row - 1)) &&
                !IsDark(rendered_.pixelColor(x, row + 1))) {
                return false;
            }
        }
        return true;
    };
    // The vertical counterpart of darkRow, checking the column and its left and right neighbours.
    const auto darkColumn = [this](double x, double from, double to) {
        const int column = int(x * RenderDpi);
        for (int y = int(from * RenderDpi) + 2; y < int(to * RenderDpi) - 2; ++y) {
            if (!IsDark(rendered_.pixelColor(column, y)) &&
                !IsDark(rendered_.pixelColor(column - 1, y)) &&
                !IsDark(rendered_.pixelColor(column + 1, y))) {
                return false;
            }
        }
        return true;
    };
    // The frame's top and bottom edges (1 and 9) and the full-width rules, each spanning the frame
    // from 1 to 7.5 inches.
    for (const double y : {1.0, 1.6, 2.3, 3.0, 5.5, 7.0, 8.2, 9.0}) {
        QVERIFY2(darkRow(y, 1, 7.5), qPrintable(QString::number(y)));
    }
    QVERIFY(darkRow(4.4, 1.5, 7));
    // The check fails once any single column is light, so it holds as long as the gap left of 1.5
    // inches is not dark all across.
    QVERIFY(!darkRow(4.4, 1.05, 1.45)); // the short rule starts at 1.5
    QVERIFY(darkColumn(1, 1, 9));
    QVERIFY(darkColumn(7.5, 1, 9));
    // The divider beside the luminaire picture runs from 5.5 to 7 inches; below it, the stretch
    // down to the rule at 8.2 must not be dark all along.
    QVERIFY(darkColumn(6, 5.5, 7));
    QVERIFY(!darkColumn(6, 7.05, 8.15));
    // Nothing outside the frame.
    QVERIFY(!darkRow(0.8, 0.1, 8.4));
    QVERIFY(!darkRow(9.3, 0.1, 8.4));
}

// Each colour sample reads one pixel, at the inch position times 100.
void ReportPdfTest::picturesFillTheirSquares() {
    const auto colourAt = [this](double x, double y) {
        return rendered_.pixelColor(int(x * RenderDpi), int(y * RenderDpi));
    };
    // Logo (red) 0.4 x 0.4 at (1.35, 1.1) and (6.7, 8.3); luminaire (green) 1.1 x 1.1 at
    // (6.23, 5.6), stretched square although its image is 4:3.
    for (const auto& [x, y] : {std::pair{1.37, 1.12}, std::pair{1.73, 1.48}, std::pair{6.72, 8.32},
                               std::pair{7.08, 8.68}}) {
        // These samples lie 0.02 inch inside opposite corners of each logo, so both ends of the
        // 0.4-inch square must be covered.
        QVERIFY2(colourAt(x, y).red() > 180 && colourAt(x, y).green() < 60,
                 qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
    }
    for (const auto& [x, y] : {std::pair{6.25, 5.62}, std::pair{7.31, 6.68}}) {
        QVERIFY2(colourAt(x, y).green() > 120 && colourAt(x, y).red() < 60,
                 qPrintable(QStringLiteral("%1 %2").arg(x).arg(y)));
    }
    // These points lie just outside the pictures (left of 1.35 and right of 1.75, left of 6.23 and
    // right of 7.33, below 6.7), so a picture drawn larger than its square turns them from white.
    for (const auto& [x, y] : {std::pair{1.3, 1.3}, std::pair{1.8, 1.3}, std::pair{6.2, 6.0},
                               std::pair{7.36, 6.0}, std::pair{6.8, 6.75}}) {
        QCOMPARE(colourAt(x, y), QColor(Qt::white));
    }
}

ZORVEL_QTEST_MAIN(ReportPdfTest)
#include "report_pdf_test.moc"
