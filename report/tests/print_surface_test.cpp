// The print surface on recording devices: exact coordinates on the printer and the preview,
// the preview's scale and shrink, the picture acceptance test and the devices' units.

#include "report/print_surface.h"
#include "report/tests/recording_device.h"
#include "testsupport/qt_test_main.h"

#include <QFontMetricsF>
#include <QPixmap>
#include <QTest>

using zorvel::DeviceUnit;
using zorvel::PrintSurface;
using zorvel::test::Near;
using zorvel::test::RecordedOp;
using zorvel::test::RecordingDpi;
using zorvel::test::RecordingPreview;
using zorvel::test::RecordingPrinter;

Q_DECLARE_METATYPE(zorvel::DeviceUnit)

namespace {

std::vector<RecordedOp> OpsOfKind(const std::vector<RecordedOp>& ops, RecordedOp::Kind kind) {
    std::vector<RecordedOp> result;
    for (const RecordedOp& op : ops) {
        if (op.kind == kind) {
            result.push_back(op);
        }
    }
    return result;
}

QPixmap Square() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::blue);
    return pixmap;
}

} // namespace

class PrintSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void offsetsAreTheHalfMargins();
    void textPositionIsShiftedByTheOffsets();
    void textTopLeftIsAtThePosition();
    void lineIsShiftedByTheOffsets();
    void boxIsShiftedAfterItsFarCorner();
    void printerPageOpensAndSendsOneDocument();
    void linesUseTheDevicesColourAndOnePixelPen();
    void fontSizeGoesUnchangedToThePrinter();
    void previewScaleShrinksWidthWhenHeightRatioIsSmaller();
    void previewEqualRatiosShrinkHeight();
    void previewMapsPageOntoDrawableArea();
    void previewTakesPrintersFontAndColour();
    void previewPageLeavesThePrinterAlone();
    void pictureAcceptance_data();
    void pictureAcceptance();
    void picturePlacedInPrinterPixels();
    void picturePlacedInPreviewPixels();
    void nullPictureDrawsNothing();
    void unitsRestoredAfterFinishPage_data();
    void unitsRestoredAfterFinishPage();
    void printerMeasuredInInches();
    void failedDocumentIsReported();
    void failedSendingIsReported();
};

void PrintSurfaceTest::offsetsAreTheHalfMargins() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    QCOMPARE(surface.State().PrinterOffsetX, 0.25);
    QCOMPARE(surface.State().PrinterOffsetY, 0.25);
    QCOMPARE(surface.State().PageWidth, 8.5);
    QCOMPARE(surface.State().PageHeight, 11.0);
    QVERIFY(surface.State().PageToPrinter);
    surface.FinishPage();

    // An A4 printable area: the offsets follow the printer, not the paper of the page.
    RecordingPrinter a4(7.77, 11.19, RecordingDpi);
    PrintSurface other(a4);
    other.BeginPage(nullptr, true, 8.5, 11);
    QVERIFY(Near(other.State().PrinterOffsetX, 0.365, 1e-12));
    QVERIFY(Near(other.State().PrinterOffsetY, -0.095, 1e-12));
    other.FinishPage();
}

void PrintSurfaceTest::textPositionIsShiftedByTheOffsets() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    surface.SetPageFont(QStringLiteral("Liberation Sans"));
    surface.SetPageFontSize(14);
    surface.SetPageX(1.2);
    surface.SetPageY(2.4);
    surface.PrintOnPage(QStringLiteral("Ж"));
    surface.FinishPage();
    const auto texts = OpsOfKind(printer.device.Engine().ops, RecordedOp::Text);
    QCOMPARE(texts.size(), std::size_t{1});
    // 1.2 - 0.25 = 0.95 printer inches, in single precision.
    // Text layout places glyphs on a grid of 1/64 pixel.
    QVERIFY(Near(texts[0].baseline.x(), 0.95 * RecordingDpi, 1.0 / 64));
    QCOMPARE(texts[0].text, QStringLiteral("Ж"));
}

void PrintSurfaceTest::textTopLeftIsAtThePosition() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    surface.SetPageFont(QStringLiteral("Liberation Sans"));
    for (const double points : {10.0, 14.0, 28.0}) {
        surface.SetPageFontSize(points);
        surface.SetPageX(1.2);
        surface.SetPageY(3.5);
        surface.PrintOnPage(QStringLiteral("Размеры"));
    }
    surface.FinishPage();
    const auto texts = OpsOfKind(printer.device.Engine().ops, RecordedOp::Text);
    QCOMPARE(texts.size(), std::size_t{3});
    for (const RecordedOp& text : texts) {
        const QFontMetricsF metrics(text.font, &printer.device);
        QVERIFY(metrics.ascent() > 0);
        QVERIFY2(Near((text.baseline.y() - metrics.ascent()) / RecordingDpi, 3.25),
                 qPrintable(QString::number(text.baseline.y())));
    }
    // Larger text reaches further down from the same top.
    QVERIFY(texts[0].baseline.y() < texts[1].baseline.y());
    QVERIFY(texts[1].baseline.y() < texts[2].baseline.y());
}

void PrintSurfaceTest::lineIsShiftedByTheOffsets() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    surface.DrawPageLine(1, 1.6, 7.5, 1.6);
    surface.DrawPageLine(6, 5.5, 6, 7);
    surface.FinishPage();
    const auto lines = OpsOfKind(printer.device.Engine().ops, RecordedOp::Line);
    QCOMPARE(lines.size(), std::size_t{2});
    QVERIFY(Near(lines[0].line.x1() / RecordingDpi, 0.75));
    QVERIFY(Near(lines[0].line.y1() / RecordingDpi, 1.35));
    QVERIFY(Near(lines[0].line.x2() / RecordingDpi, 7.25));
    QVERIFY(Near(lines[0].line.y2() / RecordingDpi, 1.35));
    QVERIFY(Near(lines[1].line.x1() / RecordingDpi, 5.75));
    QVERIFY(Near(lines[1].line.y1() / RecordingDpi, 5.25));
    QVERIFY(Near(lines[1].line.x2() / RecordingDpi, 5.75));
    QVERIFY(Near(lines[1].line.y2() / RecordingDpi, 6.75));
}

void PrintSurfaceTest::boxIsShiftedAfterItsFarCorner() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    surface.DrawPageBox(1, 1, 6.5, 8);
    surface.FinishPage();
    const auto rects = OpsOfKind(printer.device.Engine().ops, RecordedOp::Rect);
    QCOMPARE(rects.size(), std::size_t{1});
    QVERIFY(Near(rects[0].rect.left() / RecordingDpi, 0.75));
    QVERIFY(Near(rects[0].rect.top() / RecordingDpi, 0.75));
    QVERIFY(Near(rects[0].rect.right() / RecordingDpi, 7.25));
    QVERIFY(Near(rects[0].rect.bottom() / RecordingDpi, 8.75));
}

void PrintSurfaceTest::printerPageOpensAndSendsOneDocument() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    QCOMPARE(printer.device.Engine().begins, 1);
    QCOMPARE(printer.device.Engine().ends, 0);
    surface.DrawPageLine(1, 1, 2, 2);
    surface.FinishPage();
    QCOMPARE(printer.device.Engine().begins, 1);
    QCOMPARE(printer.device.Engine().ends, 1);
    QVERIFY(!surface.PageFailed());
}

void PrintSurfaceTest::linesUseTheDevicesColourAndOnePixelPen() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    printer.text.foreColor = QColor(10, 20, 30);
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    surface.DrawPageLine(1, 1, 2, 2);
    surface.DrawPageBox(1, 1, 2, 2);
    surface.SetPageFontSize(12);
    surface.PrintOnPage(QStringLiteral("x"));
    surface.FinishPage();
    const auto& ops = printer.device.Engine().ops;
    QCOMPARE(ops.size(), std::size_t{3});
    for (const RecordedOp& op : ops) {
        QCOMPARE(op.penColor, QColor(10, 20, 30));
    }
    QVERIFY(ops[0].cosmetic);
    QVERIFY(ops[1].cosmetic);
}

void PrintSurfaceTest::fontSizeGoesUnchangedToThePrinter() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    surface.SetPageFont(QStringLiteral("Arial Cyr"));
    surface.SetPageFontSize(22);
    QCOMPARE(printer.text.fontSize, 22.0);
    QCOMPARE(printer.text.fontFace, QStringLiteral("Arial Cyr"));
    surface.PrintOnPage(QStringLiteral("Требуется"));
    surface.FinishPage();
    const auto texts = OpsOfKind(printer.device.Engine().ops, RecordedOp::Text);
    QCOMPARE(texts.size(), std::size_t{1});
    QCOMPARE(texts[0].font.pointSizeF(), 22.0);
}

void PrintSurfaceTest::previewScaleShrinksWidthWhenHeightRatioIsSmaller() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    printer.text.fontSize = 14;
    RecordingPreview preview(2.5, 3);
    const double heightBefore = preview.outerHeightInches;
    PrintSurface surface(printer);
    surface.BeginPage(&preview, false, 8.5, 11);
    // heightRatio 3 / 11 = 0.2727 < widthRatio 2.5 / 8.5 = 0.2941.
    QVERIFY(Near(surface.State().PreviewScale, 0.2727));
    QVERIFY(Near(preview.outerWidthInches, 2.318, 0.0005));
    QCOMPARE(preview.outerWidthSets, 1);
    QCOMPARE(preview.outerHeightSets, 0);
    QCOMPARE(preview.outerHeightInches, heightBefore);
    // The printer's 14-point font reaches the preview at 3.82 points.
    QVERIFY(Near(preview.text.fontSize, 3.82, 0.005));
    surface.SetPageFontSize(14);
    QVERIFY(Near(preview.text.fontSize, 3.82, 0.005));
    surface.SetPageX(1.2);
    surface.SetPageY(2.4);
    surface.PrintOnPage(QStringLiteral("Ж"));
    surface.FinishPage();
    const auto texts = OpsOfKind(preview.Engine().ops, RecordedOp::Text);
    QCOMPARE(texts.size(), std::size_t{1});
    QVERIFY(Near(texts[0].font.pointSizeF(), 14.0 * 3 / 11, 1e-9));
    QCOMPARE(preview.clears, 1);
    QCOMPARE(preview.pagesFinished, 1);
    QVERIFY(!surface.State().PageToPrinter);
    QCOMPARE(surface.State().PreviewSurface, &preview);
}

void PrintSurfaceTest::previewEqualRatiosShrinkHeight() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    RecordingPreview preview(2.125, 2.75); // both ratios exactly 0.25
    const double widthBefore = preview.outerWidthInches;
    PrintSurface surface(printer);
    surface.BeginPage(&preview, false, 8.5, 11);
    QCOMPARE(surface.State().PreviewScale, 0.25);
    QCOMPARE(preview.outerHeightSets, 1);
    QCOMPARE(preview.outerWidthSets, 0);
    QCOMPARE(preview.outerHeightInches, 2.75);
    QCOMPARE(preview.outerWidthInches, widthBefore);
    surface.FinishPage();

    // A narrow control: the width ratio is the smaller one and the height shrinks.
    RecordingPreview narrow(2, 4);
    PrintSurface other(printer);
    other.BeginPage(&narrow, false, 8.5, 11);
    QVERIFY(Near(other.State().PreviewScale, 2 / 8.5, 1e-12));
    QCOMPARE(narrow.outerHeightSets, 1);
    QCOMPARE(narrow.outerWidthSets, 0);
    QVERIFY(Near(narrow.outerHeightInches, 2 / 8.5 * 11, 1e-12));
    other.FinishPage();
}

void PrintSurfaceTest::previewMapsPageOntoDrawableArea() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    // 204 x 264 screen pixels without a border: the page is already in proportion.
    RecordingPreview preview(2.125, 2.75, 0);
    PrintSurface surface(printer);
    surface.BeginPage(&preview, false, 8.5, 11);
    surface.DrawPageLine(1, 1.6, 7.5, 1.6);
    surface.DrawPageBox(1, 1, 6.5, 8);
    surface.FinishPage();
    const auto lines = OpsOfKind(preview.Engine().ops, RecordedOp::Line);
    const auto rects = OpsOfKind(preview.Engine().ops, RecordedOp::Rect);
    QCOMPARE(lines.size(), std::size_t{1});
    QCOMPARE(rects.size(), std::size_t{1});
    // Page points are not shifted by the offsets on the preview; 24 pixels to the page inch.
    QVERIFY(Near(lines[0].line.x1(), 24));
    QVERIFY(Near(lines[0].line.y1(), 1.6 * 24));
    QVERIFY(Near(lines[0].line.x2(), 7.5 * 24));
    QVERIFY(Near(rects[0].rect.left(), 24));
    QVERIFY(Near(rects[0].rect.bottom(), 9 * 24));
    QVERIFY(Near(rects[0].rect.right(), 7.5 * 24));
}

void PrintSurfaceTest::previewTakesPrintersFontAndColour() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    printer.text = {QStringLiteral("Liberation Serif"), 20, QColor(200, 0, 0)};
    RecordingPreview preview(2.125, 2.75);
    PrintSurface surface(printer);
    surface.BeginPage(&preview, false, 8.5, 11);
    QCOMPARE(preview.text.fontFace, QStringLiteral("Liberation Serif"));
    QCOMPARE(preview.text.fontSize, 5.0);
    QCOMPARE(preview.text.foreColor, QColor(200, 0, 0));
    surface.DrawPageLine(1, 1, 2, 1);
    surface.SetPageFont(QStringLiteral("Arial Cyr"));
    QCOMPARE(preview.text.fontFace, QStringLiteral("Arial Cyr"));
    QCOMPARE(printer.text.fontFace, QStringLiteral("Liberation Serif"));
    surface.FinishPage();
    const auto lines = OpsOfKind(preview.Engine().ops, RecordedOp::Line);
    QCOMPARE(lines.size(), std::size_t{1});
    QCOMPARE(lines[0].penColor, QColor(200, 0, 0));
}

void PrintSurfaceTest::previewPageLeavesThePrinterAlone() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    RecordingPreview preview(2.5, 3);
    PrintSurface surface(printer);
    surface.BeginPage(&preview, false, 8.5, 11);
    surface.DrawPageLine(1, 1, 2, 2);
    surface.FinishPage();
    QCOMPARE(printer.device.Engine().begins, 0);
    QVERIFY(printer.device.Engine().ops.empty());
    QCOMPARE(preview.Engine().ops.size(), std::size_t{1});
    // The offsets are measured for the preview too.
    QCOMPARE(surface.State().PrinterOffsetX, 0.25);
    QCOMPARE(surface.State().PrinterOffsetY, 0.25);
}

void PrintSurfaceTest::pictureAcceptance_data() {
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right edge 8.25 touches the bound") << 7.0 << 1.0 << 1.25 << 1.0 << true;
    QTest::newRow("right edge 8.26 is outside") << 7.0 << 1.0 << 1.26 << 1.0 << false;
    QTest::newRow("left 0.2 is left of the area") << 0.2 << 1.0 << 1.0 << 1.0 << false;
    QTest::newRow("left 0.25 touches the bound") << 0.25 << 0.25 << 1.0 << 1.0 << true;
    QTest::newRow("top 0.24 is above the area") << 1.0 << 0.24 << 1.0 << 1.0 << false;
    QTest::newRow("bottom 10.75 touches the bound") << 1.0 << 9.75 << 1.0 << 1.0 << true;
    QTest::newRow("bottom 10.76 is below the area") << 1.0 << 9.76 << 1.0 << 1.0 << false;
    QTest::newRow("width 0 passes") << 1.0 << 1.0 << 0.0 << 1.0 << true;
    QTest::newRow("height 0 passes") << 1.0 << 1.0 << 1.0 << 0.0 << true;
    QTest::newRow("negative width") << 1.0 << 1.0 << -0.1 << 1.0 << false;
    QTest::newRow("negative height") << 1.0 << 1.0 << 1.0 << -0.1 << false;
    QTest::newRow("report logo") << 1.35 << 1.1 << 0.4 << 0.4 << true;
    QTest::newRow("report luminaire picture") << 6.23 << 5.6 << 1.1 << 1.1 << true;
}

void PrintSurfaceTest::pictureAcceptance() {
    QFETCH(double, left);
    QFETCH(double, top);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, accepted);
    const QPixmap picture = Square();
    // A rectangle without area passes but leaves no mark.
    const std::size_t expected = accepted && width > 0 && height > 0 ? 1 : 0;

    RecordingPrinter printer(8, 10.5, RecordingDpi);
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    QCOMPARE(surface.AcceptsPicture(left, top, width, height), accepted);
    surface.DrawPagePicture(picture, left, top, width, height);
    surface.FinishPage();
    QCOMPARE(OpsOfKind(printer.device.Engine().ops, RecordedOp::Picture).size(), expected);

    // The preview leaves out exactly what the printer leaves out.
    RecordingPrinter measured(8, 10.5, RecordingDpi);
    RecordingPreview preview(2.5, 3);
    PrintSurface previewSurface(measured);
    previewSurface.BeginPage(&preview, false, 8.5, 11);
    QCOMPARE(previewSurface.AcceptsPicture(left, top, width, height), accepted);
    previewSurface.DrawPagePicture(picture, left, top, width, height);
    previewSurface.FinishPage();
    QCOMPARE(OpsOfKind(preview.Engine().ops, RecordedOp::Picture).size(), expected);
}

void PrintSurfaceTest::picturePlacedInPrinterPixels() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    surface.DrawPagePicture(Square(), 7.0, 1.0, 1.25, 0.5);
    surface.DrawPageLine(1, 1.6, 7.5, 1.6); // inches again after the picture
    surface.FinishPage();
    const auto pictures = OpsOfKind(printer.device.Engine().ops, RecordedOp::Picture);
    QCOMPARE(pictures.size(), std::size_t{1});
    // 1440 x (7.0 - 0.25) / 2.4 twips per pixel, and so on; stretched to its rectangle.
    QVERIFY(Near(pictures[0].rect.left(), 4050));
    QVERIFY(Near(pictures[0].rect.top(), 450));
    QVERIFY(Near(pictures[0].rect.width(), 750));
    QVERIFY(Near(pictures[0].rect.height(), 300));
    const auto lines = OpsOfKind(printer.device.Engine().ops, RecordedOp::Line);
    QCOMPARE(lines.size(), std::size_t{1});
    QVERIFY(Near(lines[0].line.y1() / RecordingDpi, 1.35));
    QCOMPARE(printer.unit, DeviceUnit::Twips);
}

void PrintSurfaceTest::picturePlacedInPreviewPixels() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    RecordingPreview preview(2.5, 3);
    PrintSurface surface(printer);
    surface.BeginPage(&preview, false, 8.5, 11);
    const double scale = surface.State().PreviewScale;
    surface.DrawPagePicture(Square(), 6.23, 5.6, 1.1, 1.1);
    surface.DrawPageLine(1, 1.6, 7.5, 1.6); // page coordinates again after the picture
    QCOMPARE(preview.unit, DeviceUnit::Page);
    surface.FinishPage();
    const auto pictures = OpsOfKind(preview.Engine().ops, RecordedOp::Picture);
    QCOMPARE(pictures.size(), std::size_t{1});
    // PreviewScale x 1440 x left / 15 twips per screen pixel.
    QVERIFY(Near(pictures[0].rect.left(), scale * 96 * 6.23));
    QVERIFY(Near(pictures[0].rect.top(), scale * 96 * 5.6));
    QVERIFY(Near(pictures[0].rect.width(), scale * 96 * 1.1));
    QVERIFY(Near(pictures[0].rect.height(), scale * 96 * 1.1));
    const auto lines = OpsOfKind(preview.Engine().ops, RecordedOp::Line);
    QCOMPARE(lines.size(), std::size_t{1});
    const double pixelsPerPageInch = preview.DrawableSizeInches().width() * 96 / 8.5;
    QVERIFY(Near(lines[0].line.x1(), pixelsPerPageInch));
}

void PrintSurfaceTest::nullPictureDrawsNothing() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    surface.DrawPagePicture(QPixmap(), 1, 1, 1, 1);
    surface.DrawPageLine(1, 1, 2, 2);
    surface.FinishPage();
    QCOMPARE(printer.device.Engine().ops.size(), std::size_t{1});
    QCOMPARE(printer.device.Engine().ops[0].kind, RecordedOp::Line);
}

void PrintSurfaceTest::unitsRestoredAfterFinishPage_data() {
    QTest::addColumn<DeviceUnit>("before");
    QTest::addColumn<bool>("toPrinter");
    for (const auto& [name, unit] :
         {std::pair{"twips", DeviceUnit::Twips}, std::pair{"inches", DeviceUnit::Inches},
          std::pair{"pixels", DeviceUnit::Pixels}, std::pair{"page", DeviceUnit::Page}}) {
        QTest::newRow(qPrintable(QStringLiteral("printer, %1").arg(QLatin1String(name))))
            << unit << true;
        QTest::newRow(qPrintable(QStringLiteral("preview, %1").arg(QLatin1String(name))))
            << unit << false;
    }
}

void PrintSurfaceTest::unitsRestoredAfterFinishPage() {
    QFETCH(DeviceUnit, before);
    QFETCH(bool, toPrinter);
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    RecordingPreview preview(2.5, 3);
    printer.unit = before;
    preview.unit = before;
    PrintSurface surface(printer);
    surface.BeginPage(&preview, toPrinter, 8.5, 11);
    QCOMPARE(surface.State().SavedUnit, before);
    if (toPrinter) {
        QCOMPARE(printer.unit, DeviceUnit::Inches);
        QCOMPARE(preview.unit, before);
    } else {
        QCOMPARE(printer.unit, before);
        QCOMPARE(preview.unit, DeviceUnit::Page);
    }
    surface.DrawPagePicture(Square(), 1, 1, 1, 1);
    surface.DrawPageLine(1, 1, 2, 2);
    surface.FinishPage();
    QCOMPARE(printer.unit, before);
    QCOMPARE(preview.unit, before);
}

void PrintSurfaceTest::printerMeasuredInInches() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    RecordingPreview preview(2.5, 3);
    printer.unit = DeviceUnit::Pixels;
    PrintSurface surface(printer);
    surface.BeginPage(&preview, false, 8.5, 11);
    surface.FinishPage();
    surface.BeginPage(&preview, true, 8.5, 11);
    surface.FinishPage();
    QCOMPARE(printer.unitsWhenMeasured,
             (std::vector<DeviceUnit>{DeviceUnit::Inches, DeviceUnit::Inches}));
}

void PrintSurfaceTest::failedDocumentIsReported() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    printer.device.Engine().failBegin = true;
    printer.unit = DeviceUnit::Pixels;
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    surface.SetPageFontSize(14);
    surface.PrintOnPage(QStringLiteral("Текст"));
    surface.DrawPageLine(1, 1, 2, 2);
    surface.DrawPagePicture(Square(), 1, 1, 1, 1);
    surface.FinishPage();
    QVERIFY(surface.PageFailed());
    QVERIFY(printer.device.Engine().ops.empty());
    QCOMPARE(printer.unit, DeviceUnit::Pixels);

    // The next page starts afresh.
    printer.device.Engine().failBegin = false;
    surface.BeginPage(nullptr, true, 8.5, 11);
    surface.DrawPageLine(1, 1, 2, 2);
    surface.FinishPage();
    QVERIFY(!surface.PageFailed());
    QCOMPARE(printer.device.Engine().ops.size(), std::size_t{1});
}

void PrintSurfaceTest::failedSendingIsReported() {
    RecordingPrinter printer(8, 10.5, RecordingDpi);
    printer.failSending = true;
    PrintSurface surface(printer);
    surface.BeginPage(nullptr, true, 8.5, 11);
    QVERIFY(!surface.PageFailed());
    surface.FinishPage();
    QVERIFY(surface.PageFailed());
}

ZORVEL_QTEST_MAIN(PrintSurfaceTest)
#include "print_surface_test.moc"
