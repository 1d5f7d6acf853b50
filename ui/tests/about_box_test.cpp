// The About box: layout and texts, its keys, and the message of its System Information button.

#include "testsupport/qt_test_main.h"
#include "widgets/tests/message_catcher.h"

#include "ui/about_box.h"
#include "ui/main_window_layout.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace zorvel;

namespace {

const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

QLabel* Label(const QWidget* box, const char* name) {
    return box->findChild<QLabel*>(QLatin1String(name));
}

} // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void layout() {
        frmAbout about(nullptr);
        QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(about.windowTitle(), QString::fromUtf8("О программе Zorvel"));
        QCOMPARE(about.size(), QSize(445, 286)); // 6672 x 4296 twips
        QVERIFY(about.windowType() == Qt::Dialog);
        struct Text {
            const char* name;
            QString text;
            QRect geometry;
        };
        const Text texts[] = {
            {"lblTitle", QStringLiteral("Zorvel"), QRect(70, 16, 178, 23)},
            {"lblVersion(0)", QString::fromUtf8("Версия 2.92c сборка 0237  21.01.2004"),
             QRect(72, 40, 337, 15)},
            {"lblVersion(2)", QString::fromUtf8(AuthorLine), QRect(72, 56, 337, 15)},
            {"lblVersion(1)", QString::fromUtf8("Поддержка: support@zorvel.example"),
             QRect(72, 72, 337, 15)},
        };
        for (const Text& t : texts) {
            QLabel* label = Label(&about, t.name);
            QVERIFY2(label != nullptr, t.name);
            QCOMPARE(label->text(), t.text);
            QCOMPARE(label->geometry(), t.geometry);
        }
        QCOMPARE(Label(&about, "lblTitle")->font().pointSizeF(), 9.6);
        QCOMPARE(Label(&about, "lblVersion(1)")->palette().color(QPalette::WindowText),
                 about.palette().color(QPalette::Highlight));
        QVERIFY(!Label(&about, "lblDisclaimer")->text().isEmpty());
        QVERIFY(Label(&about, "lblDisclaimer")->wordWrap());
        QCOMPARE(Label(&about, "picIcon")->geometry(), QRect(16, 16, 32, 32));

        auto* ok = about.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        auto* sysInfo = about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(344, 215, 84, 23));
        QVERIFY(ok->isDefault());
        QCOMPARE(sysInfo->text(), QString::fromUtf8("&О системе..."));
        QCOMPARE(sysInfo->geometry(), QRect(344, 245, 83, 23));

        // The etched separator: grey over white.
        auto* grey = about.findChild<QWidget*>(QStringLiteral("Line1(1)"));
        auto* white = about.findChild<QWidget*>(QStringLiteral("Line1(0)"));
        QCOMPARE(grey->geometry(), QRect(6, 203, 434, 1));
        QCOMPARE(white->geometry(), QRect(7, 205, 433, 2));
        QCOMPARE(grey->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
        QCOMPARE(white->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void keysClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void keysClose() {
        QFETCH(int, key);
        frmAbout about(nullptr);
        bool closed = false;
        test::WhenShown<frmAbout>([&](frmAbout* shown) {
            QApplication::setActiveWindow(shown);
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : shown, Qt::Key(key));
            closed = !shown->isVisible();
            if (!closed) {
                shown->reject();
            }
        });
        about.Open();
        QVERIFY(closed);
    }

    // Enter with the focus on "О системе..." presses that button: the box stays open.
    void enterOnSysInfoShowsTheMessage() {
        frmAbout about(nullptr);
        bool openAfter = false;
        test::WhenShown<frmAbout>([&](frmAbout* shown) {
            test::MessageCatcher catcher;
            auto* sysInfo = shown->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
            QApplication::setActiveWindow(shown);
            sysInfo->setFocus(Qt::TabFocusReason);
            QTest::keyClick(sysInfo, Qt::Key_Return);
            openAfter = shown->isVisible() && catcher.messages().size() == 1;
            shown->accept();
        });
        about.Open();
        QVERIFY(openAfter);
    }

    // This system has no System Information tool: each press of the button says so, under the
    // program's title and without an icon, and the box stays usable.
    void sysInfoIsUnavailable() {
        frmAbout about(nullptr);
        test::MessageCatcher catcher;
        auto* sysInfo = about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"));
        sysInfo->click();
        sysInfo->click();
        QCOMPARE(catcher.messages().size(), std::size_t(2));
        for (const test::CaughtMessage& message : catcher.messages()) {
            QCOMPARE(message.title, QStringLiteral("Zorvel"));
            QCOMPARE(message.text, Unavailable);
            QCOMPARE(message.icon, QMessageBox::NoIcon);
        }
    }
};

ZORVEL_QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
