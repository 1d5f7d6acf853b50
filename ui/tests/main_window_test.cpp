// The main window: layout, start values, events and the Calculate command.

#include "testsupport/message_texts.h"
#include "testsupport/qt_test_main.h"
#include "ui/tests/database_fixture.h"
#include "ui/tests/started_main_window.h"
#include "widgets/tests/message_catcher.h"

#include "calc/number_text.h"
#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "ui/start_up.h"
#include "ui/window_error_reporter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace zorvel;
using test::DatabaseFixture;
using test::MessageCatcher;

namespace {

const QString NonZero = QString::fromUtf8(test::messages::NonZeroDimensions);
const QString PlaneText = QString::fromUtf8(test::messages::PlaneHeight);

QColor Base(const QLineEdit* box) {
    return box->palette().color(QPalette::Base);
}
QColor TextColour(const QLineEdit* box) {
    return box->palette().color(QPalette::Text);
}

} // namespace

// Each test function runs on a fresh window and database. init builds both before every slot and
// cleanup drops them, so no test sees another's typed values, chosen luminaire or inverse mode.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // cleanup resets window_ before db_, so the window is destroyed while the database fixture it
    // started on is still alive.
    std::unique_ptr<DatabaseFixture> db_;
    std::unique_ptr<Zorvel> window_;
    // c() and design() reach the live window's controls and its design record. Both need window_
    // set, so they work only between init and cleanup.
    const MainWindowControls& c() const { return window_->controls(); }
    LightingDesign& design() { return window_->design(); }

    // Setting the index from code still raises the combo box's index change. That is what loads a
    // luminaire type in these tests, without a click.
    void SelectLuminaire(int position) { c().Luminame->setCurrentIndex(position); }
    // Moves the focus as a user would, so that the control left raises its lost focus.
    static void FocusTo(QWidget* control, Qt::FocusReason reason = Qt::TabFocusReason) {
        // processEvents delivers the focus change, so the lost-focus handler of the control left
        // has run before the test reads the record.
        control->setFocus(reason);
        QCoreApplication::processEvents();
    }
    // This is a real mouse click rather than setChecked or setText, so the window's click handlers
    // run as they do for a user.
    static void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

private slots:
    void init() {
        db_ = std::make_unique<DatabaseFixture>();
        // StartMainWindow gives null when the window could not start, and the check ends the test
        // there.
        window_ = test::StartMainWindow();
        QVERIFY(window_);
    }
    void cleanup() {
        window_.reset();
        db_.reset();
    }

    // The calculations' errors reach the user in a message box with the stop icon.
    void errorReporterShowsStop() {
        test::MessageCatcher catcher;
        // The reporter is called like a function with title and text. A null parent is enough for
        // the catcher to see the box.
        WindowErrorReporter(nullptr)("Ошибка", "Введите ненулевые параметры!");
        QCOMPARE(catcher.messages().size(), std::size_t(1));
        QCOMPARE(catcher.messages()[0].text, QString::fromUtf8("Введите ненулевые параметры!"));
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
    }

    // The rows give each control's place in twips, and windowAndLayout turns them into pixels at
    // 15 twips a pixel. For example, Frame5's height of 1932 becomes qRound(128.8) = 129.
    void windowAndLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        const struct {
            const char* name;
            int x, y, w, h;
        } rows[] = {
            {"Frame5", 120, 120, 2892, 1932},     {"Label1(13)", 120, 1440, 1692, 252},
            {"dimens(0)", 1920, 360, 492, 288},   {"dimens(4)", 1920, 1440, 492, 288},
            {"dimens(3)", 2400, 120, 492, 288},   {"Label2(4)", 2520, 1440, 252, 252},
            {"Frame6", 3120, 120, 3972, 1692},    {"Luminame", 120, 360, 2052, 288},
            {"Luminaire", 2400, 360, 1308, 1068}, {"Nlamps", 120, 1080, 492, 288},
            {"Label1(5)", 600, 1116, 252, 252},   {"Lampname", 840, 1080, 1332, 288},
            {"Frame7", 120, 2160, 3132, 1932},    {"Normselect(1)", 1560, 240, 1332, 252},
            {"Appname", 120, 600, 2892, 288},     {"EN", 2280, 1040, 492, 288},
            {"KZ", 2160, 1440, 852, 288},         {"Frame4", 3360, 1920, 3732, 1812},
            {"Frame2", 1080, 600, 2532, 400},     {"Ceilref(6)", 1800, 120, 612, 252},
            {"Ceilref(8)", 120, 120, 612, 252},   {"Frame8", 3360, 3840, 3732, 732},
            {"Nolums", 2400, 300, 492, 288},      {"Calcbutt", 240, 4200, 852, 372},
            {"Aboutbutt", 1250, 4200, 852, 372},  {"PrintIt", 2250, 4200, 852, 372},
            {"printprev", 480, 4660, 2652, 252},  {"Label1(3)", 3960, 4680, 3132, 252},
        };
        for (const auto& r : rows) {
            QTest::newRow(r.name) << QString::fromLatin1(r.name) << QRect(r.x, r.y, r.w, r.h);
        }
    }
    void windowAndLayout() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        // findChild matches on objectName, so each row's name must match the name the window gives
        // the control, bracketed index included.
        const auto* control = window_->findChild<QWidget*>(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        const auto px = [](int t) { return qRound(t / 15.0); };
        QCOMPARE(control->geometry(),
                 QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())));
        // The checks on the window itself run again in every data row, so a failure there is
        // reported under each row.
        QCOMPARE(window_->objectName(), QStringLiteral("Zorvel"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Zorvel v.2.92c"));
        // The width is 7200 / 15 = 480, and the height is 4944 / 15 = 329.6, rounded to 330.
        QCOMPARE(window_->size(), QSize(480, 330)); // 7200 x 4944 twips
        // Only the close button may stay on the title bar.
        QVERIFY(!(window_->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window_->windowFlags() & Qt::WindowCloseButtonHint);
    }

    // A row names either a QLineEdit or a QLabel. startValues tries the line edit first and falls
    // back to a label of that name.
    void startValues_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const char* const rows[][2] = {
            {"dimens(0)", "6.5"}, {"dimens(1)", "9.5"},
            {"dimens(2)", "3"},   {"dimens(4)", "0.8"},
            {"dimens(3)", "1.2"}, {"EN", "500"},
            {"Nolums", "0"},      {"Label1(0)", "Длина помещения:"},
            {"Label1(5)", "Х"},   {"Label1(11)", "Необходимо установить"},
            {"Label2(3)", "лк"},  {"Label1(16)", "светлые"},
        };
        for (const auto& r : rows) {
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromUtf8(r[1]);
        }
    }
    void startValues() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        if (auto* box = window_->findChild<QLineEdit*>(name)) {
            QCOMPARE(box->text(), text);
        } else {
            auto* label = window_->findChild<QLabel*>(name);
            QVERIFY2(label != nullptr, qPrintable(name));
            QCOMPARE(label->text(), text);
        }
    }

    void startState() {
        // At start the length box has the focus. The first lost focus in later tests therefore
        // happens by moving away from dimens(0).
        QCOMPARE(QApplication::focusWidget(), c().dimens[0]);
        QCOMPARE(c().KZ->currentText(), QStringLiteral("1.4"));
        QCOMPARE(c().Nlamps->currentText(), QStringLiteral("1"));
        // An index of -1 means no type or room kind is chosen yet, which is why Lampname is empty
        // and no utilisation table exists.
        QCOMPARE(c().Luminame->currentIndex(), -1);
        QCOMPARE(c().Luminame->count(), 4);
        QCOMPARE(c().Luminame->itemText(2), QString::fromUtf8("Без картинки"));
        QCOMPARE(c().Lampname->count(), 0);
        QCOMPARE(c().Appname->currentIndex(), -1);
        QCOMPARE(c().Appname->count(), 14);
        QCOMPARE(c().Appname->itemText(8), QString::fromUtf8("Гардеробы"));
        QVERIFY(c().Normselect[0]->isChecked());
        QVERIFY(c().Ceilref[3]->isChecked() && c().Ceilref[6]->isChecked() &&
                c().Ceilref[9]->isChecked());
        QVERIFY(c().printprev->isChecked());
        // dimens(3) is the room index box: hidden, read-only and written only by the window.
        QVERIFY(c().dimens[3]->isHidden() && c().dimens[3]->isReadOnly());
        QCOMPARE(Base(c().dimens[3]), QColor(254, 87, 86));
        QVERIFY(c().Logo->isHidden());
        QCOMPARE(c().Logo->size(), c().Logo->pixmap().size());
        QCOMPARE(Base(c().Nolums), QColor(255, 255, 0));
        QCOMPARE(TextColour(c().Nolums), QApplication::palette().color(QPalette::Text));
        QCOMPARE(c().Nolums->font().pointSizeF(), 9.6);
        QVERIFY(c().Nolums->alignment() & Qt::AlignRight);
        QCOMPARE(c().Ceilref[4]->palette().color(QPalette::Window), QColor(64, 64, 64));
        QCOMPARE(c().Ceilref[4]->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(c().Ceilref[3]->palette().color(QPalette::Window), QColor(224, 224, 224));
        // The record: start values, the safety factor of the "1.4" entry, no room index.
        QCOMPARE(design().RoomLength, 6.0);
        QCOMPARE(design().RoomWidth, 9.0);
        QCOMPARE(design().SafetyFactor, 1.4);
        QCOMPARE(design().LampsPerLuminaire, 1.0);
        QVERIFY(!design().RoomIndex.has_value());
        QVERIFY(!design().InverseMode);
        QVERIFY(!window_->utilTable().has_value());
    }

    // The focus chain keeps the order of the layout; of each option group only the selected
    // button is a Tab stop (the keys themselves are tried in keyboard_test.cpp).
    void tabOrder() {
        // chain lists every visible focusable widget, going round the focus chain from dimens(0).
        // stops keeps only those with Tab focus. The unselected radio buttons Ceilref(1), (2),
        // (4), (5), (8) and Normselect(1) are in the first list only.
        const QStringList chain = {"dimens(0)",     "dimens(1)",     "dimens(2)",  "Ceilref(1)",
                                   "Ceilref(2)",    "Ceilref(3)",    "Ceilref(4)", "Ceilref(5)",
                                   "Ceilref(6)",    "Ceilref(8)",    "Ceilref(9)", "Luminame",
                                   "Lampname",      "Appname",       "EN",         "KZ",
                                   "Calcbutt",      "Aboutbutt",     "Nolums",     "dimens(4)",
                                   "Normselect(0)", "Normselect(1)", "Nlamps",     "PrintIt",
                                   "printprev"};
        const QStringList stops = {"dimens(0)",  "dimens(1)",  "dimens(2)", "Ceilref(3)",
                                   "Ceilref(6)", "Ceilref(9)", "Luminame",  "Lampname",
                                   "Appname",    "EN",         "KZ",        "Calcbutt",
                                   "Aboutbutt",  "Nolums",     "dimens(4)", "Normselect(0)",
                                   "Nlamps",     "PrintIt",    "printprev"};
        QStringList focusable;
        QStringList tabStops;
        QWidget* w = c().dimens[0];
        // The walk follows nextInFocusChain until it comes back to dimens(0). isVisibleTo leaves
        // out hidden controls such as dimens(3).
        do {
            if (w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(window_.get())) {
                focusable << w->objectName();
            }
            // A widget with click focus only passes the first test but not this one. That
            // difference is what separates the two lists.
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window_.get())) {
                tabStops << w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w != c().dimens[0]);
        QCOMPARE(focusable, chain);
        QCOMPARE(tabStops, stops);
    }

    // Each box has a maximum length, and keys past it are dropped. For example, "98.7654" typed
    // into the width box stops after five characters, at "98.76".
    void typingLimits_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("length 5") << "dimens(0)"
                                  << "123456"
                                  << "12345";
        QTest::newRow("width 5") << "dimens(1)"
                                 << "98.7654"
                                 << "98.76";
        QTest::newRow("height 3") << "dimens(2)"
                                  << "3.25"
                                  << "3.2";
        QTest::newRow("plane 3") << "dimens(4)"
                                 << "0.85"
                                 << "0.8";
        QTest::newRow("EN 4") << "EN"
                              << "12345"
                              << "1234";
        QTest::newRow("Nolums 4") << "Nolums"
                                  << "00012"
                                  << "0001";
    }
    void typingLimits() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto* box = window_->findChild<QLineEdit*>(name);
        QVERIFY(box != nullptr);
        MessageCatcher catcher; // moving the focus may correct the room
        FocusTo(box);
        // Selecting all first makes the typed text replace the start value instead of being added
        // to it.
        box->selectAll();
        QTest::keyClicks(box, typed);
        QCOMPARE(box->text(), shown);
    }

    // Leaving the length box reads all four room boxes. For 6.5 × 9.5 m, height 3 and plane 0.8,
    // the expected index agrees with 61.75 / (16 × 2.2) ≈ 1.754, shown as 1.75.
    void firstLostFocusComputesRoomIndex() {
        MessageCatcher catcher;
        FocusTo(c().Luminame, Qt::MouseFocusReason); // the focus leaves the length box
        QVERIFY(design().RoomIndex.has_value());
        QCOMPARE(*design().RoomIndex, 1.75);
        QCOMPARE(design().RoomLength, 6.5);
        QCOMPARE(design().RoomWidth, 9.5);
        QCOMPARE(c().dimens[3]->text(), QStringLiteral("1.75"));
        // The plane is written back as ".8", with the leading zero dropped by the window's number
        // format.
        QCOMPARE(c().dimens[4]->text(), QStringLiteral(".8"));
        QVERIFY(catcher.messages().empty());
    }

    void programWritesRaiseNoLostFocus() {
        // setText raises no focus change. The record therefore keeps its start values: no room
        // index, and 500 lx although EN now shows 100.
        c().dimens[0]->setText(QStringLiteral("7"));
        c().EN->setText(QStringLiteral("100"));
        QCoreApplication::processEvents();
        QVERIFY(!design().RoomIndex.has_value());
        QCOMPARE(design().RequiredIlluminance(), 500.0);
    }

    // Each row types length, width, height and plane, then expects the messages in order, the box
    // texts after correction, and the index. A zero or unreadable box falls back to the record's
    // value. For "width 0" the result is 6.5 × 9, and 58.5 / (15.5 × 2.2) ≈ 1.715 is shown as
    // 1.71. The index is cut rather than rounded: "length and width 0" gives 54 / 33 ≈ 1.636,
    // shown as 1.63.
    void dimensions_data() {
        QTest::addColumn<QStringList>("typed"); // length, width, height, plane
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<double>("roomIndex");
        QTest::newRow("width 0") << QStringList{"6.5", "0", "3", "0.8"} << QStringList{NonZero}
                                 << QStringList{"6.5", "9", "3", ".8"} << 1.71;
        QTest::newRow("length and width 0")
            << QStringList{"0", "", "3", "0.8"} << QStringList{NonZero, NonZero}
            << QStringList{"6", "9", "3", ".8"} << 1.63;
        // Once the height is back to 3, a plane of 2.8 is lowered to 2.5, half a metre below, with
        // its own message. Then 61.75 / (16 × 0.5) = 7.718 is cut to 7.71.
        QTest::newRow("height 0, plane 2.8")
            << QStringList{"6.5", "9.5", "0", "2.8"} << QStringList{NonZero, PlaneText}
            << QStringList{"6.5", "9.5", "3", "2.5"} << 7.71;
        QTest::newRow("plane exactly 0.5 below")
            << QStringList{"5", "5", "3", "2.5"} << QStringList{}
            << QStringList{"5", "5", "3", "2.5"} << 5.0;
        QTest::newRow("garbled length")
            << QStringList{"abc", "9", "3", "0.8"} << QStringList{NonZero}
            << QStringList{"6", "9", "3", ".8"} << 1.63;
        // "6,5" is read as 6 with no message: reading stops at the comma.
        QTest::newRow("comma ends the number")
            << QStringList{"6,5", "9", "3", "0.8"} << QStringList{}
            << QStringList{"6", "9", "3", ".8"} << 1.63;
    }
    void dimensions() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, shown);
        QFETCH(double, roomIndex);
        // Index 3 is skipped because it is the read-only room index box.
        const int boxes[] = {0, 1, 2, 4};
        for (int k = 0; k < 4; ++k) {
            c().dimens[boxes[k]]->setText(typed[k]);
        }
        MessageCatcher catcher;
        FocusTo(c().Luminame, Qt::MouseFocusReason); // the length box loses the focus
        // QTRY_COMPARE lets boxes raised through the event loop arrive. Comparing lists also
        // checks their order, such as the length's message before the width's.
        QTRY_COMPARE(catcher.texts(), messages);
        for (const auto& m : catcher.messages()) {
            QCOMPARE(m.title, QString::fromUtf8("Ошибка"));
            QCOMPARE(m.icon, QMessageBox::Critical);
        }
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(c().dimens[boxes[k]]->text(), shown[k]);
        }
        // value_or(-1) turns a missing index into a failed comparison rather than an exception.
        QCOMPARE(design().RoomIndex.value_or(-1), roomIndex);
        // The expected text goes through the same FormatNumber the window uses, so the cut-off and
        // the missing leading zero match.
        QCOMPARE(c().dimens[3]->text(), QString::fromStdString(FormatNumber(roomIndex)));
    }

    // European norms bring the factor 1.25. Each system keeps its own illuminance: 750 typed under
    // European norms comes back when that system is chosen again, while the Russian side shows
    // 500. The 1.1 picked by hand is not kept; returning to European norms gives 1.25 again.
    void normsAndSafetyFactor() {
        Click(c().Normselect[1]);
        QCOMPARE(c().KZ->currentText(), QStringLiteral("1.25"));
        QCOMPARE(design().SafetyFactor, 1.25);
        QCOMPARE(design().NormSystem, EuropeanNorms);
        c().EN->setText(QStringLiteral("750"));
        // EN is read only when it loses the focus, so the focus passes through it and on to KZ.
        FocusTo(c().EN);
        FocusTo(c().KZ);
        QCOMPARE(design().RequiredIlluminance(), 750.0);
        c().KZ->setCurrentIndex(1); // the user picks "1.1"
        QCOMPARE(design().SafetyFactor, 1.1);
        Click(c().Normselect[0]);
        QCOMPARE(c().KZ->currentText(), QStringLiteral("1.4"));
        QCOMPARE(design().SafetyFactor, 1.4);
        QCOMPARE(c().EN->text(), QStringLiteral("500"));
        Click(c().Normselect[1]);
        QCOMPARE(c().EN->text(), QStringLiteral("750"));
        QCOMPARE(design().SafetyFactor, 1.25);
    }

    // The buttons form exclusive groups, each with one member checked at start (3, 6 and 9).
    // Clicks on 1 and 4 uncheck 3 and 6, and the click on 5 then changes the walls alone, from 0.1
    // to 0.3.
    void reflectances() {
        Click(c().Ceilref[1]);
        Click(c().Ceilref[4]);
        Click(c().Ceilref[8]);
        QCOMPARE(design().Surfaces.ceiling, 0.3);
        QCOMPARE(design().Surfaces.walls, 0.1);
        QCOMPARE(design().Surfaces.floor, 0.1);
        QVERIFY(!c().Ceilref[3]->isChecked() && !c().Ceilref[6]->isChecked());
        Click(c().Ceilref[5]);
        QCOMPARE(design().Surfaces.walls, 0.3);
        QCOMPARE(design().Surfaces.ceiling, 0.3);
    }

    // position is the Appname index, and shown is the norm the window writes into EN for that room
    // kind under the chosen system.
    void roomTypes_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("european");
        QTest::addColumn<QString>("shown");
        QTest::newRow("offices, Russian") << 0 << false << "300";
        QTest::newRow("offices, European") << 0 << true << "500";
        QTest::newRow("computer rooms, Russian") << 1 << false << "400";
        QTest::newRow("cloakrooms, European") << 8 << true << "150";
        QTest::newRow("cloakrooms, Russian") << 8 << false << "75";
        QTest::newRow("showers, Russian") << 12 << false << "50";
        QTest::newRow("stores, European") << 13 << true << "100";
    }
    void roomTypes() {
        QFETCH(int, position);
        QFETCH(bool, european);
        QFETCH(QString, shown);
        if (european) {
            Click(c().Normselect[1]);
        }
        c().Appname->setCurrentIndex(position);
        QCOMPARE(c().EN->text(), shown);
        // A value typed afterwards replaces only the current system's entry.
        c().EN->setText(QStringLiteral("1234"));
        FocusTo(c().EN);
        FocusTo(c().KZ);
        // NormLux holds Russian at index 0 and European at index 1. The entry not typed into must
        // still equal RoomTypeNorms for that position.
        QCOMPARE(design().NormLux[european ? 1 : 0], 1234.0);
        QCOMPARE(design().NormLux[european ? 0 : 1], european
                                                         ? RoomTypeNorms[position].russianLux
                                                         : RoomTypeNorms[position].europeanLux);
    }

    void loadLuminaire() {
        SelectLuminaire(0);
        // Type 0 brings two lamps with the first selected. Its utilisation table and picture load
        // with it.
        QCOMPARE(c().Lampname->count(), 2);
        QCOMPARE(c().Lampname->currentIndex(), 0);
        QCOMPARE(c().Lampname->itemText(0), QString::fromUtf8("ЛЛ 900"));
        QCOMPARE(window_->lampList().at(1).LampFlux, 10.0);
        QVERIFY(window_->utilTable().has_value());
        QCOMPARE(window_->utilTable()->at(0, 0), 0.45);
        QCOMPARE(window_->utilTable()->at(7, 3), 1.25);
        QVERIFY(!c().Luminaire->pixmap().isNull());
        // A lamp other than the first is chosen here, so the next check shows that a new type
        // resets the selection to its first lamp.
        c().Lampname->setCurrentIndex(1);

        // Another type: lamps replaced, first lamp selected, the picture now empty.
        SelectLuminaire(2);
        QCOMPARE(c().Lampname->count(), 3);
        QCOMPARE(c().Lampname->currentIndex(), 0);
        QCOMPARE(c().Lampname->itemText(2), QString::fromUtf8("Б3"));
        QCOMPARE(window_->utilTable()->at(6, 9), 0.4);
        QVERIFY(c().Luminaire->pixmap().isNull());
        // Loading a type computes nothing: the count stays "0" and lamps per luminaire stays 1.
        QCOMPARE(c().Nolums->text(), QStringLiteral("0"));
        QCOMPARE(design().LampsPerLuminaire, 1.0);
    }

    // before is the type loaded first, and broken is the damaged entry the row name describes.
    // With -1 nothing is loaded, and the combo must return to no selection.
    void brokenLuminaire_data() {
        QTest::addColumn<int>("before"); // type loaded first, -1 for none
        QTest::addColumn<int>("broken");
        QTest::newRow("missing table, nothing loaded") << -1 << 1;
        QTest::newRow("missing table after a type") << 2 << 1;
        QTest::newRow("short lamp list after a type") << 0 << 3;
    }
    void brokenLuminaire() {
        QFETCH(int, before);
        QFETCH(int, broken);
        if (before >= 0) {
            SelectLuminaire(before);
        }
        const int lamps = c().Lampname->count();
        int loads = 0;
        // The counter is connected after the first load, so it sees only the broken selection
        // itself. The window's step back to before raises no further change, so it ends at 1.
        connect(c().Luminame, &QComboBox::currentIndexChanged, this, [&loads] { ++loads; });
        MessageCatcher catcher;
        SelectLuminaire(broken);
        QTRY_COMPARE(catcher.messages().size(), std::size_t(1));
        QCOMPARE(catcher.messages()[0].title, QString::fromUtf8("Ошибка"));
        QCOMPARE(catcher.messages()[0].text, QString::fromUtf8(test::messages::ReinstallDatabase));
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
        QCOMPARE(c().Luminame->currentIndex(), before);
        QCOMPARE(loads, 1); // going back raised no click
        QCOMPARE(c().Lampname->count(), lamps);
        // A utilisation table survives only when a good type was loaded before the broken one.
        QCOMPARE(window_->utilTable().has_value(), before >= 0);
    }

    // Calculate and PrintIt both refuse without a luminaire type, each with one message. Nolums
    // keeps "0" and its yellow start colour.
    void calculateWithoutLuminaire() {
        for (QPushButton* command : {c().Calcbutt, c().PrintIt}) {
            // A new catcher for each command counts each click's boxes on their own.
            MessageCatcher catcher;
            Click(command);
            QTRY_COMPARE(catcher.messages().size(), std::size_t(1));
            QCOMPARE(catcher.messages()[0].title,
                     QString::fromUtf8("Недостаточные исходные данные"));
            QCOMPARE(catcher.messages()[0].text,
                     QString::fromUtf8(test::messages::ChooseLuminaireType));
            QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
            QCOMPARE(c().Nolums->text(), QStringLiteral("0"));
            QCOMPARE(Base(c().Nolums), QColor(255, 255, 0));
        }
    }

    // Offices (300 lx), Russian norms, factor 1.4, ratio 1.1, 6.5 x 9.5 m, 900 lm, u = 0.45.
    void nlampsReadOnLostFocusBeforeCalculate_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("count");
        // The counts fit 300 × 61.75 × 1.4 × 1.1 / (n × 900 × 0.45). That gives 70.44 for one lamp
        // (shown 70), 35.22 for two (35) and 17.61 for four (18), so the count is rounded to the
        // nearest whole number.
        QTest::newRow("1 lamp") << 0 << "70";
        QTest::newRow("2 lamps") << 1 << "35";
        QTest::newRow("4 lamps") << 2 << "18";
    }
    void nlampsReadOnLostFocusBeforeCalculate() {
        QFETCH(int, entry);
        QFETCH(QString, count);
        MessageCatcher catcher;
        SelectLuminaire(0);
        c().Appname->setCurrentIndex(0);
        // The focus leaves dimens(0) here, so the room index is computed before Calculate.
        FocusTo(c().Nlamps); // the room boxes are read here
        c().Nlamps->setCurrentIndex(entry);
        QCOMPARE(design().LampsPerLuminaire, 1.0); // not yet: only on lost focus
        Click(c().Calcbutt);
        QCOMPARE(c().Nolums->text(), count);
        QCOMPARE(Base(c().Nolums), QColor(128, 255, 128));
        QCOMPARE(TextColour(c().Nolums), QColor(0, 0, 0));
        QVERIFY(catcher.messages().empty());
    }

    void countColours() {
        SelectLuminaire(0);
        // With the second lamp the count fits 9999 × 61.75 × 1.54 / (10 × 0.45) ≈ 211301.1, shown
        // as 211301.
        c().Lampname->setCurrentIndex(1); // 10 lm: a very large count
        c().EN->setText(QStringLiteral("9999"));
        // Focusing EN moves the focus out of the length box, so the room is read. The click on
        // Calcbutt then takes the focus from EN, so 9999 is read.
        FocusTo(c().EN);
        Click(c().Calcbutt);
        // Shown in full, beyond the four characters that can be typed.
        QCOMPARE(c().Nolums->text(), QStringLiteral("211301"));
        QCOMPARE(Base(c().Nolums), QColor(255, 0, 0));
        QCOMPARE(TextColour(c().Nolums), QColor(255, 255, 255));
        // Inverse mode: yellow, the text colour unchanged.
        Click(c().Nolums);
        QCOMPARE(Base(c().Nolums), QColor(255, 255, 0));
        QCOMPARE(TextColour(c().Nolums), QColor(255, 255, 255));
    }

    // Clicking Nolums turns the count into the input. With 36 luminaires of 2 lamps, 36 × 2 × 900
    // × 0.45 / (61.75 × 1.54) = 29160 / 95.095 ≈ 306.64. Counting again from 310 gives 310 ×
    // 95.095 / 810 ≈ 36.4, shown as 36.
    void inverseModeByClick() {
        MessageCatcher catcher;
        SelectLuminaire(0);
        c().Appname->setCurrentIndex(0);
        c().Nlamps->setCurrentIndex(1);
        // Nlamps is left when Nolums is clicked. That lost focus reads the 2 lamps chosen just
        // before.
        FocusTo(c().Nlamps);
        // The click reads the typed text as a number, so the leading zeros of "0036" are dropped.
        c().Nolums->setText(QStringLiteral("0036"));
        Click(c().Nolums);
        QVERIFY(design().InverseMode);
        QCOMPARE(c().Nolums->text(), QStringLiteral("36"));
        QCOMPARE(Base(c().Nolums), QColor(255, 255, 0));
        Click(c().Calcbutt);
        QCOMPARE(c().EN->text(), QStringLiteral("310")); // 306.64 moved to 307.64, then 310
        QCOMPARE(design().RequiredIlluminance(), 310.0);
        QCOMPARE(Base(c().Nolums), QColor(128, 255, 128));
        // After a calculation in inverse mode the mode ends, and the box turns to the ordinary
        // result colour.
        QVERIFY(!design().InverseMode);
        Click(c().Calcbutt); // the count again, from 310 lx
        QCOMPARE(c().Nolums->text(), QStringLiteral("36"));
        QVERIFY(catcher.messages().empty());
    }

    // Reaching Nolums by Tab does not enter inverse mode. The typed 20 is ignored, and Calculate
    // gives the usual 70 from 300 lx.
    void tabIntoNolumsIsNoClick() {
        MessageCatcher catcher;
        SelectLuminaire(0);
        c().Appname->setCurrentIndex(0);
        FocusTo(c().Nolums, Qt::TabFocusReason);
        QVERIFY(!design().InverseMode);
        c().Nolums->setText(QStringLiteral("20"));
        Click(c().Calcbutt);
        QCOMPARE(c().Nolums->text(), QStringLiteral("70"));
        QCOMPARE(c().EN->text(), QStringLiteral("300"));
    }

    void printRecomputesCountAndKeepsInverseMode() {
        MessageCatcher catcher;
        // The closer shuts the preview window, so the click on PrintIt returns.
        test::ModalCloser closer; // the preview window
        SelectLuminaire(0);
        c().Appname->setCurrentIndex(0);
        // Unlike Calcbutt in inverseModeByClick, PrintIt recomputes the count from the
        // illuminance, here 70, and leaves inverse mode on.
        Click(c().Nolums);
        c().Nolums->setText(QStringLiteral("20"));
        Click(c().PrintIt);
        QCOMPARE(c().Nolums->text(), QStringLiteral("70"));
        QCOMPARE(Base(c().Nolums), QColor(128, 255, 128));
        QVERIFY(design().InverseMode);
        QVERIFY(catcher.messages().empty());
    }
};

ZORVEL_QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
