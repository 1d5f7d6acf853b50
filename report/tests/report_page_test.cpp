// The report's composed lines under different regional settings, and the page drawn on a
// recording printer: every element in its order, position, size and font.

#include "report/print_surface.h"
#include "report/report_data.h"
#include "report/report_fonts.h"
#include "report/report_lines.h"
#include "report/report_page.h"
#include "report/tests/recording_device.h"
#include "report/tests/report_fixtures.h"
#include "testsupport/qt_test_main.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTest>

using namespace zorvel;
using zorvel::test::Comma;
using zorvel::test::Near;
using zorvel::test::RecordedOp;
using zorvel::test::RecordingDpi;
using zorvel::test::RecordingPreview;
using zorvel::test::RecordingPrinter;
using zorvel::test::SampleReport;

namespace {

// Its decimal separator is the period, the counterpart of Comma, so that rows run with both
// locales show the numbers following the locale and not a fixed format.
const QLocale Period(QLocale::English, QLocale::UnitedStates);

// One element of the page as the printer receives it, in page inches.
struct Element {
    // Must match the kind recorded at the same index, so a missing or extra element shows up as a
    // kind mismatch at the first position where the order differs.
    RecordedOp::Kind kind;
    // For text, x1 is the baseline's x and y1 is the baseline's y less the font's ascent, which is
    // the top of the line; x2 and y2 are 0 and unread.
    double x1, y1, x2, y2; // line ends; box and picture corners; text: top-left in x1, y1
    // Compared exactly with the recorded font's pointSizeF; 0 for lines, boxes and pictures.
    double points;         // text size
    QString text;          // empty: the composed line is checked elsewhere
};

} // namespace

// Qt Test runs the private slots in their declared order, with initTestCase first, and feeds each
// slot the rows of the _data slot of the same name.
class ReportPageTest : public QObject {
    Q_OBJECT
private slots:
    // The report face and its substitutes must be in place before any page is drawn or measured;
    // fontsInstalledOnce calls it twice more to show that repeating it changes nothing.
    void initTestCase() { InstallReportFonts(); }
    void composedLines_data();
    void composedLines();
    void lampLine_data();
    void lampLine();
    void normsLine_data();
    void normsLine();
    void resultLineKeepsTheWordForEveryCount_data();
    void resultLineKeepsTheWordForEveryCount();
    void reportNumbers_data();
    void reportNumbers();
    void pageElementsInOrder();
    void pageTextsAreArialCyr();
    void previewPageHasTheSameElements();
    void fontsInstalledOnce();
};

// Both rows use the same sample report, so only the decimal separator differs; illuminance and
// flux have no fractional part and read the same in both.
void ReportPageTest::composedLines_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("roomSize");
    QTest::addColumn<QString>("workingPlane");
    QTest::addColumn<QString>("reflectance");
    QTest::addColumn<QString>("illuminance");
    QTest::addColumn<QString>("safetyFactor");
    QTest::addColumn<QString>("flux");
    QTest::newRow("comma")
        << Comma << QStringLiteral("Размеры помещения: 6,5x9,5x3 м (индекс помещения 1,75)")
        << QStringLiteral("Высота рабочей поверхности над уровнем пола: 0,8 м")
        << QStringLiteral("Коэффициенты отражения: 0,7 (потолок), 0,5 (стены), 0,3 (пол)")
        << QStringLiteral("Создаваемая освещенность: 300 лк")
        << QStringLiteral("Коэффициент запаса: 1,4")
        << QStringLiteral("Световой поток лампы: 2800 лм");
    QTest::newRow("period")
        << Period << QStringLiteral("Размеры помещения: 6.5x9.5x3 м (индекс помещения 1.75)")
        << QStringLiteral("Высота рабочей поверхности над уровнем пола: 0.8 м")
        << QStringLiteral("Коэффициенты отражения: 0.7 (потолок), 0.5 (стены), 0.3 (пол)")
        << QStringLiteral("Создаваемая освещенность: 300 лк")
        << QStringLiteral("Коэффициент запаса: 1.4")
        << QStringLiteral("Световой поток лампы: 2800 лм");
}

// Only the six locale-dependent lines come from the rows; norms, luminaire, lamp and result are
// identical under both locales and are compared with constants.
void ReportPageTest::composedLines() {
    QFETCH(QLocale, locale);
    const ReportLines lines = ComposeReportLines(SampleReport(), locale);
    QTEST(lines.roomSize, "roomSize");
    QTEST(lines.workingPlane, "workingPlane");
    QTEST(lines.reflectance, "reflectance");
    QTEST(lines.illuminance, "illuminance");
    QTEST(lines.safetyFactor, "safetyFactor");
    QTEST(lines.flux, "flux");
    QCOMPARE(lines.norms, QStringLiteral("Нормы освещения: российские (Рабочие кабинеты, офисы)"));
    QCOMPARE(lines.luminaire, QStringLiteral("Тип светильника: ЛПО 2x36 открытый"));
    QCOMPARE(lines.lamp, QStringLiteral("2 лампы типа ЛБ 36"));
    QCOMPARE(lines.result, QStringLiteral("Требуется 35 светильников."));
}

// The count picks the noun form after it: 1 takes "лампа", while 2 and 4 share "лампы". The column
// is double because LampsPerLuminaire is assigned a double.
void ReportPageTest::lampLine_data() {
    QTest::addColumn<double>("lamps");
    QTest::addColumn<QString>("line");
    QTest::newRow("1") << 1.0 << QStringLiteral("1 лампа типа ЛБ 36");
    QTest::newRow("2") << 2.0 << QStringLiteral("2 лампы типа ЛБ 36");
    QTest::newRow("4") << 4.0 << QStringLiteral("4 лампы типа ЛБ 36");
}

// Only the lamp count is changed on the sample, so every other line stays as in composedLines.
void ReportPageTest::lampLine() {
    QFETCH(double, lamps);
    ReportData data = SampleReport();
    data.design.LampsPerLuminaire = lamps;
    QTEST(ComposeReportLines(data, Comma).lamp, "line");
}

// The norm system selects both the adjective and the illuminance (300 lx for the Russian norms,
// 500 lx for the European ones); an empty room type keeps the parentheses, left empty.
void ReportPageTest::normsLine_data() {
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("roomType");
    QTest::addColumn<QString>("norms");
    QTest::addColumn<QString>("illuminance");
    QTest::newRow("russian, no room type")
        << int(RussianNorms) << QString() << QStringLiteral("Нормы освещения: российские ()")
        << QStringLiteral("Создаваемая освещенность: 300 лк");
    QTest::newRow("european") << int(EuropeanNorms) << QStringLiteral("Гардеробы")
                              << QStringLiteral("Нормы освещения: европейские (Гардеробы)")
                              << QStringLiteral("Создаваемая освещенность: 500 лк");
    QTest::newRow("european, no room type")
        << int(EuropeanNorms) << QString() << QStringLiteral("Нормы освещения: европейские ()")
        << QStringLiteral("Создаваемая освещенность: 500 лк");
}

// The column is an int, so it is cast back to the enum before it is stored on the design.
void ReportPageTest::normsLine() {
    QFETCH(int, system);
    QFETCH(QString, roomType);
    ReportData data = SampleReport();
    data.design.NormSystem = static_cast<NormSystemKind>(system);
    data.roomTypeText = roomType;
    const ReportLines lines = ComposeReportLines(data, Comma);
    QTEST(lines.norms, "norms");
    QTEST(lines.illuminance, "illuminance");
}

// The count is inserted as text and the noun is never inflected, so 1, 0 and 12345 are all
// followed by "светильников".
void ReportPageTest::resultLineKeepsTheWordForEveryCount_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("line");
    QTest::newRow("1") << QStringLiteral("1") << QStringLiteral("Требуется 1 светильников.");
    QTest::newRow("0") << QStringLiteral("0") << QStringLiteral("Требуется 0 светильников.");
    QTest::newRow("12345") << QStringLiteral("12345")
                           << QStringLiteral("Требуется 12345 светильников.");
}

// countText is a string, so the count appears exactly as given, with no number formatting.
void ReportPageTest::resultLineKeepsTheWordForEveryCount() {
    QFETCH(QString, count);
    ReportData data = SampleReport();
    data.countText = count;
    QTEST(ComposeReportLines(data, Comma).result, "line");
}

// The rows fix the rules of ReportNumber: the locale's decimal separator, no group separator
// (12345,5), no trailing fraction on whole numbers (500, not 500,0), and the minus sign kept.
void ReportPageTest::reportNumbers_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("6.5 comma") << Comma << 6.5 << QStringLiteral("6,5");
    QTest::newRow("0.7 comma") << Comma << 0.7 << QStringLiteral("0,7");
    QTest::newRow("1.25 comma") << Comma << 1.25 << QStringLiteral("1,25");
    QTest::newRow("500 comma") << Comma << 500.0 << QStringLiteral("500");
    QTest::newRow("12345.5 comma, no grouping") << Comma << 12345.5 << QStringLiteral("12345,5");
    QTest::newRow("-0.5 period") << Period << -0.5 << QStringLiteral("-0.5");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << 2.25
                            << QStringLiteral("2,25");
}

void ReportPageTest::reportNumbers() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QTEST(ReportNumber(value, locale), "text");
}

// The expected list follows the drawing order: the frame, the header with its logo, the sections
// split by rules, the luminaire picture beside its vertical divider, the result, the second logo
// and the closing line. It has 28 entries, 16 of them texts.
void ReportPageTest::pageElementsInOrder() {
    using K = RecordedOp::Kind;
    // The text of the lines, boxes and pictures, which carry none.
    const QString none;
    const std::vector<Element> expected{
        {K::Rect, 1, 1, 7.5, 9, 0, none},
        {K::Picture, 1.35, 1.1, 1.75, 1.5, 0, none},
        {K::Line, 1, 1.6, 7.5, 1.6, 0, none},
        {K::Text, 1.9, 1.2, 0, 0, 14, QStringLiteral("Zorvel™, версия 2.92c")},
        {K::Line, 1, 2.3, 7.5, 2.3, 0, none},
        {K::Text, 1.2, 2.4, 0, 0, 28, QStringLiteral("Расчет количества светильников")},
        {K::Line, 1, 3, 7.5, 3, 0, none},
        {K::Text, 1.2, 3.2, 0, 0, 18, QStringLiteral("Исходные данные:")},
        {K::Text, 1.2, 3.5, 0, 0, 14,
         QStringLiteral("Размеры помещения: 6,5x9,5x3 м (индекс помещения 1,75)")},
        {K::Text, 1.2, 3.75, 0, 0, 14,
         QStringLiteral("Высота рабочей поверхности над уровнем пола: 0,8 м")},
        {K::Text, 1.2, 4, 0, 0, 14,
         QStringLiteral("Коэффициенты отражения: 0,7 (потолок), 0,5 (стены), 0,3 (пол)")},
        {K::Line, 1.5, 4.4, 7, 4.4, 0, none},
        {K::Text, 1.2, 4.6, 0, 0, 14,
         QStringLiteral("Нормы освещения: российские (Рабочие кабинеты, офисы)")},
        {K::Text, 1.2, 4.85, 0, 0, 14, QStringLiteral("Создаваемая освещенность: 300 лк")},
        {K::Text, 1.2, 5.1, 0, 0, 14, QStringLiteral("Коэффициент запаса: 1,4")},
        {K::Line, 1, 5.5, 7.5, 5.5, 0, none},
        {K::Text, 1.2, 5.8, 0, 0, 18, QStringLiteral("Примененное оборудование:")},
        {K::Text, 1.2, 6.1, 0, 0, 14, QStringLiteral("Тип светильника: ЛПО 2x36 открытый")},
        {K::Text, 1.2, 6.35, 0, 0, 14, QStringLiteral("2 лампы типа ЛБ 36")},
        {K::Text, 1.2, 6.6, 0, 0, 14, QStringLiteral("Световой поток лампы: 2800 лм")},
        {K::Line, 6, 5.5, 6, 7, 0, none},
        {K::Picture, 6.23, 5.6, 7.33, 6.7, 0, none},
        {K::Line, 1, 7, 7.5, 7, 0, none},
        {K::Text, 1.2, 7.3, 0, 0, 18, QStringLiteral("Результат расчета:")},
        {K::Text, 1.2, 7.65, 0, 0, 22, QStringLiteral("Требуется 35 светильников.")},
        {K::Picture, 6.7, 8.3, 7.1, 8.7, 0, none},
        {K::Line, 1, 8.2, 7.5, 8.2, 0, none},
        {K::Text, 1.2, 8.45, 0, 0, 14, QStringLiteral("Спасибо за использование Zorvel™.")},
    };

    // A printable area of 8 x 10.5 inches at 600 dpi; the page lambda below adds its 0.25-inch
    // offset back to the recorded pixels.
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    PrintSurface surface(printer);
    // With no preview device given, the page goes to the printer; previewPageHasTheSameElements
    // passes a preview and false, and the printer then records nothing.
    PrintReportPage(surface, nullptr, true, SampleReport(), Comma);
    QVERIFY(!surface.PageFailed());
    // The whole page is drawn within a single begin and end on the printer's engine.
    QCOMPARE(printer.device.Engine().begins, 1);
    QCOMPARE(printer.device.Engine().ends, 1);
    const auto& ops = printer.device.Engine().ops;
    // The counts are compared first so that the loop can pair recorded and expected elements by
    // index.
    QCOMPARE(ops.size(), expected.size());

    // Printer pixels back to page inches: the printable area starts 0.25 inch into the sheet.
    const auto page = [](double pixels) { return pixels / RecordingDpi + 0.25; };
    // The tolerance is one device pixel, 1/600 inch. For example, the frame's left edge recorded
    // at 450 pixels maps to 450 / 600 + 0.25 = 1.0 inch.
    const double pixel = 1.0 / RecordingDpi;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        const RecordedOp& op = ops[i];
        const Element& element = expected[i];
        // The label is 1-based, matching an element's position in the expected list, and goes into
        // each failure message.
        const QByteArray where = "element " + QByteArray::number(int(i) + 1);
        QVERIFY2(op.kind == element.kind, where.constData());
        switch (op.kind) {
        case K::Line:
            QVERIFY2(Near(page(op.line.x1()), element.x1, pixel), where.constData());
            QVERIFY2(Near(page(op.line.y1()), element.y1, pixel), where.constData());
            QVERIFY2(Near(page(op.line.x2()), element.x2, pixel), where.constData());
            QVERIFY2(Near(page(op.line.y2()), element.y2, pixel), where.constData());
            break;
        case K::Rect:
        case K::Picture:
            QVERIFY2(Near(page(op.rect.left()), element.x1, pixel), where.constData());
            QVERIFY2(Near(page(op.rect.top()), element.y1, pixel), where.constData());
            QVERIFY2(Near(page(op.rect.right()), element.x2, pixel), where.constData());
            QVERIFY2(Near(page(op.rect.bottom()), element.y2, pixel), where.constData());
            break;
        case K::Text: {
            QCOMPARE(op.text, element.text);
            // Compared exactly, so the page must set the size given for each text and not a size
            // rounded to device pixels.
            QCOMPARE(op.font.pointSizeF(), element.points);
            // The metrics are taken on the printer's device, so the ascent is in the same 600-dpi
            // pixels as the baseline and can be subtracted from it before the conversion to
            // inches.
            const QFontMetricsF metrics(op.font, &printer.device);
            QVERIFY2(Near(page(op.baseline.x()), element.x1, pixel), where.constData());
            QVERIFY2(Near(page(op.baseline.y() - metrics.ascent()), element.y1, pixel),
                     where.constData());
            break;
        }
        }
    }
}

// The printer's text face is set to Courier beforehand. Every text must still come out in "Arial
// Cyr", and afterwards the printer's text face reads "Arial Cyr".
void ReportPageTest::pageTextsAreArialCyr() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    printer.text.fontFace = QStringLiteral("Courier");
    PrintSurface surface(printer);
    PrintReportPage(surface, nullptr, true, SampleReport(), Comma);
    int texts = 0;
    for (const RecordedOp& op : printer.device.Engine().ops) {
        if (op.kind == RecordedOp::Text) {
            ++texts;
            QCOMPARE(op.font.family(), QStringLiteral("Arial Cyr"));
            // The substitute face has the Cyrillic letters of the page.
            const QFontMetricsF metrics(op.font, &printer.device);
            // family() gives back the requested name, so the glyph checks are what prove that the
            // substitute behind it covers the Cyrillic letters and the trademark sign.
            QVERIFY(metrics.inFont(QChar(0x0416))); // Ж
            QVERIFY(metrics.inFont(QChar(0x2122))); // ™
        }
    }
    // Equal to the number of texts in pageElementsInOrder.
    QCOMPARE(texts, 16);
    QCOMPARE(printer.text.fontFace, QStringLiteral("Arial Cyr"));
}

// 3612 / 1440 - 4 / 96 ≈ 2.467 inches wide and 4572 / 1440 - 4 / 96 ≈ 3.133 inches high, the 4/96
// being the 2-pixel border on both sides. Against an 8.5 x 11 page the height ratio, 3.133 / 11 ≈
// 0.285, is smaller than 2.467 / 8.5 ≈ 0.290, so it sets PreviewScale.
void ReportPageTest::previewPageHasTheSameElements() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    // The printer's font size is 10, yet the title is still expected at 28 x PreviewScale, so the
    // page's own sizes win over the printer's setting.
    printer.text.fontSize = 10;
    RecordingPreview preview(3612.0 / 1440 - 4.0 / 96, 4572.0 / 1440 - 4.0 / 96);
    PrintSurface surface(printer);
    PrintReportPage(surface, &preview, false, SampleReport(), Comma);
    const double scale = surface.State().PreviewScale;
    QVERIFY(scale > 0.28 && scale < 0.29);
    // The printer is only measured for the preview; nothing is drawn on its engine.
    QVERIFY(printer.device.Engine().ops.empty());
    const auto& ops = preview.Engine().ops;
    // The same 28 elements as on the printer page, in the same order, so index 5 is the title and
    // index 21 is the luminaire picture.
    QCOMPARE(ops.size(), std::size_t{28});
    // The 28-point title at 28 x PreviewScale.
    QCOMPARE(ops[5].kind, RecordedOp::Text);
    QVERIFY(Near(ops[5].font.pointSizeF(), 28 * scale, 1e-9));
    // The luminaire picture from PreviewScale and 96 screen pixels to the inch.
    QCOMPARE(ops[21].kind, RecordedOp::Picture);
    // Unlike the printer, the preview takes page inches directly, with no 0.25 offset: 0.285 x 96
    // x 6.23 ≈ 170 pixels.
    QVERIFY(Near(ops[21].rect.left(), scale * 96 * 6.23, 1e-6));
    QVERIFY(Near(ops[21].rect.width(), scale * 96 * 1.1, 1e-6));
}

// A repeated install must leave the substitute list unchanged, with Liberation Sans first. The
// family check applies only where that face is installed, while the glyph for я must resolve
// either way.
void ReportPageTest::fontsInstalledOnce() {
    InstallReportFonts();
    const QStringList first = QFont::substitutes(ReportFontFace);
    InstallReportFonts();
    QCOMPARE(QFont::substitutes(ReportFontFace), first);
    QCOMPARE(first.constFirst().toLower(), QStringLiteral("liberation sans"));
    const QFontInfo info(QFont(ReportFontFace, 14));
    if (QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
        QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    }
    QVERIFY(QFontMetricsF(QFont(ReportFontFace, 14)).inFont(QChar(0x044F))); // я
}

ZORVEL_QTEST_MAIN(ReportPageTest)
#include "report_page_test.moc"
