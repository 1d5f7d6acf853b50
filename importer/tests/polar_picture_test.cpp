// The picture of a luminaire's light distribution: its size and format, the grid, and that each
// curve is drawn where its intensities put it, in its own colour.

#include "importer/polar_picture.h"

#include <QBuffer>
#include <QColor>
#include <QImageReader>
#include <QtTest>

#include <cmath>
#include <functional>
#include <numbers>

using namespace zorvel::importer;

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

    void sizeAndFormatOfTheDatabasePictures() {
        const QImage picture = DrawPolarPicture(Curves(CosinePower(318, 1), CosinePower(318, 1)));
        QCOMPARE(picture.size(), QSize(PicturePixels, PicturePixels));
        const QByteArray jpeg = JpegBytes(picture);
        QVERIFY(jpeg.startsWith("\xFF\xD8\xFF")); // a JPEG file
        QBuffer buffer;
        buffer.setData(jpeg);
        QImageReader reader(&buffer);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.read().size(), QSize(256, 256));
    }

    // A narrow C0 beam and a wide C90 one, downward only (the half diagram: centre at
    // (128, 126), outer circle of radius 121 for 5 x 250 cd/klm).
    void eachCurveWhereItsIntensitiesPutIt() {
        const auto c0 = CosinePower(1100, 6);
        const auto c90 = CosinePower(600, 2);
        const QImage picture = DrawPolarPicture(Curves(c0, c90));
        const QPointF centre(128, 126);
        const double scale = 121.0 / 1250;
        const auto at = [&](double gamma, double intensity, int side) {
            const double g = gamma * std::numbers::pi / 180;
            return centre +
                   QPointF(side * intensity * scale * std::sin(g), intensity * scale * std::cos(g));
        };
        // The C0 curve straight down, at 1100 cd/klm, red.
        QVERIFY(ColourNear(picture, at(0, c0(0), 1), 3, IsRed));
        // The C90 curve at 50 to 60 degrees on both sides, where C0 has almost no light: blue
        // (dashed, so some of the stretch falls in a gap).
        for (const int side : {-1, 1}) {
            bool blue = false;
            for (double gamma = 50; gamma <= 60; gamma += 1) {
                blue = blue || ColourNear(picture, at(gamma, c90(gamma), side), 2, IsBlue);
            }
            QVERIFY2(blue, side < 0 ? "C270 missing" : "C90 missing");
        }
        // Nothing of either colour where neither curve goes: far out at 60 degrees.
        QVERIFY(!ColourNear(picture, at(60, 1200, 1), 3, IsRed));
        QVERIFY(!ColourNear(picture, at(60, 1200, 1), 3, IsBlue));
        // No light upward: the upper half of the diagram is not drawn, so nothing red above
        // the centre but the legend in the top-left corner.
        for (int y = 60; y < 120; ++y) {
            for (int x = 40; x < 216; ++x) {
                QVERIFY2(!IsRed(picture.pixel(x, y)),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    }

    // With upward light the whole circle is drawn (centre (128, 150), radius 104).
    void upwardLightInTheFullCircle() {
        const auto distribution = [](double gamma) {
            const double c = std::cos(gamma * std::numbers::pi / 180);
            return c >= 0 ? 200 * c : 160 * -c; // 200 cd/klm down, 160 up: 4 circles of 50
        };
        const QImage picture = DrawPolarPicture(Curves(distribution, distribution));
        const double scale = 104.0 / 200;
        QVERIFY(ColourNear(picture, QPointF(128, 150 - 160 * scale), 3, IsRed));
        QVERIFY(ColourNear(picture, QPointF(128, 150 + 200 * scale), 3, IsRed));
    }
};

QTEST_MAIN(PolarPictureTest)
#include "polar_picture_test.moc"
