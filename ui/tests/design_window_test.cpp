// The design window over the main window: F2 and the picture's double-click open it, Esc
// closes it, and it shows the design of the last Calculate. The room of the main case is
// worked by hand:
//
// "Встраиваемый растровый, 4x18", lamp "Т8 18 Вт/840" (1350 lm), 4 lamps; room 12 x 12 m,
// 3.8 m high, working plane at 0.8 m: i = 144 / (3 x 24) = 2; ceiling 0.7, walls 0.5, floor
// 0.3 take the table's first column, whose row i = 2 holds 904, so UF = (904 - 250) / 1000 =
// 0.654. European norms, 500 lx, Kz 1.25: N = 1.25 x 500 x 144 / (4 x 1350 x 0.654) = 25.48,
// rounded down to 25, laid out 5 x 5 in the square room, 2.4 m apart and 1.2 m from the walls.
// The photometric file gives 80 W for the set of 4 lamps, 20 W a lamp: 25 x 4 x 20 = 2000 W,
// 2000 / 144 = 13.9 W/m2.

#include "testsupport/qt_test_main.h"
#include "ui/tests/started_main_window.h"
#include "widgets/tests/message_catcher.h"

#include "design/photometry_cache.h"
#include "report/calculation_report.h"
#include "report/print_device.h"
#include "ui/design_texts.h"
#include "ui/design_window.h"
#include "ui/main_window.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace zorvel;

namespace {

// A text of the window written with periods, in the regional form the window shows: the
// decimal separator of the system's regional settings.
QString Regional(const char* periodText) {
    return QString::fromUtf8(periodText)
        .replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

// A EULUMDAT file of a rotationally symmetric luminaire with I = 300 cd/klm x cos(gamma)
// downwards and a 560 x 560 mm opening, with one lamp set for each lamp of the type's list.
QByteArray LambertianLdt() {
    QStringList lines = {QStringLiteral("Zorvel test"),
                         "1",
                         "1",
                         "24",
                         "15",
                         "19",
                         "10",
                         "R-1",
                         "Lambert",
                         "L-1",
                         "RASTR418.LDT",
                         "2026-01-01",
                         "600",
                         "600",
                         "80",
                         "560",
                         "560",
                         "0",
                         "0",
                         "0",
                         "0",
                         "100",
                         "94.2",
                         "1.00",
                         "0",
                         "3"};
    // Each set: lamps, type, flux (lm), colour, colour rendering, power with its gear (W).
    lines << "4"
          << "T8 18W/840"
          << "5400"
          << "4000"
          << "80"
          << "80";
    lines << "4"
          << "T8 18W/765"
          << "4200"
          << "6500"
          << "80"
          << "80";
    lines << "4"
          << "LB 20W"
          << "4800"
          << "4000"
          << "57"
          << "92";
    for (int k = 0; k < 10; ++k) {
        lines << "0.5";
    }
    for (int c = 0; c < 360; c += 15) {
        lines << QString::number(c);
    }
    for (int g = 0; g <= 180; g += 10) {
        lines << QString::number(g);
    }
    for (int g = 0; g <= 180; g += 10) {
        const double value = g <= 90 ? 300 * std::cos(g * M_PI / 180) : 0;
        lines << QString::number(std::max(0.0, value), 'f', 2);
    }
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

// The bundled database in a temporary working directory, with a photometric file for the
// first type only.
class BundledDatabase {
public:
    BundledDatabase() {
        const QDir source(QStringLiteral(ZORVEL_SOURCE_DIR "/data"));
        QDir target(folder_.path());
        target.mkdir(QStringLiteral("Dbase"));
        QFile::copy(source.filePath(QStringLiteral("zorvel.ini")),
                    target.filePath(QStringLiteral("zorvel.ini")));
        const QDir dbase(source.filePath(QStringLiteral("Dbase")));
        for (const QString& name : dbase.entryList(QDir::Files)) {
            if (!name.endsWith(QStringLiteral(".LDT"), Qt::CaseInsensitive) &&
                !name.endsWith(QStringLiteral(".IES"), Qt::CaseInsensitive)) {
                QFile::copy(dbase.filePath(name), target.filePath(QStringLiteral("Dbase/") + name));
            }
        }
        QFile ldt(target.filePath(QStringLiteral("Dbase/RASTR418.LDT")));
        ldt.open(QIODevice::WriteOnly);
        ldt.write(LambertianLdt());
        ldt.close();
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
    }
    ~BundledDatabase() { QDir::setCurrent(previous_); }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QString previous_;
};

// Waits until a window that computes a design shows it (at most a minute: the sanitizers make
// the design many times slower); at once for a window that has it already or computes none.
void WaitForTheDesign(DesignWindow& window) {
    if (window.View() == nullptr &&
        window.findChild<QLabel*>(QStringLiteral("DesignComputing")) != nullptr) {
        QSignalSpy ready(&window, &DesignWindow::designReady);
        ready.wait(60000);
    }
}

// Runs `open`, which shows the design window modal, and `inspect` on the window once it is
// up and, unless `atOnce`, shows its design; then presses Esc. True when the window came, and
// was gone after Esc.
bool WithDesignWindow(const std::function<void()>& open,
                      const std::function<void(DesignWindow&)>& inspect, bool atOnce = false) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<DesignWindow*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible()) {
            return;
        }
        poll.stop();
        seen = true;
        if (!atOnce) {
            WaitForTheDesign(*window);
        }
        inspect(*window);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    poll.start();
    open();
    poll.stop();
    return seen;
}

QString LabelText(const QWidget& window, const QString& name) {
    const auto* label = window.findChild<QLabel*>(name);
    return label != nullptr ? label->text() : QStringLiteral("<none: %1>").arg(name);
}

// Every value and note of the window, for searching.
QString AllTexts(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        texts << label->text();
    }
    return texts.join(QLatin1Char('\n'));
}

} // namespace

class DesignWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<BundledDatabase> database_;
    std::unique_ptr<Zorvel> window_;

    const MainWindowControls& c() const { return window_->controls(); }

    // A room under European norms, typed in and calculated with 4 lamps per luminaire.
    void CalculateRoom(double length, double width, double height, double lux,
                       int luminairePosition) {
        QTest::mouseClick(c().Normselect[1], Qt::LeftButton);
        window_->design().ComputeRoomIndex(length, width, height, 0.8, nullptr);
        window_->design().SetIlluminance(lux);
        window_->design().SetLampsPerLuminaire(4);
        c().Luminame->setCurrentIndex(luminairePosition);
        window_->Calculate();
    }

    // The room of the hand-worked case.
    void CalculateHandCase(int luminairePosition) {
        CalculateRoom(12, 12, 3.8, 500, luminairePosition);
    }

    // A 30 x 20 x 6 m hall at 2000 lx: hundreds of luminaires, whose design and proposal keep
    // the window's computation busy for a good while.
    void CalculateHall() {
        CalculateRoom(30, 20, 6, 2000, 0);
        QVERIFY(c().Nolums->text().toInt() > 300);
    }

private slots:
    void init() {
        database_ = std::make_unique<BundledDatabase>();
        window_ = test::StartMainWindow();
        QVERIFY(window_ != nullptr);
    }
    void cleanup() {
        window_.reset();
        database_.reset();
    }

    void beforeCalculateAsksForIt() {
        const bool seen = WithDesignWindow(
            [&] { QTest::keyClick(window_.get(), Qt::Key_F2); },
            [&](DesignWindow& design) {
                QCOMPARE(design.windowTitle(), QString::fromUtf8("Проект освещения"));
                QVERIFY(design.View() == nullptr);
                QVERIFY(LabelText(design, QStringLiteral("DesignHint"))
                            .contains(QString::fromUtf8("«Расчет»")));
                QVERIFY(design.findChild<QPushButton*>(QStringLiteral("DesignPrint")) == nullptr);
                QVERIFY(design.findChild<QLabel*>(QStringLiteral("DesignComputing")) == nullptr);
                QVERIFY(design.findChild<QLabel*>(QStringLiteral("DesignHeading")) == nullptr);
            },
            true);
        QVERIFY(seen);
    }

    // The window opens before its design is computed: the heading, a line where the plan and
    // figures will be, the buttons to print and save there but disabled. Nothing arrives
    // before the window's thread handles its events; then the design fills the window, which
    // grows and stays centred on the main window.
    void opensAtOnceAndShowsTheDesignWhenReady() {
        CalculateHandCase(0);
        design::TypePhotometryCache photometry;
        DesignWindow design(window_.get(), window_->lastCalculation(), photometry,
                            database_->path().toStdString());
        QSignalSpy ready(&design, &DesignWindow::designReady);
        design.show();
        const QSize computingSize = design.size();
        QVERIFY(design.View() == nullptr);
        QVERIFY(LabelText(design, QStringLiteral("DesignHeading"))
                    .contains(QString::fromUtf8("Помещение 12 × 12 м")));
        QCOMPARE(LabelText(design, QStringLiteral("DesignComputing")),
                 QString::fromUtf8("Расчет освещения..."));
        QVERIFY(design.findChild<QLabel*>(QStringLiteral("FigureValue0")) == nullptr);
        QVERIFY(design.findChild<QWidget*>(QStringLiteral("DesignPolar")) == nullptr);
        const auto* print = design.findChild<QPushButton*>(QStringLiteral("DesignPrint"));
        const auto* save = design.findChild<QPushButton*>(QStringLiteral("DesignSavePdf"));
        QVERIFY(print != nullptr && save != nullptr);
        QCOMPARE(print->text(), QString::fromUtf8("&Печать"));
        QCOMPARE(save->text(), QString::fromUtf8("Сохранить в &PDF..."));
        QVERIFY(!print->isEnabled());
        QVERIFY(!save->isEnabled());

        QVERIFY(ready.wait(60000));
        QCOMPARE(ready.count(), 1);
        QVERIFY(design.View() != nullptr);
        QCOMPARE(design.View()->room.arrangement, (design::Arrangement{5, 5}));
        QVERIFY(design.findChild<QLabel*>(QStringLiteral("DesignComputing")) == nullptr);
        const auto* first = design.findChild<QLabel*>(QStringLiteral("FigureValue0"));
        QVERIFY(first != nullptr);
        QVERIFY(first->isVisible());
        QCOMPARE(first->text(), QString::fromUtf8("5 рядов по 5 светильников (25 шт.)"));
        const auto* polar = design.findChild<QWidget*>(QStringLiteral("DesignPolar"));
        QVERIFY(polar != nullptr && polar->isVisible());
        QVERIFY(print->isEnabled());
        QVERIFY(save->isEnabled());
        // The plan and figures above the buttons.
        QVERIFY(first->mapTo(&design, QPoint(0, 0)).y() < print->mapTo(&design, QPoint(0, 0)).y());
        QVERIFY(design.width() > computingSize.width());
        QVERIFY(design.height() > computingSize.height());
        const QPoint offCentre =
            design.frameGeometry().center() - window_->frameGeometry().center();
        // Within the pixel or two that halving odd sizes leaves.
        QVERIFY2(std::abs(offCentre.x()) <= 2 && std::abs(offCentre.y()) <= 2,
                 qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    }

    // A large hall keeps the computation busy for a good while (its light model, then its
    // design and the proposal search, each design of hundreds of luminaires): destroying the
    // window meanwhile stops it and waits for its thread, with nothing left behind.
    void destroyedWhileComputing() {
        CalculateHall();
        design::TypePhotometryCache photometry;
        for (int round = 0; round < 3; ++round) {
            auto design =
                std::make_unique<DesignWindow>(window_.get(), window_->lastCalculation(),
                                               photometry, database_->path().toStdString());
            design->show();
            QVERIFY(design->View() == nullptr);
            QCoreApplication::processEvents(); // painted, and most likely still computing
            design.reset();
        }
        QVERIFY(window_->findChildren<DesignWindow*>().isEmpty());
    }

    // Esc while the hall is being computed closes the window at once through the main window's
    // own opening, and the next opening computes and shows the design as ever.
    void closedWhileComputing() {
        CalculateHall();
        QVERIFY(WithDesignWindow([&] { QTest::keyClick(window_.get(), Qt::Key_F2); },
                                 [&](DesignWindow&) {}, true));
        QVERIFY(window_->findChildren<DesignWindow*>().isEmpty());

        CalculateHandCase(0);
        QVERIFY(WithDesignWindow(
            [&] { window_->OpenDesignWindow(); },
            [&](DesignWindow& design) {
                QVERIFY(design.View() != nullptr);
                QCOMPARE(design.View()->room.arrangement, (design::Arrangement{5, 5}));
            }));
    }

    void handCaseFigures() {
        CalculateHandCase(0);
        QCOMPARE(c().Nolums->text(), QStringLiteral("25"));
        const bool seen = WithDesignWindow(
            [&] { QTest::keyClick(window_.get(), Qt::Key_F2); },
            [&](DesignWindow& design) {
                QVERIFY(design.isModal());
                QVERIFY(design.View() != nullptr);
                const design::RoomDesign& room = design.View()->room;
                QCOMPARE(room.utilization, 0.654);
                QCOMPARE(room.arrangement, (design::Arrangement{5, 5}));
                QCOMPARE(LabelText(design, QStringLiteral("FigureValue0")),
                         QString::fromUtf8("5 рядов по 5 светильников (25 шт.)"));
                // With photometry the point calculation judges the illuminance; the lumen
                // method's figure follows it, then the spacings.
                QVERIFY(LabelText(design, QStringLiteral("FigureValue1"))
                            .endsWith(QString::fromUtf8(" лк по расчету в точках")));
                const QString lumen = LabelText(design, QStringLiteral("FigureValue2"));
                QVERIFY(lumen.startsWith(QString::fromUtf8("средняя 49")));
                QVERIFY(lumen.endsWith(QString::fromUtf8(" по методу коэффициента использования")));
                QVERIFY(LabelText(design, QStringLiteral("FigureValue3"))
                            .startsWith(Regional("2.4 м / 2.4 м; допустимо")));
                // SC of I = I0 cos(gamma): cos^4 = 1/2 where I = I0 / (2 cos^3), so SC =
                // 2 tan(arccos(2^-1/4)) = 1.287, 3.86 m at h = 3 m (the file's 10-degree steps
                // leave a little off).
                QVERIFY(room.spacingLimits.has_value());
                const double limit = 2 * std::tan(std::acos(std::pow(2.0, -0.25))) * 3;
                QVERIFY(std::fabs(room.spacingLimits->alongRows - limit) < 0.05);
                QVERIFY(std::fabs(room.spacingLimits->acrossRows - limit) < 0.05);
                QCOMPARE(room.spacingVerdict, design::SpacingVerdict::WithinLimits);
                // The glare is rated from the file's UGR table: 12 x 12 m lit from 3.8 m.
                QVERIFY(room.glare.has_value());
                const QString texts = AllTexts(design);
                QVERIFY2(texts.contains(Regional("2000 Вт; 13.9 Вт/м²")), qPrintable(texts));
                QVERIFY(texts.contains(QString::fromUtf8("Равномерность U₀:")));
                QVERIFY(texts.contains(QString::fromUtf8("EN 12464-1:2021")));
                QVERIFY(!texts.contains(QString::fromUtf8(NoPhotometryText)));
                QVERIFY(design.findChild<QWidget*>(QStringLiteral("DesignPolar")) != nullptr);
                // The plan: 25 luminaires, the first 1.2 m from both walls.
                QCOMPARE(room.luminairePositions.size(), std::size_t(25));
                QCOMPARE(room.luminairePositions.front().x, 1.2);
                QCOMPARE(room.luminairePositions.front().y, 1.2);
            });
        QVERIFY(seen);
        QVERIFY(window_->findChildren<DesignWindow*>().isEmpty()); // destroyed when closed
    }

    // The spacing limits end in "(SC × h)", which no width of the panel breaks over two lines.
    void spacingLimitsKeepTheirOriginTogether() {
        CalculateHandCase(0);
        const bool seen = WithDesignWindow(
            [&] { QTest::keyClick(window_.get(), Qt::Key_F2); },
            [&](DesignWindow& design) {
                // The spacing row, wherever the rows above it put it.
                const QLabel* value = nullptr;
                for (const QLabel* label : design.findChildren<QLabel*>()) {
                    if (label->objectName().startsWith(QStringLiteral("FigureValue")) &&
                        label->text().contains(QStringLiteral("(SC"))) {
                        value = label;
                    }
                }
                QVERIFY(value != nullptr);
                const QString text = value->text();
                const int opening = text.indexOf(QStringLiteral("(SC"));
                const int closing = text.indexOf(QStringLiteral("h)"));
                QVERIFY2(opening > 0 && closing > opening, qPrintable(text));
                for (int width = 40; width <= 600; width += 5) {
                    QTextLayout layout(text, value->font());
                    QTextOption option;
                    option.setWrapMode(QTextOption::WordWrap);
                    layout.setTextOption(option);
                    layout.beginLayout();
                    for (QTextLine line = layout.createLine(); line.isValid();
                         line = layout.createLine()) {
                        line.setLineWidth(width);
                    }
                    layout.endLayout();
                    QVERIFY2(layout.lineForTextPosition(opening).lineNumber() ==
                                 layout.lineForTextPosition(closing).lineNumber(),
                             qPrintable(QStringLiteral("%1 at %2").arg(text).arg(width)));
                }
            });
        QVERIFY(seen);
    }

    // Lamp 2 of the list takes lamp set 2 of the file; lamp 3 its set 3 (92 W / 4 = 23 W).
    void lampWattsFromTheMatchingLampSet() {
        CalculateHandCase(0);
        c().Lampname->setCurrentIndex(2);
        window_->Calculate();
        const double count = c().Nolums->text().toDouble();
        const bool seen =
            WithDesignWindow([&] { QTest::keyClick(window_.get(), Qt::Key_F2); },
                             [&](DesignWindow& design) {
                                 QVERIFY(design.View()->room.power.has_value());
                                 QCOMPARE(design.View()->room.power->watts,
                                          design.View()->room.arrangement.Count() * 4 * 23.0);
                                 QVERIFY(design.View()->room.arrangement.Count() >= count);
                             });
        QVERIFY(seen);
    }

    void typeWithoutPhotometry() {
        CalculateHandCase(1); // "Накладной с опаловым рассеивателем": no photometric file
        const bool seen = WithDesignWindow(
            [&] { QTest::keyClick(window_.get(), Qt::Key_F2); },
            [&](DesignWindow& design) {
                const QString texts = AllTexts(design);
                QVERIFY(LabelText(design, QStringLiteral("FigureValue0"))
                            .contains(QString::fromUtf8(" по ")));
                QVERIFY(texts.contains(QString::fromUtf8(NoPhotometryText)));
                QVERIFY(!texts.contains(QString::fromUtf8("Равномерность U₀:")));
                QVERIFY(texts.contains(QString::fromUtf8("Не проверен: нет критерия SC")));
                QVERIFY(design.findChild<QWidget*>(QStringLiteral("DesignPolar")) == nullptr);
            });
        QVERIFY(seen);
    }

    void doubleClickOnThePictureOpensIt() {
        CalculateHandCase(0);
        const bool seen =
            WithDesignWindow([&] { QTest::mouseDClick(c().Luminaire, Qt::LeftButton); },
                             [&](DesignWindow& design) { QVERIFY(design.View() != nullptr); });
        QVERIFY(seen);
    }

    // The sheet as a PDF file, through the save button and the report's print surface.
    void savesTheSheetAsPdf() {
        CalculateHandCase(0);
        const QString file = QDir(database_->path()).filePath(QStringLiteral("sheet.pdf"));
        const bool seen = WithDesignWindow(
            [&] { QTest::keyClick(window_.get(), Qt::Key_F2); },
            [&](DesignWindow& design) {
                design.SetReportEnvironment([file] {
                    ReportEnvironment environment;
                    environment.choosePdfFile = [file](QWidget*) { return file; };
                    return environment;
                });
                auto* save = design.findChild<QPushButton*>(QStringLiteral("DesignSavePdf"));
                QVERIFY(save != nullptr);
                save->click();
            });
        QVERIFY(seen);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // The figures and the plan, then the polar diagram on a second sheet of the same file.
        QCOMPARE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 2);
    }

    // Without a printer "Печать" offers the PDF file, as the report does, and saves it.
    void noPrinterOffersThePdf() {
        CalculateHandCase(0);
        const QString file = QDir(database_->path()).filePath(QStringLiteral("проект.pdf"));
        QString title;
        QString text;
        QStringList buttons;
        test::WhenShown<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            for (QAbstractButton* button : box->buttons()) {
                if (box->buttonRole(button) == QMessageBox::AcceptRole) {
                    button->click();
                }
            }
        });
        const bool seen =
            WithDesignWindow([&] { QTest::keyClick(window_.get(), Qt::Key_F2); },
                             [&](DesignWindow& design) {
                                 design.SetReportEnvironment([file] {
                                     ReportEnvironment environment;
                                     environment.openDefaultPrinter = [] { return nullptr; };
                                     environment.choosePdfFile = [file](QWidget*) { return file; };
                                     return environment;
                                 });
                                 auto* print =
                                     design.findChild<QPushButton*>(QStringLiteral("DesignPrint"));
                                 QVERIFY(print != nullptr);
                                 print->click();
                             });
        QVERIFY(seen);
        QCOMPARE(title, QString::fromUtf8("Печать"));
        QCOMPARE(text, QString::fromUtf8("Принтер не установлен, поэтому проект нельзя "
                                         "напечатать.\nСохранить проект в файл PDF?"));
        QCOMPARE(buttons,
                 (QStringList{QString::fromUtf8("Сохранить..."), QString::fromUtf8("Отмена")}));
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    // The photometry read at one opening serves the next ones of the same type, until its file
    // is rewritten or removed: then the file as it now is decides.
    void photometryKeptUntilItsFileChanges() {
        CalculateHandCase(0);
        const auto open = [&](const std::function<void(const design::DesignView&)>& inspect) {
            QVERIFY(WithDesignWindow([&] { window_->OpenDesignWindow(); },
                                     [&](DesignWindow& design) { inspect(*design.View()); }));
        };
        std::shared_ptr<const design::TypePhotometry> first;
        open([&](const design::DesignView& view) { first = view.photometry; });
        QVERIFY(first->prepared.has_value());
        open([&](const design::DesignView& view) { QCOMPARE(view.photometry, first); });

        const QString path = QDir(database_->path()).filePath(QStringLiteral("Dbase/RASTR418.LDT"));
        QFile ldt(path);
        QVERIFY(ldt.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ldt.write("not photometry\n");
        ldt.close();
        open([&](const design::DesignView& view) {
            QVERIFY(!view.facts.hasPhotometry);
            QVERIFY(QString::fromStdString(view.facts.photometryProblem)
                        .contains(QStringLiteral("RASTR418.LDT")));
        });

        QVERIFY(QFile::remove(path));
        open([&](const design::DesignView& view) {
            QVERIFY(!view.facts.hasPhotometry);
            QVERIFY(view.facts.photometryProblem.empty());
        });
    }

    void countTooltipNamesTheKey() {
        QVERIFY(c().Nolums->toolTip().endsWith(QString::fromUtf8("F2 — проект освещения")));
        CalculateHandCase(0);
        QVERIFY(c().Nolums->toolTip().endsWith(QString::fromUtf8("F2 — проект освещения")));
    }
};

ZORVEL_QTEST_MAIN(DesignWindowTest)
#include "design_window_test.moc"
