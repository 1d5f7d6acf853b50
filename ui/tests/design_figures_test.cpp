// The design window's figures panel from records filled by hand: the illuminance line names
// the calculation that judged it, the lumen method's figure stands beside it, and the walls,
// the ceiling, the cylindrical illuminance and the modelling ratio get rows with their
// verdicts only when the point calculation computed them.

#include "testsupport/qt_test_main.h"
#include "ui/design_figures.h"
#include "ui/design_texts.h"
#include "ui/regional_separator.h"

#include "design/design_view.h"
#include "design/room_judgement.h"

#include <QLabel>
#include <QtTest>

#include <memory>

using namespace zorvel;

namespace {

// Offices 6 x 4 m under European norms, 500 lx asked: 2 x 3 luminaires; the lumen method
// gives 521 lx, the grid 431 / 512 / 590 lx.
design::DesignView OfficeView(NormSystemKind norms) {
    design::DesignView view;
    view.photometry = std::make_shared<design::TypePhotometry>();
    design::RoomDesign& room = view.room;
    room.layoutStatus = design::LayoutStatus::LaidOut;
    room.arrangement = {2, 3};
    room.spacings = {2, 2};
    room.requiredIlluminance = 500;
    room.placedIlluminance = 521;
    room.limits = design::LimitsOfRoomType(0, norms);
    room.storedAvgToMinRatio = 1.2;
    design::PointCheck check;
    check.minimum = 431;
    check.average = 512;
    check.maximum = 590;
    check.uniformity = 431.0 / 512;
    check.avgToMinRatio = 512.0 / 431;
    room.pointCheck = check;
    room.pointCheckStatus = design::PointCheckStatus::Done;
    view.facts.calculatedCount = 6;
    view.facts.norms = norms;
    view.facts.hasPhotometry = true;
    view.facts.roomTypeChosen = true;
    view.facts.roomLength = 6;
    view.facts.roomWidth = 4;
    return view;
}

void FillSurfaces(design::RoomDesign& room) {
    design::RoomSurfaceFigures surfaces;
    surfaces.walls = {118, 60, 170, 0.51};
    surfaces.worstWall = {70, 60, 90, 0.86}; // below the 75 lx of offices
    surfaces.worstWallIndex = 1;
    surfaces.ceiling = {96, 55, 130, 0.57};
    room.surfaces = surfaces;
    design::CylindricalFigures cylindrical;
    cylindrical.cylindrical = {164, 80, 210, 0.49};
    cylindrical.modellingRatio = 0.32;
    room.cylindrical = cylindrical;
}

// The caption and value and verdict texts of the panel, row by row.
struct Row {
    QString caption;
    QString value;
    QString verdict;
};

QList<Row> Rows(const QWidget& panel) {
    QList<Row> rows;
    for (int i = 0;; ++i) {
        const auto* value = panel.findChild<QLabel*>(QStringLiteral("FigureValue%1").arg(i));
        if (value == nullptr) {
            return rows;
        }
        const auto* verdict = panel.findChild<QLabel*>(QStringLiteral("FigureVerdict%1").arg(i));
        rows.append({value->accessibleName(), value->text(),
                     verdict != nullptr ? verdict->text() : QString()});
    }
}

const Row* Find(const QList<Row>& rows, const QString& caption) {
    for (const Row& row : rows) {
        if (row.caption == caption) {
            return &row;
        }
    }
    return nullptr;
}

QString Regional(const char* periodText) {
    return QString::fromUtf8(periodText)
        .replace(QLatin1Char('.'), QString::fromStdString(RegionalDecimalSeparator()));
}

const Row* Find(const QList<Row>& rows, const char* caption) {
    return Find(rows, QString::fromUtf8(caption));
}

// The cylinders' caption, its height written with the regional separator.
const QString CylindricalCaption = Regional("Цилиндрическая Ēz на 1.2 м");

} // namespace

class DesignFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void surfaceRowsWithTheirVerdicts() {
        design::DesignView view = OfficeView(EuropeanNorms);
        FillSurfaces(view.room);
        design::JudgeRoomDesign(view.room, EuropeanNorms);
        DesignFiguresPanel panel(view, 600);
        const QList<Row> rows = Rows(panel);

        const Row* illuminance = Find(rows, "Освещенность при 6 светильниках");
        QVERIFY(illuminance != nullptr);
        QCOMPARE(illuminance->value, QString::fromUtf8("средняя 512 лк по расчету в точках"));
        QCOMPARE(illuminance->verdict, QString::fromUtf8(NormMetText));
        const Row* lumen = Find(rows, "Для сравнения");
        QVERIFY(lumen != nullptr);
        QCOMPARE(lumen->value,
                 QString::fromUtf8("средняя 521 лк по методу коэффициента использования"));

        const Row* walls = Find(rows, "Стены: Eср, U₀");
        QVERIFY(walls != nullptr);
        QCOMPARE(walls->value, Regional("118 лк, U₀ 0.51"));
        QCOMPARE(walls->verdict, QString::fromUtf8(NormMetText));
        const Row* worst = Find(rows, "Худшая стена");
        QVERIFY(worst != nullptr);
        QCOMPARE(worst->value, Regional("стена x = 6 м: 70 лк, U₀ 0.86"));
        QCOMPARE(worst->verdict, QString::fromUtf8("Eср 70 лк ниже 75 лк"));
        const Row* ceiling = Find(rows, "Потолок: Eср, U₀");
        QVERIFY(ceiling != nullptr);
        QCOMPARE(ceiling->verdict, QString::fromUtf8(NormMetText));
        const Row* cylindrical = Find(rows, CylindricalCaption);
        QVERIFY(cylindrical != nullptr);
        QCOMPARE(cylindrical->value, Regional("164 лк, U₀ 0.49"));
        QCOMPARE(cylindrical->verdict, QString::fromUtf8(NormMetText));
        const Row* modelling = Find(rows, "Моделирование Ēz / Ēh");
        QVERIFY(modelling != nullptr);
        QCOMPARE(modelling->value, Regional("0.32"));
        QCOMPARE(modelling->verdict, Regional("В рекомендуемых пределах 0.30–0.60"));

        // European norms judge the average: z has no verdict there.
        const Row* z = Find(rows, "z = Eср / Eмин: расчет / база");
        QVERIFY(z != nullptr);
        QVERIFY(z->verdict.startsWith(QString::fromUtf8("Не оценивается")));
    }

    void noSurfaceRowsUntilComputed() {
        design::DesignView view = OfficeView(EuropeanNorms);
        design::JudgeRoomDesign(view.room, EuropeanNorms);
        DesignFiguresPanel panel(view, 600);
        const QList<Row> rows = Rows(panel);
        QVERIFY(Find(rows, "Равномерность U₀") != nullptr);
        for (const char* caption :
             {"Стены: Eср, U₀", "Худшая стена", "Потолок: Eср, U₀", "Моделирование Ēz / Ēh"}) {
            QVERIFY2(Find(rows, caption) == nullptr, caption);
        }
        QVERIFY(Find(rows, CylindricalCaption) == nullptr);
    }

    // Russian norms judge the grid's minimum; the other limits are not entered, so the rows
    // come without a verdict of their own, and the notes say why.
    void russianNormsJudgeTheMinimum() {
        design::DesignView view = OfficeView(RussianNorms);
        view.room.requiredIlluminance = 450;
        FillSurfaces(view.room);
        design::JudgeRoomDesign(view.room, RussianNorms);
        DesignFiguresPanel panel(view, 600);
        const QList<Row> rows = Rows(panel);
        const Row* illuminance = Find(rows, "Освещенность при 6 светильниках");
        QVERIFY(illuminance != nullptr);
        QCOMPARE(illuminance->value, QString::fromUtf8("минимальная 431 лк по расчету в точках"));
        QCOMPARE(illuminance->verdict,
                 QString::fromUtf8("Минимальная освещенность 431 лк ниже нормы 450 лк"));
        const Row* worst = Find(rows, "Худшая стена");
        QVERIFY(worst != nullptr);
        QCOMPARE(worst->verdict, QString::fromUtf8("Предел для помещения не задан"));
        QStringList notes;
        for (int i = 0;; ++i) {
            const auto* note = panel.findChild<QLabel*>(QStringLiteral("DesignNote%1").arg(i));
            if (note == nullptr) {
                break;
            }
            notes << note->text();
        }
        const QString all = notes.join(QLatin1Char('\n'));
        QVERIFY2(all.contains(QString::fromUtf8("СП 52.13330.2016")), qPrintable(all));
        QVERIFY(!all.contains(QString::fromUtf8("EN 12464-1:2021")));
    }

    void withoutPhotometryTheLumenMethodJudgesAndSaysSo() {
        design::DesignView view = OfficeView(EuropeanNorms);
        view.room.pointCheck.reset();
        view.room.pointCheckStatus = design::PointCheckStatus::NoPhotometry;
        view.facts.hasPhotometry = false;
        design::JudgeRoomDesign(view.room, EuropeanNorms);
        DesignFiguresPanel panel(view, 600);
        const QList<Row> rows = Rows(panel);
        const Row* illuminance = Find(rows, "Освещенность при 6 светильниках");
        QVERIFY(illuminance != nullptr);
        QCOMPARE(illuminance->value,
                 QString::fromUtf8("средняя 521 лк по методу коэффициента использования"));
        QVERIFY(Find(rows, "Для сравнения") == nullptr);
    }

    // A room that needs less than one luminaire is shown with one.
    void countOfZeroShowsOne() {
        design::DesignView view = OfficeView(EuropeanNorms);
        view.room.arrangement = {1, 1};
        view.facts.calculatedCount = 0;
        design::JudgeRoomDesign(view.room, EuropeanNorms);
        DesignFiguresPanel panel(view, 600);
        const QList<Row> rows = Rows(panel);
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.front().value, QString::fromUtf8("1 ряд по 1 светильнику (1 шт.)"));
        QVERIFY(rows.front().verdict.contains(QString::fromUtf8("показан один")));
    }
};

ZORVEL_QTEST_MAIN(DesignFiguresTest)
#include "design_figures_test.moc"
