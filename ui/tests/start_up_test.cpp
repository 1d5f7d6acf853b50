// Start-up: the setting, the start values, the catalogue, the main window and the tip window.

#include "testsupport/qt_test_main.h"
#include "ui/tests/database_fixture.h"
#include "ui/tests/tip_setting.h"
#include "widgets/tests/message_catcher.h"

#include "ui/main_window.h"
#include "ui/start_up.h"
#include "ui/tip_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

using namespace zorvel;

using zorvel::test::Key;
using zorvel::test::Store;

namespace {

// Records whether a widget was ever shown.
class ShowSpy : public QObject {
public:
    explicit ShowSpy(QWidget* w) { w->installEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        shown = shown || event->type() == QEvent::Show;
        return false;
    }
};

} // namespace

class StartUpTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QSettings store = Store();
        store.clear();
    }

    void tipWindow_data() {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("after");
        QTest::newRow("first run") << QVariant() << true << "1";
        QTest::newRow("0 stored") << QVariant(QStringLiteral("0")) << false << "0";
        QTest::newRow("1 stored") << QVariant(QStringLiteral("1")) << true << "1";
        QTest::newRow("empty stored") << QVariant(QString()) << true << "1";
        QTest::newRow("1.0 stored") << QVariant(QStringLiteral("1.0")) << true << "1";
        QTest::newRow("1.5 stored: start-up compares exactly")
            << QVariant(QStringLiteral("1.5")) << false << "1.5";
    }
    void tipWindow() {
        QFETCH(QVariant, stored);
        QFETCH(bool, opens);
        QFETCH(QString, after);
        if (stored.isValid()) {
            Store().setValue(Key, stored);
        }
        test::DatabaseFixture db;
        Zorvel window;
        bool tipShown = false;
        bool mainShownBelow = false;
        test::WhenShown<zorvelTip>([&](zorvelTip* tip) {
            tipShown = true;
            mainShownBelow = window.isVisible() && tip->isModal();
            tip->accept();
        });
        QVERIFY(StartUp(window));
        QTest::qWait(opens ? 0 : 50); // a tip window would have shown by now
        QCOMPARE(tipShown, opens);
        QCOMPARE(mainShownBelow, opens);
        QVERIFY(window.isVisible());
        QCOMPARE(Store().value(Key).toString(), after);

        // The state that start-up leaves.
        const MainWindowControls& c = window.controls();
        QCOMPARE(c.KZ->currentText(), QStringLiteral("1.4"));
        QCOMPARE(window.design().SafetyFactor, 1.4);
        QCOMPARE(c.Nlamps->currentText(), QStringLiteral("1"));
        QCOMPARE(c.EN->text(), QStringLiteral("500"));
        QCOMPARE(c.Luminame->count(), 4);
        QCOMPARE(c.Luminame->currentIndex(), -1);
        QCOMPARE(window.focusWidget(), c.dimens[0]);
        QVERIFY(!window.utilTable().has_value());
    }

    void brokenCatalogue_data() {
        QTest::addColumn<QByteArray>("catalogue"); // empty: no file at all
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("no zorvel.ini") << QByteArray() << QVariant(QString());
        QTest::newRow("ends in the middle of a type")
            << QByteArray("2\n\"A\",\"A.TBL\",\"A.LMP\",\"A.JPG\",1.1\n\"B\",\"B.TBL\"\n")
            << QVariant();
        QTest::newRow("count not a number") << QByteArray("x\n") << QVariant(QStringLiteral("0"));
    }
    void brokenCatalogue() {
        QFETCH(QByteArray, catalogue);
        QFETCH(QVariant, stored);
        if (stored.isValid()) {
            Store().setValue(Key, stored);
        }
        test::DatabaseFixture db(false);
        if (!catalogue.isEmpty()) {
            QFile file(QStringLiteral("zorvel.ini"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(catalogue);
        }
        Zorvel window;
        ShowSpy spy(&window);
        bool tipShown = false;
        test::WhenShown<zorvelTip>([&](zorvelTip* tip) {
            tipShown = true;
            tip->accept();
        });
        test::MessageCatcher catcher;
        QVERIFY(!StartUp(window));
        QCOMPARE(catcher.messages().size(), std::size_t(1));
        QCOMPARE(catcher.messages()[0].title, QString::fromUtf8("Ошибка"));
        QCOMPARE(catcher.messages()[0].text,
                 QString::fromUtf8("Пожалуйста, переустановите базу данных!"));
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
        QVERIFY(!spy.shown);
        QVERIFY(!window.isVisible());
        QTest::qWait(30);
        QVERIFY(!tipShown);
        // The setting was read before the failure, and an empty text rewritten as "1".
        if (stored.isValid()) {
            QCOMPARE(Store().value(Key).toString(),
                     stored.toString().isEmpty() ? QStringLiteral("1") : stored.toString());
        } else {
            QVERIFY(!Store().contains(Key));
        }
    }
};

ZORVEL_QTEST_MAIN(StartUpTest)
#include "start_up_test.moc"
