// The words of the design window: numbers with the regional decimal separator (a comma here,
// as in Russia), Russian noun forms and every verdict against its limit, as tables of cases.

#include "testsupport/qt_test_main.h"
#include "ui/design_texts.h"

#include <QtTest>

#include <algorithm>

using namespace zorvel;
using photometry::RoomUgrRating;

Q_DECLARE_METATYPE(zorvel::VerdictKind)

namespace {

QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

const QString Met = QString::fromUtf8("Норма выполнена");

// The regional decimal separator of the cases below.
const char* const Comma = ",";

} // namespace

class DesignTextsTest : public QObject {
    Q_OBJECT

private slots:
    void numbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("fixed");
        QTest::addColumn<QString>("shortest");
        QTest::newRow("rounded up") << 22.36 << 1 << "22,4"
                                    << "22,4";
        QTest::newRow("whole") << 19.0 << 1 << "19,0"
                               << "19";
        QTest::newRow("trailing zero") << 0.4 << 2 << "0,40"
                                       << "0,4";
        QTest::newRow("no decimals") << 451.6 << 0 << "452"
                                     << "452";
        QTest::newRow("minus zero") << -0.001 << 1 << "0,0"
                                    << "0";
        QTest::newRow("not a number") << std::nan("") << 1 << "0"
                                      << "0";
    }
    void numbers() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, fixed);
        QFETCH(QString, shortest);
        QCOMPARE(Q(FixedDecimals(value, decimals, Comma)), fixed);
        QCOMPARE(Q(ShortDecimals(value, decimals, Comma)), shortest);
        // Where the region writes a period, the same digits with a period.
        QCOMPARE(Q(FixedDecimals(value, decimals, ".")), QString(fixed).replace(',', '.'));
        QCOMPARE(Q(ShortDecimals(value, decimals, ".")), QString(shortest).replace(',', '.'));
        if (decimals == 0) {
            QCOMPARE(Q(WholeNumberText(value)), fixed);
        }
    }

    void nounForms_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("form");
        const char* const rows[][2] = {{"1", "ряд"},     {"2", "ряда"},   {"4", "ряда"},
                                       {"5", "рядов"},   {"11", "рядов"}, {"12", "рядов"},
                                       {"14", "рядов"},  {"21", "ряд"},   {"22", "ряда"},
                                       {"111", "рядов"}, {"0", "рядов"}};
        for (const auto& r : rows) {
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]).toInt() << QString::fromUtf8(r[1]);
        }
    }
    void nounForms() {
        QFETCH(int, number);
        QFETCH(QString, form);
        QCOMPARE(QString::fromUtf8(PluralForm(number, "ряд", "ряда", "рядов")), form);
    }

    void arrangement() {
        QCOMPARE(Q(ArrangementText({5, 5})),
                 QString::fromUtf8("5 рядов по 5 светильников (25 шт.)"));
        QCOMPARE(Q(ArrangementText({2, 3})), QString::fromUtf8("2 ряда по 3 светильника (6 шт.)"));
        QCOMPARE(Q(ArrangementText({1, 1})), QString::fromUtf8("1 ряд по 1 светильнику (1 шт.)"));
    }

    // The worse view decides; it is judged as printed, to one decimal.
    void glare_data() {
        QTest::addColumn<bool>("rated");
        QTest::addColumn<double>("along");
        QTest::addColumn<double>("across");
        QTest::addColumn<double>("limit"); // 0: no limit
        QTest::addColumn<QString>("text");
        QTest::addColumn<VerdictKind>("kind");
        QTest::newRow("across too high") << true << 20.1 << 22.38 << 19.0
                                         << "UGR 22,4 выше допустимого 19" << VerdictKind::NotMet;
        QTest::newRow("along too high") << true << 25.04 << 21.0 << 22.0
                                        << "UGR 25,0 выше допустимого 22" << VerdictKind::NotMet;
        QTest::newRow("at the limit as printed")
            << true << 19.04 << 18.0 << 19.0 << Met << VerdictKind::Met;
        QTest::newRow("below") << true << 16.2 << 17.5 << 19.0 << Met << VerdictKind::Met;
        QTest::newRow("no limit") << true << 24.0 << 24.0 << 0.0 << "Предел для помещения не задан"
                                  << VerdictKind::Info;
        QTest::newRow("not rated")
            << false << 0.0 << 0.0 << 19.0 << "Блескость не оценена" << VerdictKind::Info;
    }
    void glare() {
        QFETCH(bool, rated);
        QFETCH(double, along);
        QFETCH(double, across);
        QFETCH(double, limit);
        QFETCH(QString, text);
        QFETCH(VerdictKind, kind);
        std::optional<RoomUgrRating> glare;
        if (rated) {
            glare = RoomUgrRating{along, across, std::max(along, across)};
        }
        const std::optional<double> maximum =
            limit > 0 ? std::optional<double>(limit) : std::nullopt;
        const Verdict verdict =
            GlareVerdict(design::JudgeGlare(glare, maximum), glare, maximum, Comma);
        QCOMPARE(Q(verdict.text), text);
        QCOMPARE(verdict.kind, kind);
    }

    void uniformity_data() {
        QTest::addColumn<double>("u0");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<VerdictKind>("kind");
        QTest::newRow("too low") << 0.32 << 0.4 << "U₀ 0,32 ниже допустимого 0,4"
                                 << VerdictKind::NotMet;
        QTest::newRow("0.596 reads 0.60") << 0.596 << 0.6 << Met << VerdictKind::Met;
        QTest::newRow("0.594 reads 0.59")
            << 0.594 << 0.6 << "U₀ 0,59 ниже допустимого 0,6" << VerdictKind::NotMet;
        QTest::newRow("no limit") << 0.2 << 0.0 << "Предел для помещения не задан"
                                  << VerdictKind::Info;
    }
    void uniformity() {
        QFETCH(double, u0);
        QFETCH(double, limit);
        QFETCH(QString, text);
        QFETCH(VerdictKind, kind);
        const std::optional<double> minimum =
            limit > 0 ? std::optional<double>(limit) : std::nullopt;
        const Verdict verdict =
            UniformityVerdict(design::JudgeUniformity(u0, minimum), u0, minimum, Comma);
        QCOMPARE(Q(verdict.text), text);
        QCOMPARE(verdict.kind, kind);
    }

    void illuminance_data() {
        QTest::addColumn<double>("placed");
        QTest::addColumn<double>("required");
        QTest::addColumn<bool>("european");
        QTest::addColumn<QString>("text");
        QTest::newRow("minimum short")
            << 497.6 << 500.0 << false << "Минимальная освещенность 498 лк ниже нормы 500 лк";
        QTest::newRow("average short")
            << 280.0 << 300.0 << true << "Средняя освещенность 280 лк ниже нормы 300 лк";
        QTest::newRow("499.5 reads 500") << 499.5 << 500.0 << false << Met;
        QTest::newRow("small values in tenths")
            << 7.44 << 10.0 << true << "Средняя освещенность 7,4 лк ниже нормы 10 лк";
    }
    void illuminance() {
        QFETCH(double, placed);
        QFETCH(double, required);
        QFETCH(bool, european);
        QFETCH(QString, text);
        const Verdict verdict =
            IlluminanceVerdict(design::JudgeIlluminance(placed, required), placed, required,
                               european ? EuropeanNorms : RussianNorms, Comma);
        QCOMPARE(Q(verdict.text), text);
        QCOMPARE(verdict.kind, text == Met ? VerdictKind::Met : VerdictKind::NotMet);
    }

    void avgToMin() {
        QCOMPARE(AvgToMinVerdict(design::JudgeAvgToMin(1.1049, 1.1), 1.1049, 1.1, Comma).kind,
                 VerdictKind::Met);
        const Verdict over = AvgToMinVerdict(design::JudgeAvgToMin(1.29, 1.1), 1.29, 1.1, Comma);
        QCOMPARE(Q(over.text),
                 QString::fromUtf8("z 1,29 больше принятого 1,1: минимум ниже расчетного"));
        QCOMPARE(over.kind, VerdictKind::NotMet);
    }

    // Spacings of 3.25 m along and 2.4 m across rows against SC x h.
    void spacing_data() {
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("text");
        QTest::addColumn<VerdictKind>("kind");
        using design::SpacingVerdict;
        QTest::newRow("within") << int(SpacingVerdict::WithinLimits) << Met << VerdictKind::Met;
        QTest::newRow("along") << int(SpacingVerdict::AlongRowsTooWide)
                               << "Шаг вдоль рядов 3,25 м больше допустимого 2,76 м"
                               << VerdictKind::NotMet;
        QTest::newRow("across") << int(SpacingVerdict::AcrossRowsTooWide)
                                << "Расстояние между рядами 2,4 м больше допустимого 2,2 м"
                                << VerdictKind::NotMet;
        QTest::newRow("both") << int(SpacingVerdict::BothTooWide)
                              << "Шаг вдоль рядов 3,25 м больше допустимого 2,76 м; расстояние "
                                 "между рядами 2,4 м больше допустимого 2,2 м"
                              << VerdictKind::NotMet;
        QTest::newRow("no criterion")
            << int(SpacingVerdict::NoCriterion) << "Не проверен: нет критерия SC светильника"
            << VerdictKind::Info;
    }
    void spacing() {
        QFETCH(int, verdict);
        QFETCH(QString, text);
        QFETCH(VerdictKind, kind);
        design::RoomDesign room;
        room.spacings = {3.25, 2.4};
        room.spacingLimits = design::Spacings{2.76, 2.2};
        room.spacingVerdict = design::SpacingVerdict(verdict);
        const Verdict result = SpacingVerdictText(room, Comma);
        QCOMPARE(Q(result.text), text);
        QCOMPARE(result.kind, kind);
    }

    void avgToMinWithoutVerdictUnderEuropeanNorms() {
        const Verdict none = AvgToMinVerdict(design::NormVerdict::NotRated, 1.3, 1.1, Comma);
        QCOMPARE(none.kind, VerdictKind::Info);
        QVERIFY(Q(none.text).startsWith(QString::fromUtf8("Не оценивается")));
    }

    // The average (whole lux) and U0 (two decimals) against the limit, as printed.
    void surface_data() {
        QTest::addColumn<double>("average");
        QTest::addColumn<double>("uniformity");
        QTest::addColumn<double>("limit"); // lx; 0: no limit; U0 at least 0.10 with it
        QTest::addColumn<QString>("text");
        QTest::addColumn<VerdictKind>("kind");
        QTest::newRow("met") << 80.0 << 0.35 << 75.0 << Met << VerdictKind::Met;
        QTest::newRow("74.5 reads 75") << 74.5 << 0.35 << 75.0 << Met << VerdictKind::Met;
        QTest::newRow("average short")
            << 74.4 << 0.35 << 75.0 << "Eср 74 лк ниже 75 лк" << VerdictKind::NotMet;
        QTest::newRow("0.095 reads 0.10") << 60.0 << 0.095 << 50.0 << Met << VerdictKind::Met;
        QTest::newRow("uniformity short")
            << 60.0 << 0.094 << 50.0 << "U₀ 0,09 ниже 0,10" << VerdictKind::NotMet;
        QTest::newRow("both short")
            << 20.0 << 0.05 << 30.0 << "Eср 20 лк ниже 30 лк; U₀ 0,05 ниже 0,10"
            << VerdictKind::NotMet;
        QTest::newRow("small in tenths")
            << 7.44 << 0.5 << 30.0 << "Eср 7,4 лк ниже 30 лк" << VerdictKind::NotMet;
        QTest::newRow("no limit") << 20.0 << 0.05 << 0.0 << "Предел для помещения не задан"
                                  << VerdictKind::Info;
    }
    void surface() {
        QFETCH(double, average);
        QFETCH(double, uniformity);
        QFETCH(double, limit);
        QFETCH(QString, text);
        QFETCH(VerdictKind, kind);
        const design::SurfaceFigures figures{average, average * uniformity, average * 2,
                                             uniformity};
        const std::optional<design::IlluminanceLimit> surfaceLimit =
            limit > 0 ? std::optional(design::IlluminanceLimit{limit, 0.10}) : std::nullopt;
        const Verdict verdict = SurfaceVerdict(design::JudgeSurface(figures, surfaceLimit), figures,
                                               surfaceLimit, Comma);
        QCOMPARE(Q(verdict.text), text);
        QCOMPARE(verdict.kind, kind);
    }

    // An indication: outside the range is information, not a failed norm.
    void modelling_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("text");
        QTest::addColumn<VerdictKind>("kind");
        QTest::newRow("within") << 0.45 << "В рекомендуемых пределах 0,30–0,60" << VerdictKind::Met;
        QTest::newRow("0.295 reads 0.30")
            << 0.295 << "В рекомендуемых пределах 0,30–0,60" << VerdictKind::Met;
        QTest::newRow("below") << 0.2
                               << "Ниже рекомендуемых пределов 0,30–0,60 (рекомендация, не норма)"
                               << VerdictKind::Info;
        QTest::newRow("above") << 0.71
                               << "Выше рекомендуемых пределов 0,30–0,60 (рекомендация, не норма)"
                               << VerdictKind::Info;
    }
    void modelling() {
        QFETCH(double, ratio);
        QFETCH(QString, text);
        QFETCH(VerdictKind, kind);
        const design::RatioRange range{0.30, 0.60};
        const Verdict verdict =
            ModellingVerdict(design::JudgeModelling(ratio, range), ratio, range, Comma);
        QCOMPARE(Q(verdict.text), text);
        QCOMPARE(verdict.kind, kind);
    }

    void wallNames() {
        QCOMPARE(Q(WallName(0, 6, 4, Comma)), QString::fromUtf8("стена y = 0 м"));
        QCOMPARE(Q(WallName(1, 6.5, 4, Comma)), QString::fromUtf8("стена x = 6,5 м"));
        QCOMPARE(Q(WallName(2, 6, 4, Comma)), QString::fromUtf8("стена y = 4 м"));
        QCOMPARE(Q(WallName(3, 6, 4, Comma)), QString::fromUtf8("стена x = 0 м"));
    }

    // European norms: the standard of every limit; Russian norms: their code named, the
    // European standard not put in its place.
    void limitsSource() {
        QVERIFY(Q(LimitsSourceText(EuropeanNorms)).contains(QStringLiteral("EN 12464-1:2021")));
        const QString russian = Q(LimitsSourceText(RussianNorms));
        QVERIFY(!russian.contains(QStringLiteral("EN 12464")));
        QVERIFY(russian.contains(QString::fromUtf8("СП 52.13330.2016")));
        QVERIFY(russian.contains(QString::fromUtf8("российским нормам")));
    }
};

ZORVEL_QTEST_MAIN(DesignTextsTest)
#include "design_texts_test.moc"
