// The show-tips setting in the per-user store.

#include "testsupport/qt_test_main.h"
#include "ui/tests/tip_setting.h"
#include "widgets/tests/message_catcher.h"

#include "ui/settings_store.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace zorvel;

using zorvel::test::Key;
using zorvel::test::Store;

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QSettings store = Store();
        store.clear();
    }

    void absentReadsOnAndWritesNothing() {
        QCOMPARE(ReadShowTips(), QStringLiteral("1"));
        QVERIFY(!Store().contains(Key));
    }

    void writesZeroOrOne_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("stored");
        QTest::newRow("clear") << 0 << "0";
        QTest::newRow("ticked") << 1 << "1";
    }
    void writesZeroOrOne() {
        QFETCH(int, state);
        QFETCH(QString, stored);
        WriteShowTips(1 - state);
        WriteShowTips(state);
        QCOMPARE(Store().value(Key).toString(), stored);
        QCOMPARE(ReadShowTips(), stored);
    }

    void storedTextIsReadBack_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("hand edited") << "1.5";
    }
    void storedTextIsReadBack() {
        QFETCH(QString, stored);
        Store().setValue(Key, stored);
        QCOMPARE(ReadShowTips(), stored);
    }

    void readers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("startUp");
        QTest::addColumn<bool>("windows");
        QTest::newRow("1") << "1" << true << true;
        QTest::newRow("0") << "0" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("1.0") << "1.0" << true << true;
        QTest::newRow("1.5") << "1.5" << false << true;
        QTest::newRow("1.99") << "1.99" << false << true;
        QTest::newRow(".9") << ".9" << false << false;
        QTest::newRow("2") << "2" << false << false;
        QTest::newRow("-1") << "-1" << false << false;
        QTest::newRow("blanks") << " 1 " << true << true;
        QTest::newRow("1abc") << "1abc" << true << true;
        QTest::newRow("not a number") << "yes" << false << false;
    }
    void readers() {
        QFETCH(QString, text);
        QFETCH(bool, startUp);
        QFETCH(bool, windows);
        QCOMPARE(IsShowTipsOn(text), startUp);
        QCOMPARE(IsShowTipsOnWhole(text), windows);
    }

    // A store that cannot be written: nothing shown, nothing thrown, nothing written.
    void unwritableStore() {
        test::MessageCatcher catcher;
        QTemporaryDir dir;
        const QString blocked = dir.filePath(QStringLiteral("not-a-folder"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocked);
        WriteShowTips(0);
        ReadShowTips();
        QTest::qWait(20);
        QVERIFY(catcher.messages().empty());
        QCOMPARE(QFileInfo(blocked).size(), 0);
        QVERIFY(QFileInfo(blocked).isFile());
    }
};

ZORVEL_QTEST_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
