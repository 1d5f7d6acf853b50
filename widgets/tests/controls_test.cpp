// The controls and window helpers: twips, fixed windows, the program icon, message boxes and
// the event rules.

#include "testsupport/qt_test_main.h"
#include "widgets/tests/message_catcher.h"

#include "widgets/control_events.h"
#include "widgets/fixed_window.h"
#include "widgets/message_box.h"
#include "widgets/program_icon.h"
#include "widgets/twips.h"
#include "widgets/typing_limit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace zorvel;

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void twips_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("just below half") << 7 << 0;
        QTest::newRow("half rounds up") << 8 << 1;
        QTest::newRow("120") << 120 << 8;
        QTest::newRow("1692") << 1692 << 113;
        QTest::newRow("7200 client width") << 7200 << 480;
        QTest::newRow("4944 client height") << 4944 << 330;
    }
    void twips() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Twips(twips), pixels);
    }

    void placeAndFixedWindow() {
        QDialog window;
        SetupFixedWindow(&window, QStringLiteral("Caption"), 5412, 3288);
        QCOMPARE(window.windowTitle(), QStringLiteral("Caption"));
        QCOMPARE(window.size(), QSize(361, 219));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.windowType(), Qt::Dialog);
        QVERIFY(!(window.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(window.windowIcon().pixmap(32, 32).deviceIndependentSize(), QSizeF(32, 32));
        QLineEdit box(&window);
        PlaceTwips(&box, 1920, 360, 492, 288);
        QCOMPARE(box.geometry(), QRect(128, 24, 33, 19));
    }

    // 32 x 32 logical pixels, with as many device pixels as the screen has (QT_SCALE_FACTOR=2
    // in the second run of this test program).
    void programIcon() {
        const QPixmap icon = ProgramIconPixmap();
        QCOMPARE(icon.deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(icon.devicePixelRatio(), qApp->devicePixelRatio());
        QCOMPARE(icon.size(), QSize(qRound(32 * qApp->devicePixelRatio()),
                                    qRound(32 * qApp->devicePixelRatio())));
        QVERIFY(!ProgramIcon().isNull());
    }

    void messageBox_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("expected");
        QTest::newRow("stop") << int(MessageIcon::Stop) << int(QMessageBox::Critical);
        QTest::newRow("none") << int(MessageIcon::None) << int(QMessageBox::NoIcon);
    }
    void messageBox() {
        QFETCH(int, icon);
        QFETCH(int, expected);
        test::MessageCatcher catcher;
        ShowMessage(nullptr, QString::fromUtf8("Заголовок"), QString::fromUtf8("Текст"),
                    MessageIcon(icon));
        QCOMPARE(catcher.messages().size(), std::size_t(1));
        QCOMPARE(catcher.messages()[0].title, QString::fromUtf8("Заголовок"));
        QCOMPARE(catcher.messages()[0].text, QString::fromUtf8("Текст"));
        QCOMPARE(int(catcher.messages()[0].icon), expected);
    }

    // The box speaks in the face and size of the windows, not in a second typeface.
    void messageBoxUsesTheWindowsFont() {
        QDialog window;
        SetupFixedWindow(&window, QStringLiteral("Окно"), 5412, 3288);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        test::MessageCatcher catcher;
        ShowMessage(&window, QString::fromUtf8("Ошибка"), QString::fromUtf8("Текст"),
                    MessageIcon::Stop);
        QCOMPARE(catcher.messages().size(), std::size_t(1));
        const QFont windows = window.font();
        for (const QFont& font :
             {catcher.messages()[0].textFont, catcher.messages()[0].buttonFont}) {
            QCOMPARE(font.family(), windows.family());
            QCOMPARE(font.pointSizeF(), 8.25);
            QCOMPARE(QFontInfo(font).family(), QFontInfo(windows).family());
        }
    }

    // A question with the stop icon: the first button is the default, Escape is the second.
    void askWithStop_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("first button") << QStringLiteral("first") << true;
        QTest::newRow("Enter") << QStringLiteral("enter") << true;
        QTest::newRow("second button") << QStringLiteral("second") << false;
        QTest::newRow("Escape") << QStringLiteral("escape") << false;
    }
    void askWithStop() {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList captions;
        QFont textFont;
        test::WhenShown<QMessageBox>([&](QMessageBox* box) {
            icon = box->icon();
            textFont = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font();
            for (QAbstractButton* button : box->buttons()) {
                captions << button->text();
            }
            if (answer == QStringLiteral("enter") || answer == QStringLiteral("escape")) {
                QApplication::setActiveWindow(box);
                QTest::keyClick(box, answer == QStringLiteral("enter") ? Qt::Key_Return
                                                                       : Qt::Key_Escape);
            } else {
                box->buttons().at(answer == QStringLiteral("first") ? 0 : 1)->click();
            }
        });
        const bool result =
            AskWithStop(nullptr, QString::fromUtf8("Печать"), QString::fromUtf8("Сохранить?"),
                        QString::fromUtf8("Сохранить..."), QString::fromUtf8("Отмена"));
        QCOMPARE(result, accepted);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(captions,
                 (QStringList{QString::fromUtf8("Сохранить..."), QString::fromUtf8("Отмена")}));
        QCOMPARE(textFont.pointSizeF(), 8.25);
    }

    void lostFocusReasons_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("raised");
        QTest::newRow("tab") << int(Qt::TabFocusReason) << 1;
        QTest::newRow("backtab") << int(Qt::BacktabFocusReason) << 1;
        QTest::newRow("mouse") << int(Qt::MouseFocusReason) << 1;
        QTest::newRow("other") << int(Qt::OtherFocusReason) << 1;
        QTest::newRow("another window") << int(Qt::ActiveWindowFocusReason) << 0;
        QTest::newRow("popup") << int(Qt::PopupFocusReason) << 0;
    }
    void lostFocusReasons() {
        QFETCH(int, reason);
        QFETCH(int, raised);
        QLineEdit box;
        int count = 0;
        OnLostFocus(&box, [&count] { ++count; });
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QCoreApplication::sendEvent(&box, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::FocusReason(reason));
        QCoreApplication::sendEvent(&box, &in);
        QCOMPARE(count, raised);
    }

    // A message box shown from a lost-focus handler raises no second lost focus.
    void messageFromLostFocusRaisesItOnce() {
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        second->move(0, 40);
        int count = 0;
        OnLostFocus(first, [&] {
            ++count;
            ShowMessage(&window, QStringLiteral("t"), QStringLiteral("m"), MessageIcon::Stop);
        });
        OnLostFocus(second, [&] { ++count; });
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::OtherFocusReason);
        test::MessageCatcher catcher;
        second->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(catcher.messages().size(), std::size_t(1));
        QTest::qWait(50);
        QCOMPARE(count, 1);
        QCOMPARE(window.focusWidget(), second);
    }

    void textBoxClick() {
        QWidget window;
        auto* other = new QLineEdit(&window);
        auto* box = new QLineEdit(&window);
        box->move(0, 40);
        int clicks = 0;
        OnTextBoxClick(box, [&clicks] { ++clicks; });
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, QStringLiteral("12"));
        QCOMPARE(clicks, 0);
        QTest::mouseClick(box, Qt::RightButton);
        QCOMPARE(clicks, 0);
        other->setFocus();
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QCOMPARE(QApplication::focusWidget(), box);
    }

    void listClickAlsoFromProgram() {
        QComboBox list;
        list.addItems({QStringLiteral("1"), QStringLiteral("2")});
        int clicks = 0;
        OnListClick(&list, [&clicks] { ++clicks; });
        list.setCurrentIndex(1);
        list.setCurrentIndex(1); // no change, no click
        list.setCurrentIndex(0);
        QCOMPARE(clicks, 2);
    }

    void optionClickOnlyByUser() {
        QWidget group;
        auto* a = new QRadioButton(QStringLiteral("a"), &group);
        auto* b = new QRadioButton(QStringLiteral("b"), &group);
        b->move(0, 30); // below a: the Down arrow leads from a to b
        a->setChecked(true);
        int clicks = 0;
        OnOptionClick(b, [&clicks] { ++clicks; });
        b->setChecked(true);
        a->setChecked(true);
        QCOMPARE(clicks, 0);
        b->click();
        QCOMPARE(clicks, 1);
        QVERIFY(!a->isChecked());
        b->click(); // already selected
        QCOMPARE(clicks, 1);
        group.show();
        QApplication::setActiveWindow(&group);
        QVERIFY(QTest::qWaitForWindowActive(&group));
        QTest::mouseClick(b, Qt::LeftButton); // already selected, by the mouse
        QCOMPARE(clicks, 1);
        a->setChecked(true);
        a->setFocus();
        QTest::keyClick(a, Qt::Key_Down); // the arrow key selects the next one of the group
        QVERIFY(b->isChecked());
        QCOMPARE(clicks, 2);
    }

    void checkClickOnEveryChange() {
        QCheckBox box;
        QList<int> states;
        OnCheckClick(&box, [&states](int state) { states << state; });
        box.setChecked(true);
        box.click();
        box.setChecked(false); // already clear: no change
        QCOMPARE(states, (QList<int>{1, 0}));
    }

    void typingLimitKeepsProgramText() {
        QLineEdit box;
        SetTypingLimit(&box, 4);
        box.setText(QStringLiteral("123456"));
        QCOMPARE(box.text(), QStringLiteral("123456"));
        box.clear();
        QTest::keyClicks(&box, QStringLiteral("98765"));
        QCOMPARE(box.text(), QStringLiteral("9876"));
    }
};

ZORVEL_QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
