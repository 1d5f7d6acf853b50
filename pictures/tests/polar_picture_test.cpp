// The polar intensity diagram: its layout in a small and a large box, the database picture's
// size, format and proportions, and that each curve is drawn where its intensities put it, in
// its own colour.

#include "pictures/polar_diagram.h"
#include "pictures/polar_picture.h"
#include "testsupport/qt_test_main.h"

#include <QBuffer>
#include <QColor>
#include <QImageReader>
#include <QtTest>

#include <cmath>
#include <functional>
#include <numbers>

using namespace zorvel::photometry;
using namespace zorvel::pictures;

namespace {

using Distribution = std::function<double(double gamma)>;

PolarCurves Curves(const Distribution& c0, const Distribution& c90) {
    PolarCurves curves;
    for (int gamma = 0; gamma <= 180; ++gamma) {
        curves.gammas.push_back(gamma);
        curves.c0c180.ahead.push_back(c0(gamma));
        curves.c0c180.behind.push_back(c0(gamma));
        curves.c90c270.ahead.push_back(c90(gamma));
        curves.c90c270.behind.push_back(c90(gamma));
    }
    return curves;
}

Distribution CosinePower(double peak, double n) {
    return [=](double gamma) {
        return gamma < 90 ? peak * std::pow(std::cos(gamma * std::numbers::pi / 180), n) : 0.0;
    };
}

bool IsRed(QRgb pixel) {
    return qRed(pixel) > 150 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}
bool IsBlue(QRgb pixel) {
    return qBlue(pixel) > 150 && qRed(pixel) < 110 && qGreen(pixel) < 150;
}

// Whether a pixel of the colour lies within `radius` pixels of `at`.
bool ColourNear(const QImage& picture, QPointF at, int radius, bool (*colour)(QRgb)) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(qRound(at.x()) + dx, qRound(at.y()) + dy);
            if (picture.rect().contains(p) && colour(picture.pixel(p))) {
                return true;
            }
        }
    }
    return false;
}

// The point of the diagram at gamma and `intensity` on `side`, in pixels of an image drawn
// `density` times the layout's box.
QPointF Where(const PolarLayout& layout, double scale, double density, double gamma,
              double intensity, int side) {
    const double g = gamma * std::numbers::pi / 180;
    return (layout.centre +
            QPointF(side * intensity * scale * std::sin(g), intensity * scale * std::cos(g))) *
           density;
}

QImage DrawnInBox(QSize box, const PolarCurves& curves) {
    QImage image(box, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawPolarDiagram(painter, QRectF(QPointF(0, 0), QSizeF(box)), curves);
    return image;
}

} // namespace

class PolarPictureTest : public QObject {
    Q_OBJECT

private slots:
    void gridStep_data() {
        QTest::addColumn<double>("peak");
        QTest::addColumn<double>("step");
        QTest::newRow("318 cd/klm: 4 circles of 100") << 318.0 << 100.0;
        QTest::newRow("1100: 5 of 250") << 1100.0 << 250.0;
        QTest::newRow("500 exactly: 5 of 100") << 500.0 << 100.0;
        QTest::newRow("501: 3 of 200") << 501.0 << 200.0;
        QTest::newRow("90: 5 of 20") << 90.0 << 20.0;
        QTest::newRow("12000: 5 of 2500") << 12000.0 << 2500.0;
        QTest::newRow("0.7: 4 of 0.2") << 0.7 << 0.2;
        QTest::newRow("no light at all") << 0.0 << 1.0;
    }
    void gridStep() {
        QFETCH(double, peak);
        QFETCH(double, step);
        QCOMPARE(GridStep(peak), step);
    }

    // In every box the labels lie inside it and clear of the diagram, the diagram inside the
    // box below the top strip, and the diagram keeps most of the room.
    void layoutKeepsLabelsClearOfTheDiagram_data() {
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<bool>("halfCircle");
        QTest::addColumn<double>("smallestRadius");
        QTest::newRow("main window, downlight") << PictureBox << true << 40.0;
        QTest::newRow("main window, up and down") << PictureBox << false << 27.0;
        QTest::newRow("design window, downlight") << QSizeF(300, 210) << true << 140.0;
        QTest::newRow("design window, up and down") << QSizeF(300, 210) << false << 90.0;
        QTest::newRow("tall and narrow") << QSizeF(160, 400) << false << 60.0;
        QTest::newRow("tall, downlight") << QSizeF(160, 400) << true << 60.0;
    }
    void layoutKeepsLabelsClearOfTheDiagram() {
        QFETCH(QSizeF, box);
        QFETCH(bool, halfCircle);
        QFETCH(double, smallestRadius);
        const PolarLayout layout = LayOutPolarDiagram(box, halfCircle);
        const QRectF whole(QPointF(0, 0), box);
        QCOMPARE(layout.compact, box.height() < CompactDiagramHeight);
        QVERIFY(layout.fontPixels >= 10);
        QVERIFY(layout.radius >= smallestRadius);
        const double top = layout.centre.y() - (halfCircle ? 0 : layout.radius);
        QVERIFY(top >= layout.topStrip.bottom() - 1e-9);
        QVERIFY(layout.centre.x() - layout.radius >= 0);
        QVERIFY(layout.centre.x() + layout.radius <= box.width());
        QVERIFY(layout.centre.y() + layout.radius <= box.height());
        for (const QRectF& legend : {layout.firstLegend, layout.secondLegend}) {
            QVERIFY(whole.contains(legend));
            QVERIFY(legend.height() >= layout.fontPixels);
            // The corner of the legend nearest the centre lies outside the outer circle.
            const double x = std::clamp(layout.centre.x(), legend.left(), legend.right());
            const double y = std::clamp(layout.centre.y(), legend.top(), legend.bottom());
            QVERIFY2(std::hypot(x - layout.centre.x(), y - layout.centre.y()) >= layout.radius,
                     "a legend overlaps the diagram");
        }
        QVERIFY(!layout.firstLegend.intersects(layout.secondLegend));
    }

    // The circles' values on the larger diagram keep one step (never 100, 200, 300 and 500
    // without 400), start at the outer circle, stay inside the box right of the vertical axis
    // and do not touch one another.
    void circleValuesAreEvenlyStepped_data() {
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<bool>("halfCircle");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("circles");
        const QSizeF half(300, 187); // the design window's diagram of a downlight
        const QSizeF whole(300, 210);
        QTest::newRow("downlight, 5 of 100") << half << true << 100.0 << 5;
        QTest::newRow("downlight, 4 of 100") << half << true << 100.0 << 4;
        QTest::newRow("downlight, 5 of 2500") << half << true << 2500.0 << 5;
        QTest::newRow("downlight, 5 of 0.2") << half << true << 0.2 << 5;
        QTest::newRow("up and down, 5 of 250") << whole << false << 250.0 << 5;
        QTest::newRow("up and down, 2 of 1000") << whole << false << 1000.0 << 2;
        QTest::newRow("large, 5 of 100") << QSizeF(900, 630) << false << 100.0 << 5;
        QTest::newRow("tall and narrow, 5 of 2500") << QSizeF(160, 400) << false << 2500.0 << 5;
    }
    void circleValuesAreEvenlyStepped() {
        QFETCH(QSizeF, box);
        QFETCH(bool, halfCircle);
        QFETCH(double, step);
        QFETCH(int, circles);
        const PolarLayout layout = LayOutPolarDiagram(box, halfCircle);
        const std::vector<CircleValue> values = LayOutCircleValues(layout, step, circles);
        QVERIFY(!values.empty());
        QCOMPARE(values.front().circle, circles);
        QStringList written;
        for (const CircleValue& value : values) {
            written << value.text;
        }
        for (std::size_t k = 0; k < values.size(); ++k) {
            const QRectF& label = values[k].box;
            QVERIFY2(label.left() > layout.centre.x() && label.right() <= box.width(),
                     qPrintable(written.join(QLatin1Char(' '))));
            if (k > 0) {
                QCOMPARE(values[k - 1].circle - values[k].circle,
                         values[0].circle - values[1].circle);
                QVERIFY2(!label.intersects(values[k - 1].box),
                         qPrintable(written.join(QLatin1Char(' '))));
            }
        }
        // A large box has room for every circle's value.
        if (box.width() >= 900) {
            QCOMPARE(values.size(), std::size_t(circles));
        }
    }

    void databasePictureHasTheWindowBoxProportions() {
        const QImage picture = DrawPolarPicture(Curves(CosinePower(318, 1), CosinePower(318, 1)));
        QCOMPARE(picture.size(), QSize(349, 285)); // 1308 x 1068 twips at 96 dpi, 4 times
        const QByteArray jpeg = JpegBytes(picture);
        QVERIFY(jpeg.startsWith("\xFF\xD8\xFF")); // a JPEG file
        QBuffer buffer;
        buffer.setData(jpeg);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.read().size(), QSize(349, 285));
    }

    // A luminaire that shines equally in every direction draws a circle, and it stays one when
    // the picture is stretched into the window's box: as high as it is wide.
    void circlesStayRoundInTheWindowBox() {
        const auto everywhere = [](double) { return 80.0; };
        const QImage shown = DrawPolarPicture(Curves(everywhere, everywhere))
                                 .scaled(174, 142, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The window's box at double density: 2 pixels for each of the layout's.
        const PolarLayout layout = LayOutPolarDiagram(PictureBox, false);
        const QPointF centre = layout.centre * 2;
        const double outer = layout.radius * 2 + 4; // the legend's red lies beyond
        int left = shown.width(), right = -1, top = shown.height(), bottom = -1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                if (IsRed(p) && std::hypot(x - centre.x(), y - centre.y()) < outer) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        QVERIFY(right > left);
        QVERIFY2(
            std::abs((right - left) - (bottom - top)) <= 2,
            qPrintable(QStringLiteral("%1 wide, %2 high").arg(right - left).arg(bottom - top)));
    }

    // A narrow C0 beam and a wide C90 one, downward only: the half diagram.
    void eachCurveWhereItsIntensitiesPutIt_data() {
        QTest::addColumn<bool>("databasePicture");
        QTest::newRow("database picture") << true;
        QTest::newRow("design window") << false;
    }
    void eachCurveWhereItsIntensitiesPutIt() {
        QFETCH(bool, databasePicture);
        const auto c0 = CosinePower(1100, 6);
        const auto c90 = CosinePower(600, 2);
        const PolarCurves curves = Curves(c0, c90);
        const QSize designBox(300, 210);
        const QImage picture =
            databasePicture ? DrawPolarPicture(curves) : DrawnInBox(designBox, curves);
        const double density = databasePicture ? PictureDensity : 1;
        const PolarLayout layout =
            LayOutPolarDiagram(databasePicture ? PictureBox : QSizeF(designBox), true);
        const double step = GridStep(1100);
        const double scale = layout.radius / (step * std::ceil(1100 / step));
        const auto at = [&](double gamma, double intensity, int side) {
            return Where(layout, scale, density, gamma, intensity, side);
        };
        const int near = databasePicture ? 5 : 2;
        // The C0 curve straight down, at 1100 cd/klm, red.
        QVERIFY(ColourNear(picture, at(0, c0(0), 1), near, IsRed));
        // The C90 curve at 50 to 60 degrees on both sides, where C0 has almost no light: blue
        // (dashed, so some of the stretch falls in a gap).
        for (const int side : {-1, 1}) {
            bool blue = false;
            for (double gamma = 50; gamma <= 60; gamma += 1) {
                blue = blue || ColourNear(picture, at(gamma, c90(gamma), side), near, IsBlue);
            }
            QVERIFY2(blue, side < 0 ? "C270 missing" : "C90 missing");
        }
        // Nothing of either colour where neither curve goes: far out at 60 degrees.
        const double far = step * std::ceil(1100 / step) * 0.95;
        QVERIFY(!ColourNear(picture, at(60, far, 1), near, IsRed));
        QVERIFY(!ColourNear(picture, at(60, far, 1), near, IsBlue));
    }

    // With upward light the whole circle is drawn.
    void upwardLightInTheFullCircle() {
        const auto distribution = [](double gamma) {
            const double c = std::cos(gamma * std::numbers::pi / 180);
            return c >= 0 ? 200 * c : 160 * -c; // 200 cd/klm down, 160 up
        };
        const PolarCurves curves = Curves(distribution, distribution);
        QVERIFY(!DrawsAsHalfCircle(curves));
        const QImage picture = DrawPolarPicture(curves);
        const PolarLayout layout = LayOutPolarDiagram(PictureBox, false);
        const double step = GridStep(200);
        const double scale = layout.radius / (step * std::ceil(200 / step));
        const auto at = [&](double gamma, double intensity) {
            return Where(layout, scale, PictureDensity, gamma, intensity, 1);
        };
        QVERIFY(ColourNear(picture, at(180, 160), 5, IsRed));
        QVERIFY(ColourNear(picture, at(0, 200), 5, IsRed));
        QVERIFY(!ColourNear(picture, at(180, 60), 3, IsRed));
    }

    void halfCircleOnlyWithoutUpwardLight_data() {
        QTest::addColumn<double>("upward");
        QTest::addColumn<bool>("half");
        QTest::newRow("none") << 0.0 << true;
        QTest::newRow("2 % of the peak") << 20.0 << true;
        QTest::newRow("3 % of the peak") << 30.0 << false;
    }
    void halfCircleOnlyWithoutUpwardLight() {
        QFETCH(double, upward);
        QFETCH(bool, half);
        const auto distribution = [upward](double gamma) { return gamma <= 90 ? 1000.0 : upward; };
        QCOMPARE(DrawsAsHalfCircle(Curves(distribution, distribution)), half);
    }
};

ZORVEL_QTEST_MAIN(PolarPictureTest)
#include "polar_picture_test.moc"
