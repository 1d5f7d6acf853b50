// The plan of the design window and its sheet: the label of the least illuminance lies on no
// luminaire, and each dimension's length is written clear of the ticks that end its line, for
// every bundled type in rooms from a single luminaire to a dense grid, at the window's size and
// at the sheet's.

#include "testsupport/qt_test_main.h"

#include "db/files/catalogue.h"
#include "db/files/luminaire_files.h"
#include "design/design_view.h"
#include "ui/design_plan.h"

#include <QtTest>

#include <filesystem>
#include <memory>

using namespace zorvel;

namespace {

const std::filesystem::path BundledFolder = ZORVEL_SOURCE_DIR "/data";

// The drawn extent of a tick, a line one unit wide.
QRectF TickExtent(const QLineF& tick) {
    return QRectF(tick.p1(), tick.p2()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
}

QString Describe(const QRectF& r) {
    return QStringLiteral("(%1, %2; %3 × %4)")
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

design::DesignView DesignOf(const CatalogueRow& type, double length, double width, double height,
                            double count) {
    design::LastCalculation c;
    c.design.ChooseNormSystem(EuropeanNorms);
    c.design.ComputeRoomIndex(length, width, height, 0.8, nullptr);
    c.utilTable = ReadUtilTable(LuminaireFilePath(type.TableFile, BundledFolder));
    c.type = type;
    c.lamp = ReadLampList(LuminaireFilePath(type.LampFile, BundledFolder)).front();
    c.roomTypePosition = 0;
    c.count = count;
    return design::ComputeDesignView(c, std::make_shared<const design::TypePhotometry>(
                                            design::LoadTypePhotometry(BundledFolder, type)));
}

} // namespace

class DesignPlanTest : public QObject {
    Q_OBJECT

    int labelsBesideTheirTicks_ = 0; // dimensions too short for their text, over all cases

private slots:
    void labelsCoverNothing_data() {
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("count");
        QTest::newRow("office 12 x 8 m, 20") << 12.0 << 8.0 << 3.0 << 20.0;
        QTest::newRow("small room 4 x 2 m, 18: 0,67 and 0,33 m") << 4.0 << 2.0 << 3.0 << 18.0;
        QTest::newRow("corridor 20 x 2 m, 10") << 20.0 << 2.0 << 3.0 << 10.0;
        QTest::newRow("deep room 3 x 15 m, 12") << 3.0 << 15.0 << 3.0 << 12.0;
        QTest::newRow("hall 10 x 10 m, 64") << 10.0 << 10.0 << 4.0 << 64.0;
        QTest::newRow("dense 6 x 6 m, 100") << 6.0 << 6.0 << 3.0 << 100.0;
        QTest::newRow("one luminaire") << 3.0 << 3.0 << 3.0 << 1.0;
        QTest::newRow("one row of 5") << 9.0 << 1.5 << 2.8 << 5.0;
    }
    void labelsCoverNothing() {
        QFETCH(double, length);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, count);
        const LuminaireCatalogue catalogue = LoadCatalogue(BundledFolder);
        QVERIFY(!catalogue.empty());
        // The window's plan and the sheet's picture of it.
        for (const QSizeF size : {QSizeF(460, 380), QSizeF(1294, 860)}) {
            const QRectF area(QPointF(0, 0), size);
            for (const CatalogueRow& type : catalogue) {
                const design::DesignView view = DesignOf(type, length, width, height, count);
                const RoomPlanLayout layout = LayOutRoomPlan(area, view, QFont());
                const QString where = QStringLiteral("%1, %2 × %3")
                                          .arg(QString::fromStdString(type.TableFile))
                                          .arg(size.width())
                                          .arg(size.height());
                QVERIFY2(!layout.room.isEmpty(), qPrintable(where));
                QCOMPARE(layout.luminaires.size(), view.room.luminairePositions.size());
                if (view.room.pointCheck) {
                    const QRectF label = layout.minimumLabel;
                    QVERIFY2(!label.isEmpty(), qPrintable(where));
                    QVERIFY2(layout.minimumText.contains(QString::fromUtf8("мин")),
                             qPrintable(layout.minimumText));
                    QVERIFY2(area.contains(label), qPrintable(where + Describe(label)));
                    QVERIFY2(!label.intersects(layout.minimumMark), qPrintable(where));
                    for (const QRectF& luminaire : layout.luminaires) {
                        QVERIFY2(!label.intersects(luminaire),
                                 qPrintable(where + QStringLiteral(": label ") + Describe(label) +
                                            QStringLiteral(" on luminaire ") +
                                            Describe(luminaire)));
                    }
                    if (layout.minimumLabelBesidePlan) {
                        QVERIFY2(label.top() > layout.room.bottom(), qPrintable(where));
                        for (const QRectF& part : {layout.scaleBar, layout.scaleLabel,
                                                   layout.legendBar, layout.legendLabel}) {
                            QVERIFY2(!label.intersects(part), qPrintable(where));
                        }
                    } else {
                        QVERIFY2(layout.room.contains(label), qPrintable(where));
                    }
                }
                for (const PlanDimension& dimension : layout.dimensions) {
                    const QString text = where + QStringLiteral(": ") + dimension.text;
                    QVERIFY2(area.contains(dimension.label),
                             qPrintable(text + Describe(dimension.label)));
                    for (const QLineF& tick : dimension.ticks) {
                        QVERIFY2(!dimension.label.intersects(TickExtent(tick)),
                                 qPrintable(text + QStringLiteral(" on its tick")));
                    }
                    const QRectF span = QRectF(dimension.from, dimension.to).normalized();
                    const bool between = dimension.from.y() == dimension.to.y()
                                             ? dimension.label.left() >= span.left() &&
                                                   dimension.label.right() <= span.right()
                                             : dimension.label.top() >= span.top() &&
                                                   dimension.label.bottom() <= span.bottom();
                    labelsBesideTheirTicks_ += between ? 0 : 1;
                    QVERIFY(!dimension.text.isEmpty());
                }
            }
        }
    }

    // The cases above reach both placements that a crowded plan needs.
    void casesReachTheCrowdedPlacements() { QVERIFY(labelsBesideTheirTicks_ > 0); }

    // Luminaires of 0.6 m every 0.4 m leave no room round the ring: the label goes under the
    // plan, inside the picture.
    void minimumLabelUnderACrowdedPlan() {
        const LuminaireCatalogue catalogue = LoadCatalogue(BundledFolder);
        const design::DesignView view = DesignOf(catalogue.front(), 4, 4, 3, 100);
        const QRectF area(0, 0, 460, 380);
        const RoomPlanLayout layout = LayOutRoomPlan(area, view, QFont());
        QVERIFY(view.room.pointCheck.has_value());
        QVERIFY(layout.minimumLabelBesidePlan);
        QVERIFY(layout.minimumLabel.top() > layout.room.bottom());
        QVERIFY(area.contains(layout.minimumLabel));
    }
};

ZORVEL_QTEST_MAIN(DesignPlanTest)
#include "design_plan_test.moc"
