// The tip of the day window.

#include "testsupport/qt_test_main.h"
#include "ui/tests/tip_setting.h"
#include "widgets/tests/message_catcher.h"

#include "ui/settings_store.h"
#include "ui/tip_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QtTest>

#include <cmath>

using namespace zorvel;

using zorvel::test::Key;
using zorvel::test::Store;

namespace {

// Opens a tip window and runs `whileOpen` on it once it is shown; `whileOpen` must close it.
void OpenAnd(QWidget* owner, const std::function<void(zorvelTip*)>& whileOpen,
             QList<int>* copies = nullptr) {
    zorvelTip tip(owner);
    if (copies != nullptr) {
        QObject::connect(&tip, &zorvelTip::showTipsChanged,
                         [copies](int state) { copies->append(state); });
    }
    test::WhenShown<zorvelTip>([whileOpen](zorvelTip* tip) {
        whileOpen(tip);
        if (tip->isVisible()) { // a failed check must not leave the window open
            tip->reject();
        }
    });
    tip.Open();
}

QString TipText(const zorvelTip* tip) {
    return tip->findChild<QLabel*>(QStringLiteral("lblTipText"))->text();
}
QCheckBox* Box(const zorvelTip* tip) {
    return tip->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
}

} // namespace

class TipWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QSettings store = Store();
        store.clear();
    }

    void tips() {
        const QStringList& tips = zorvelTip::Tips();
        QCOMPARE(tips.size(), 15);
        QCOMPARE(tips[0].left(24), QString::fromUtf8("Действующие нормы освеще"));
        QVERIFY(tips[4].contains(QStringLiteral("support@zorvel.example")));
        QCOMPARE(tips[13], QString::fromUtf8("Чтобы отключить показы 'Совета дня', достаточно "
                                             "лишь сбросить галочку в нижней части этого окна."));
        for (const QString& tip : tips) {
            QVERIFY(!tip.trimmed().isEmpty());
        }
    }

    void tipIndexFor_data() {
        QTest::addColumn<float>("r");
        QTest::addColumn<int>("index");
        QTest::newRow("0") << 0.0f << 1;
        QTest::newRow("just below 1/15") << std::nextafter(1.0f / 15.0f, 0.0f) << 1;
        QTest::newRow("one half") << 0.5f << 8;
        QTest::newRow("14/15") << 14.0f / 15.0f << 15;
        QTest::newRow("largest below 1") << std::nextafter(1.0f, 0.0f) << 15;
    }
    void tipIndexFor() {
        QFETCH(float, r);
        QFETCH(int, index);
        QCOMPARE(zorvelTip::TipIndexFor(r, 15), index);
    }

    void layout() {
        OpenAnd(nullptr, [](zorvelTip* tip) {
            QCOMPARE(tip->windowTitle(), QString::fromUtf8("Zorvel 2.92c: Совет дня"));
            QCOMPARE(tip->size(), QSize(361, 219));
            QCOMPARE(tip->findChild<QWidget*>(QStringLiteral("Picture1"))->geometry(),
                     QRect(8, 8, 249, 181));
            QCOMPARE(tip->findChild<QLabel*>(QStringLiteral("SovetLbl"))->text(),
                     QString::fromUtf8("Знаете ли Вы, что..."));
            auto* ok = tip->findChild<QPushButton*>(QStringLiteral("cmdOK"));
            QVERIFY(ok->isDefault());
            QCOMPARE(tip->findChild<QPushButton*>(QStringLiteral("cmdNextTip"))->text(),
                     QString::fromUtf8("&Еще совет..."));
            QCOMPARE(Box(tip)->text(), QString::fromUtf8("&Показывать советы при запуске"));
            QVERIFY(tip->findChild<QLabel*>(QStringLiteral("lblTipText"))->wordWrap());
            ok->click();
        });
    }

    // Every opening shows a tip at once; over many openings and presses all 15 appear.
    void everyOpeningShowsATip() {
        QSet<QString> seen;
        for (int k = 0; k < 5; ++k) {
            OpenAnd(nullptr, [&seen](zorvelTip* tip) {
                QVERIFY(zorvelTip::Tips().contains(TipText(tip)));
                QCOMPARE(TipText(tip), zorvelTip::Tips()[tip->TipIndex() - 1]);
                seen << TipText(tip);
                for (int press = 0; press < 400; ++press) {
                    tip->findChild<QPushButton*>(QStringLiteral("cmdNextTip"))->click();
                    seen << TipText(tip);
                }
                tip->accept();
            });
        }
        QCOMPARE(seen.size(), 15);
    }

    void settingOnTicksAndWrites() {
        QList<int> copies;
        OpenAnd(
            nullptr,
            [](zorvelTip* tip) {
                QVERIFY(Box(tip)->isChecked());
                QCOMPARE(Store().value(Key).toString(), QStringLiteral("1"));
                Box(tip)->click(); // cleared by the user: stored at once
                QCOMPARE(Store().value(Key).toString(), QStringLiteral("0"));
                tip->accept();
            },
            &copies);
        QCOMPARE(copies, (QList<int>{1, 0}));
    }

    void settingOffStaysClearAndWritesNothing_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("0") << "0";
        QTest::newRow("whole part 0") << "0.9";
        QTest::newRow("no number") << "off";
    }
    void settingOffStaysClearAndWritesNothing() {
        QFETCH(QString, stored);
        Store().setValue(Key, stored);
        QList<int> copies;
        OpenAnd(
            nullptr,
            [](zorvelTip* tip) {
                QVERIFY(!Box(tip)->isChecked());
                tip->accept();
            },
            &copies);
        QVERIFY(copies.isEmpty());
        QCOMPARE(Store().value(Key).toString(), stored);
    }

    void wholePartOfStoredNumber() {
        Store().setValue(Key, QStringLiteral("1.7"));
        OpenAnd(nullptr, [](zorvelTip* tip) {
            QVERIFY(Box(tip)->isChecked());
            tip->accept();
        });
    }

    void keysClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void keysClose() {
        QFETCH(int, key);
        bool closed = false;
        zorvelTip* seen = nullptr;
        OpenAnd(nullptr, [&](zorvelTip* tip) {
            seen = tip;
            QApplication::setActiveWindow(tip);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            closed = !tip->isVisible();
        });
        QVERIFY(seen != nullptr);
        QVERIFY(closed);
    }

    // With the focus on "Еще совет...", Enter presses that button and the window stays.
    void enterOnNextTipShowsAnother() {
        OpenAnd(nullptr, [](zorvelTip* tip) {
            auto* next = tip->findChild<QPushButton*>(QStringLiteral("cmdNextTip"));
            QApplication::setActiveWindow(tip);
            next->setFocus(Qt::TabFocusReason);
            QTest::keyClick(next, Qt::Key_Return);
            QVERIFY(tip->isVisible());
            tip->accept();
        });
    }

    void centredOnOwner() {
        QWidget owner;
        owner.setGeometry(100, 100, 800, 600);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        OpenAnd(&owner, [&owner](zorvelTip* tip) {
            // Within the few pixels of a window frame that is not known before the first show.
            QVERIFY((tip->frameGeometry().center() - owner.frameGeometry().center())
                        .manhattanLength() <= 6);
            tip->accept();
        });
    }
};

ZORVEL_QTEST_MAIN(TipWindowTest)
#include "tip_window_test.moc"
