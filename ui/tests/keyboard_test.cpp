// The main window from the keyboard: Tab into the option groups, the arrow keys inside them, and
// Enter on the command buttons.

#include "testsupport/message_texts.h"
#include "testsupport/qt_test_main.h"
#include "ui/tests/database_fixture.h"
#include "ui/tests/started_main_window.h"
#include "widgets/tests/message_catcher.h"

#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "ui/start_up.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace zorvel;
using test::DatabaseFixture;
using test::MessageCatcher;

namespace {

QString FocusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DatabaseFixture> db_;
    std::unique_ptr<Zorvel> window_;
    const MainWindowControls& c() const { return window_->controls(); }
    LightingDesign& design() { return window_->design(); }
    QWidget* Named(const QString& name) const { return window_->findChild<QWidget*>(name); }

    // The checked buttons of all option groups, "Ceilref(3) Ceilref(6) Ceilref(9) Normselect(0)".
    QString Selected() const {
        QStringList names;
        for (QRadioButton* option : window_->findChildren<QRadioButton*>()) {
            if (option->isChecked()) {
                names << option->objectName();
            }
        }
        names.sort();
        return names.join(QLatin1Char(' '));
    }

private slots:
    void init() {
        db_ = std::make_unique<DatabaseFixture>();
        window_ = test::StartMainWindow();
        QVERIFY(window_);
    }
    void cleanup() {
        window_.reset();
        db_.reset();
    }

    // Tab from the length box round the whole window: each group is entered at its selected
    // button, and left for the next control.
    void tabRoundTheWindow() {
        MessageCatcher catcher;
        const QStringList expected = {
            "dimens(1)", "dimens(2)", "Ceilref(3)", "Ceilref(6)", "Ceilref(9)",
            "Luminame",  "Lampname",  "Appname",    "EN",         "KZ",
            "Calcbutt",  "Aboutbutt", "Nolums",     "dimens(4)",  "Normselect(0)",
            "Nlamps",    "PrintIt",   "printprev",  "dimens(0)",
        };
        QStringList visited;
        for (qsizetype k = 0; k < expected.size(); ++k) {
            Press(Qt::Key_Tab);
            visited << FocusName();
        }
        QCOMPARE(visited, expected);
        QVERIFY(catcher.messages().empty());
    }

    // After another button was chosen with the mouse, Tab and Shift+Tab land on that one.
    void tabLandsOnTheSelectedButton_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("before"); // the control before the group in the Tab order
        QTest::addColumn<QString>("after");  // the control after it
        QTest::newRow("ceiling 0.3") << "Ceilref(1)"
                                     << "dimens(2)"
                                     << "Ceilref(6)";
        QTest::newRow("ceiling 0.5") << "Ceilref(2)"
                                     << "dimens(2)"
                                     << "Ceilref(6)";
        QTest::newRow("walls 0.1") << "Ceilref(4)"
                                   << "Ceilref(3)"
                                   << "Ceilref(9)";
        QTest::newRow("floor 0.1") << "Ceilref(8)"
                                   << "Ceilref(6)"
                                   << "Luminame";
        QTest::newRow("European norms") << "Normselect(1)"
                                        << "dimens(4)"
                                        << "Nlamps";
    }
    void tabLandsOnTheSelectedButton() {
        QFETCH(QString, chosen);
        QFETCH(QString, before);
        QFETCH(QString, after);
        MessageCatcher catcher;
        QTest::mouseClick(Named(chosen), Qt::LeftButton);
        QVERIFY(static_cast<QRadioButton*>(Named(chosen))->isChecked());
        Named(before)->setFocus(Qt::MouseFocusReason);
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), chosen);
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), after);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusName(), chosen);
        QVERIFY(catcher.messages().empty());
    }

    // The arrow keys move to the neighbour and select it, round the ends of the group; the
    // design follows, since the selection is the user's.
    void arrowsSelectWithinTheGroup_data() {
        QTest::addColumn<QString>("start"); // entered with Tab, so the selected one
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QList<double>>("reflectances"); // ceiling, walls, floor
        QTest::addColumn<int>("normSystem");
        const QList<double> start{0.7, 0.5, 0.3};
        QTest::newRow("ceiling, Down wraps to 0.3")
            << "Ceilref(3)" << QList<int>{Qt::Key_Down} << "Ceilref(1)"
            << QList<double>{0.3, 0.5, 0.3} << int(RussianNorms);
        QTest::newRow("ceiling, Right wraps to 0.3")
            << "Ceilref(3)" << QList<int>{Qt::Key_Right} << "Ceilref(1)"
            << QList<double>{0.3, 0.5, 0.3} << int(RussianNorms);
        QTest::newRow("ceiling, Up to 0.5")
            << "Ceilref(3)" << QList<int>{Qt::Key_Up} << "Ceilref(2)"
            << QList<double>{0.5, 0.5, 0.3} << int(RussianNorms);
        QTest::newRow("ceiling, Left twice to 0.3")
            << "Ceilref(3)" << QList<int>{Qt::Key_Left, Qt::Key_Left} << "Ceilref(1)"
            << QList<double>{0.3, 0.5, 0.3} << int(RussianNorms);
        QTest::newRow("ceiling, Down three times back to 0.7")
            << "Ceilref(3)" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "Ceilref(3)"
            << start << int(RussianNorms);
        QTest::newRow("walls, Left to 0.3")
            << "Ceilref(6)" << QList<int>{Qt::Key_Left} << "Ceilref(5)"
            << QList<double>{0.7, 0.3, 0.3} << int(RussianNorms);
        QTest::newRow("walls, Right wraps to 0.1")
            << "Ceilref(6)" << QList<int>{Qt::Key_Right} << "Ceilref(4)"
            << QList<double>{0.7, 0.1, 0.3} << int(RussianNorms);
        QTest::newRow("floor, Up to 0.1") << "Ceilref(9)" << QList<int>{Qt::Key_Up} << "Ceilref(8)"
                                          << QList<double>{0.7, 0.5, 0.1} << int(RussianNorms);
        QTest::newRow("floor, Down wraps to 0.1")
            << "Ceilref(9)" << QList<int>{Qt::Key_Down} << "Ceilref(8)"
            << QList<double>{0.7, 0.5, 0.1} << int(RussianNorms);
        QTest::newRow("norms, Right to European") << "Normselect(0)" << QList<int>{Qt::Key_Right}
                                                  << "Normselect(1)" << start << int(EuropeanNorms);
        QTest::newRow("norms, Up wraps to European")
            << "Normselect(0)" << QList<int>{Qt::Key_Up} << "Normselect(1)" << start
            << int(EuropeanNorms);
        QTest::newRow("norms, Down twice back to Russian")
            << "Normselect(0)" << QList<int>{Qt::Key_Down, Qt::Key_Down} << "Normselect(0)" << start
            << int(RussianNorms);
    }
    void arrowsSelectWithinTheGroup() {
        QFETCH(QString, start);
        QFETCH(QList<int>, keys);
        QFETCH(QString, selected);
        QFETCH(QList<double>, reflectances);
        QFETCH(int, normSystem);
        MessageCatcher catcher;
        Named(start)->setFocus(Qt::TabFocusReason);
        for (const int key : keys) {
            Press(key);
        }
        QCOMPARE(FocusName(), selected);
        QVERIFY(static_cast<QRadioButton*>(Named(selected))->isChecked());
        QCOMPARE(design().Surfaces.ceiling, reflectances[0]);
        QCOMPARE(design().Surfaces.walls, reflectances[1]);
        QCOMPARE(design().Surfaces.floor, reflectances[2]);
        QCOMPARE(int(design().NormSystem), normSystem);
        // The norm group's click chose the safety factor and the illuminance of the system.
        QCOMPARE(c().KZ->currentText(),
                 normSystem == EuropeanNorms ? QStringLiteral("1.25") : QStringLiteral("1.4"));
        QCOMPARE(design().SafetyFactor, normSystem == EuropeanNorms ? 1.25 : 1.4);
        QVERIFY(catcher.messages().empty());
    }

    // One button selected per group, whatever the keys did.
    void arrowsKeepOneButtonPerGroup() {
        Named(QStringLiteral("Ceilref(6)"))->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Down);
        Press(Qt::Key_Down);
        QCOMPARE(Selected(), QStringLiteral("Ceilref(3) Ceilref(5) Ceilref(9) Normselect(0)"));
        // The Tab stop moved with the selection.
        c().dimens[2]->setFocus(Qt::MouseFocusReason);
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("Ceilref(5)"));
    }

    // Space on the button that is already selected selects nothing, so it raises no click: a
    // value that the design holds apart from the buttons stays.
    void spaceOnTheSelectedButtonIsNoClick() {
        design().SetReflectances({0.3, 0.1, 0.1});
        Named(QStringLiteral("Ceilref(3)"))->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Space);
        QCOMPARE(design().Surfaces.ceiling, 0.3);
        Press(Qt::Key_Down); // a new selection: the click reads all three groups
        QCOMPARE(design().Surfaces.ceiling, 0.3);
        QCOMPARE(design().Surfaces.walls, 0.5);
        QCOMPARE(design().Surfaces.floor, 0.3);
    }

    // Enter and the space bar press the focused command button; keypad Enter too.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void enterPressesTheFocusedButton() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        MessageCatcher catcher;
        c().Luminame->setCurrentIndex(0);
        c().Appname->setCurrentIndex(0); // offices, 300 lx: 70 luminaires of 900 lm
        c().KZ->setFocus(Qt::MouseFocusReason);
        Press(Qt::Key_Tab);
        QCOMPARE(FocusName(), QStringLiteral("Calcbutt"));
        QTest::keyClick(c().Calcbutt, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(c().Nolums->text(), QStringLiteral("70"));
        QCOMPARE(c().Nolums->palette().color(QPalette::Base), QColor(128, 255, 128));
        QVERIFY(catcher.messages().empty());
    }

    void enterOnPrintWithoutLuminaireReports() {
        MessageCatcher catcher;
        c().PrintIt->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Return);
        QTRY_COMPARE(catcher.messages().size(), std::size_t(1));
        QCOMPARE(catcher.messages()[0].text,
                 QString::fromUtf8(test::messages::ChooseLuminaireType));
    }

    void enterOnHelpOpensTheHelpWindow() {
        MessageCatcher catcher; // a missing help document may be reported
        bool opened = false;
        test::WhenShown<HelpScreen>([&opened](HelpScreen* help) {
            opened = true;
            help->close();
        });
        c().Aboutbutt->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Return); // returns when the help window has closed
        QVERIFY(opened);
    }

    // Enter in a text box presses nothing (the window has no default button) and leaves the
    // typed value where it is until the focus leaves the box.
    void enterInATextBoxDoesNothing() {
        MessageCatcher catcher;
        c().Luminame->setCurrentIndex(0);
        c().EN->setFocus(Qt::TabFocusReason);
        c().EN->selectAll();
        QTest::keyClicks(c().EN, QStringLiteral("750"));
        Press(Qt::Key_Return);
        QCOMPARE(FocusName(), QStringLiteral("EN"));
        QCOMPARE(c().EN->text(), QStringLiteral("750"));
        QCOMPARE(design().RequiredIlluminance(), 500.0);
        QCOMPARE(c().Nolums->text(), QStringLiteral("0"));
        QCOMPARE(c().Nolums->palette().color(QPalette::Base), QColor(255, 255, 0));
        QVERIFY(catcher.messages().empty());
    }
};

ZORVEL_QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
