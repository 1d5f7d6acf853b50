// The tip–help link across the program: the tip window at start-up creates the one help window
// hidden, and "Помощь" later shows that window as it stands.

#include "testsupport/qt_test_main.h"
#include "ui/tests/database_fixture.h"
#include "widgets/tests/message_catcher.h"

#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "ui/tip_window.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QtTest>

using namespace zorvel;

namespace {

const QString Key = QStringLiteral("Zorvel2demo/Show Tips at Startup");

QSettings Store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zorvel"),
                     QStringLiteral("Zorvel"));
}

QCheckBox* Box(const QWidget* window) {
    return window->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
}

void CopyHelpDocument() {
    QVERIFY(QFile::copy(QStringLiteral(ZORVEL_SOURCE_DIR "/data/zorvelhelp.rtf"),
                        QStringLiteral("zorvelhelp.rtf")));
}

// While it exists, closes every tip window that shows and counts them.
class TipCloser {
public:
    TipCloser() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* tip = qobject_cast<zorvelTip*>(w); tip != nullptr && tip->isVisible()) {
                    ++shown;
                    tip->accept();
                }
            }
        });
        timer_.start();
    }
    int shown = 0;

private:
    QTimer timer_;
};

} // namespace

class HelpLinkTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QSettings store = Store();
        store.clear();
    }

    // With the setting on, the tip window at start-up ticks its box and so creates the help
    // window, hidden. Opening it later shows the ticked box and the document it read then: the
    // creation steps do not run again (the setting and the document have changed meanwhile).
    void tipAtStartUpCreatesTheHelpWindowHidden() {
        test::DatabaseFixture db;
        CopyHelpDocument();
        Zorvel window;
        {
            TipCloser tips;
            QVERIFY(StartUp(window));
            QCOMPARE(tips.shown, 1);
        }
        HelpScreen* hidden = window.helpWindow().Window();
        QVERIFY(hidden != nullptr);
        QVERIFY(!hidden->isVisible());
        QVERIFY(Box(hidden)->isChecked());

        Store().setValue(Key, QStringLiteral("0"));
        QVERIFY(QFile::remove(QStringLiteral("zorvelhelp.rtf")));
        HelpScreen* shown = nullptr;
        bool ticked = false;
        QString text;
        test::WhenShown<HelpScreen>([&](HelpScreen* help) {
            shown = help;
            ticked = Box(help)->isChecked();
            text = help->findChild<QTextBrowser*>(QStringLiteral("HelpInfo"))->toPlainText();
            help->findChild<QPushButton*>(QStringLiteral("Helpok"))->click();
        });
        window.controls().Aboutbutt->click();
        QCOMPARE(shown, hidden);
        QVERIFY(ticked);
        QVERIFY(text.startsWith(QStringLiteral("Zorvel")));
        QCOMPARE(window.helpWindow().Window(), nullptr); // "OK" destroyed it
        QCOMPARE(Store().value(Key).toString(), QStringLiteral("0"));
    }

    // With "0" stored no tip window opens and no help window exists until "Помощь".
    void noTipNoHelpWindow() {
        Store().setValue(Key, QStringLiteral("0"));
        test::DatabaseFixture db;
        CopyHelpDocument();
        Zorvel window;
        TipCloser tips;
        QVERIFY(StartUp(window));
        QCOMPARE(tips.shown, 0);
        QCOMPARE(window.helpWindow().Window(), nullptr);
        bool clear = false;
        test::WhenShown<HelpScreen>([&](HelpScreen* help) {
            clear = !Box(help)->isChecked();
            help->close();
        });
        window.controls().Aboutbutt->click();
        QVERIFY(clear);
        QCOMPARE(window.helpWindow().Window(), nullptr);
    }

    // Clearing the box in the help window stores "0": the next start opens no tip window.
    void clearingInHelpStopsTheTipAtNextStart() {
        test::DatabaseFixture db;
        CopyHelpDocument();
        {
            Zorvel window;
            TipCloser tips;
            QVERIFY(StartUp(window));
            QCOMPARE(tips.shown, 1);
            test::WhenShown<HelpScreen>([](HelpScreen* help) {
                Box(help)->click();
                help->accept();
            });
            window.controls().Aboutbutt->click();
        }
        QCOMPARE(Store().value(Key).toString(), QStringLiteral("0"));
        Zorvel next;
        TipCloser tips;
        QVERIFY(StartUp(next));
        QCOMPARE(tips.shown, 0);
    }
};

ZORVEL_QTEST_MAIN(HelpLinkTest)
#include "help_link_test.moc"
