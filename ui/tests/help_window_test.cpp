// The help window: layout, creation steps, its check box, Escape, and the one help window that
// the main window holds, which the tip windows keep in step with their boxes.

#include "testsupport/qt_test_main.h"
#include "widgets/tests/message_catcher.h"

#include "ui/about_box.h"
#include "ui/help_window.h"
#include "ui/help_window_holder.h"
#include "ui/tip_window.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <filesystem>

using namespace zorvel;

namespace {

const QString Key = QStringLiteral("Zorvel2demo/Show Tips at Startup");
const QString SourceDocument = QStringLiteral(ZORVEL_SOURCE_DIR "/data/zorvelhelp.rtf");

QSettings Store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zorvel"),
                     QStringLiteral("Zorvel"));
}

QCheckBox* Box(const QWidget* window) {
    return window->findChild<QCheckBox*>(QStringLiteral("chkLoadTipsAtStartup"));
}
QTextBrowser* Viewer(const HelpScreen* help) {
    return help->findChild<QTextBrowser*>(QStringLiteral("HelpInfo"));
}
QPushButton* Button(const QWidget* window, const char* name) {
    return window->findChild<QPushButton*>(QLatin1String(name));
}

// A working directory of its own for each test, with or without the help document.
class WorkingFolder {
public:
    explicit WorkingFolder(bool withDocument = true) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder_.path());
        if (withDocument) {
            QFile::copy(SourceDocument, QStringLiteral("zorvelhelp.rtf"));
        }
    }
    ~WorkingFolder() { QDir::setCurrent(previous_); }

private:
    QTemporaryDir folder_;
    QString previous_;
};

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QSettings store = Store();
        store.clear();
    }

    // The help document comes from the database's folder, whatever the working directory
    // holds; a message names it by its bare name.
    void documentReadFromTheDatabaseFolder() {
        WorkingFolder working(false);
        QTemporaryDir database;
        QVERIFY(QFile::copy(SourceDocument, database.filePath(QStringLiteral("zorvelhelp.rtf"))));
        HelpWindowHolder holder(
            nullptr, [&] { return std::filesystem::path(database.path().toStdString()); });
        const QString text = Viewer(holder.Ensure())->toPlainText();
        QVERIFY2(!text.contains(QStringLiteral("zorvelhelp.rtf")), qPrintable(text.left(200)));
        QVERIFY(text.size() > 1000);

        HelpWindowHolder elsewhere(nullptr, [] { return std::filesystem::path("no-such-folder"); });
        QCOMPARE(Viewer(elsewhere.Ensure())->toPlainText(),
                 QString::fromUtf8("Файл справки «zorvelhelp.rtf» не найден."));
    }

    void layout() {
        WorkingFolder folder;
        HelpScreen help(nullptr);
        QCOMPARE(help.objectName(), QStringLiteral("HelpScreen"));
        QCOMPARE(help.windowTitle(), QString::fromUtf8("Помощь по работе с программой"));
        QCOMPARE(help.size(), QSize(429, 344)); // 6432 x 5160 twips
        QVERIFY(!(help.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(help.windowFlags() & Qt::WindowMaximizeButtonHint));
        struct Control {
            const char* name;
            QRect geometry;
            const char* text;
        };
        const Control controls[] = {
            {"Helpok", QRect(312, 16, 105, 25), "OK"},
            {"HelpButt", QRect(312, 56, 105, 25), "О программе..."},
            {"Tipofday", QRect(312, 256, 105, 25), "Совет дня..."},
        };
        for (const Control& c : controls) {
            QPushButton* button = Button(&help, c.name);
            QVERIFY2(button != nullptr, c.name);
            QCOMPARE(button->geometry(), c.geometry);
            QCOMPARE(button->text(), QString::fromUtf8(c.text));
            QVERIFY(!button->isDefault()); // no default button
            QVERIFY(!button->autoDefault());
        }
        QCOMPARE(Viewer(&help)->geometry(), QRect(16, 16, 281, 321));
        QVERIFY(Viewer(&help)->isReadOnly());
        QVERIFY(Viewer(&help)->toPlainText().isEmpty()); // no text before the creation steps
        QCOMPARE(Box(&help)->geometry(), QRect(320, 296, 97, 45));
        QCOMPARE(Box(&help)->text(), QString::fromUtf8("&Показывать советы при запуске"));
        QVERIFY(!Box(&help)->isChecked());
    }

    void creationSteps_data() {
        QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("after");
        QTest::newRow("nothing stored") << QVariant() << true << "1";
        QTest::newRow("1") << QVariant(QStringLiteral("1")) << true << "1";
        QTest::newRow("0") << QVariant(QStringLiteral("0")) << false << "0";
        QTest::newRow("whole part 1") << QVariant(QStringLiteral("1.7")) << true << "1";
        QTest::newRow("whole part 0") << QVariant(QStringLiteral("0.9")) << false << "0.9";
        QTest::newRow("no number") << QVariant(QStringLiteral("off")) << false << "off";
    }
    void creationSteps() {
        QFETCH(QVariant, stored);
        QFETCH(bool, ticked);
        QFETCH(QString, after);
        if (stored.isValid()) {
            Store().setValue(Key, stored);
        }
        WorkingFolder folder;
        HelpScreen help(nullptr);
        help.RunCreationSteps();
        QCOMPARE(Box(&help)->isChecked(), ticked);
        QCOMPARE(Store().value(Key).toString(), after);
        const QString text = Viewer(&help)->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Zorvel\n")));
        QVERIFY(text.contains(QString::fromUtf8("Метод коэффициента использования")));
        QCOMPARE(Viewer(&help)->textCursor().position(), 0); // opens at the beginning
    }

    void documentProblemsShowAMessage_data() {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing") << "missing"
                                 << QString::fromUtf8("Файл справки «zorvelhelp.rtf» не найден.");
        QTest::newRow("a folder of that name")
            << "folder" << QString::fromUtf8("Файл справки «zorvelhelp.rtf» не удается прочитать.");
        QTest::newRow("not RTF: shown as read") << "plain" << QStringLiteral("just words");
        QTest::newRow("truncated: shown up to the cut") << "truncated" << QStringLiteral("Start");
    }
    void documentProblemsShowAMessage() {
        QFETCH(QString, problem);
        QFETCH(QString, text);
        WorkingFolder folder(false);
        if (problem == QStringLiteral("folder")) {
            QDir().mkdir(QStringLiteral("zorvelhelp.rtf"));
        } else if (problem != QStringLiteral("missing")) {
            QFile file(QStringLiteral("zorvelhelp.rtf"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(problem == QStringLiteral("plain") ? "just words" : "{\\rtf1 Start{\\b\\'e");
        }
        HelpScreen help(nullptr);
        help.RunCreationSteps();
        QCOMPARE(Viewer(&help)->toPlainText(), text);
        // The window works otherwise: the box follows the setting.
        QVERIFY(Box(&help)->isChecked());
    }

    void overlongWordBreaksWithinTheViewer() {
        // A document of 1 MB holding one word without blanks.
        const qsizetype letters = qsizetype{1} << 20;
        WorkingFolder folder(false);
        QFile file(QStringLiteral("zorvelhelp.rtf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}}\\fs18 ");
        file.write(QByteArray(letters, 'W'));
        file.write("\\par}");
        file.close();

        HelpScreen help(nullptr);
        help.RunCreationSteps();
        help.show();
        QTextBrowser* viewer = Viewer(&help);
        QTextDocument* document = viewer->document();
        document->documentLayout()->documentSize(); // the whole layout, not only what shows

        // Nothing of the word is lost; it only gained break opportunities.
        QString text = viewer->toPlainText();
        text.remove(QChar(0x200B));
        QCOMPARE(text, QString(letters, QLatin1Char('W')));
        // Every line fits the viewer: no line is wider than the text area, so there is
        // nothing to scroll sideways, and the word runs over many lines.
        const int width = viewer->viewport()->width();
        QVERIFY(document->idealWidth() <= width);
        QCOMPARE(viewer->horizontalScrollBar()->maximum(), 0);
        const QTextLayout* layout = document->firstBlock().layout();
        QVERIFY(layout->lineCount() > letters / 100);
        for (int line = 0; line < layout->lineCount(); ++line) {
            QVERIFY(layout->lineAt(line).naturalTextWidth() <= width);
        }
    }

    void boxChangesAreWritten() {
        WorkingFolder folder;
        HelpScreen help(nullptr);
        help.RunCreationSteps();
        QVERIFY(Box(&help)->isChecked());
        Box(&help)->click();
        QCOMPARE(Store().value(Key).toString(), QStringLiteral("0"));
        Box(&help)->click();
        QCOMPARE(Store().value(Key).toString(), QStringLiteral("1"));
        // A click on the caption's second line toggles the box too.
        QTest::mouseClick(Box(&help), Qt::LeftButton, {}, QPoint(60, 38));
        QVERIFY(!Box(&help)->isChecked());
        QCOMPARE(Store().value(Key).toString(), QStringLiteral("0"));
    }

    // Escape leaves the help window open, and so does Enter outside a button; "OK" closes it and
    // the holder destroys it, so the next opening runs the creation steps again.
    void openedModalAndDestroyedOnOk() {
        WorkingFolder folder;
        HelpWindowHolder holder(nullptr);
        bool modal = false;
        bool openAfterEscape = false;
        bool openAfterEnterInViewer = false;
        bool closedByEnterOnOk = false;
        test::WhenShown<HelpScreen>([&](HelpScreen* help) {
            modal = help->isModal();
            QApplication::setActiveWindow(help);
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : help, Qt::Key_Escape);
            QTest::keyClick(help, Qt::Key_Escape);
            openAfterEscape = help->isVisible();
            // Enter in the viewer presses nothing: there is no default button.
            Viewer(help)->setFocus();
            QTest::keyClick(Viewer(help), Qt::Key_Return);
            openAfterEnterInViewer = help->isVisible();
            // Enter on a focused button presses it.
            Button(help, "Helpok")->setFocus();
            QTest::keyClick(Button(help, "Helpok"), Qt::Key_Return);
            closedByEnterOnOk = !help->isVisible();
            if (!closedByEnterOnOk) {
                Button(help, "Helpok")->click();
            }
        });
        holder.OpenModal();
        QVERIFY(modal);
        QVERIFY(openAfterEscape);
        QVERIFY(openAfterEnterInViewer);
        QVERIFY(closedByEnterOnOk);
        QCOMPARE(holder.Window(), nullptr);

        Store().setValue(Key, QStringLiteral("0"));
        bool tickedOnSecondOpening = true;
        test::WhenShown<HelpScreen>([&](HelpScreen* help) {
            tickedOnSecondOpening = Box(help)->isChecked();
            help->close(); // the window's close box
        });
        holder.OpenModal();
        QVERIFY(!tickedOnSecondOpening);
        QCOMPARE(holder.Window(), nullptr);
    }

    // A tip window's change of its box creates the help window hidden when there is none; a
    // copy that changes the box is written by the help window too.
    void copyFromTipWindow() {
        WorkingFolder folder;
        HelpWindowHolder holder(nullptr);
        holder.CopyShowTips(1);
        HelpScreen* help = holder.Window();
        QVERIFY(help != nullptr);
        QVERIFY(!help->isVisible());
        QVERIFY(Box(help)->isChecked());
        QVERIFY(Viewer(help)->toPlainText().startsWith(QStringLiteral("Zorvel")));

        Store().setValue(Key, QStringLiteral("unchanged"));
        holder.CopyShowTips(1); // no change of the box: nothing written
        QCOMPARE(Store().value(Key).toString(), QStringLiteral("unchanged"));
        holder.CopyShowTips(0);
        QCOMPARE(holder.Window(), help); // the same window
        QVERIFY(!Box(help)->isChecked());
        QCOMPARE(Store().value(Key).toString(), QStringLiteral("0"));
    }

    // Clearing the box of a tip window opened from the help window leaves the help window's box
    // clear when the tip window closes; Escape closes the tip window and not the help window.
    void tipWindowOpenedFromHelp() {
        WorkingFolder folder;
        HelpWindowHolder holder(nullptr);
        bool tipTickedAtOpening = false;
        bool helpBoxClearWhileTipOpen = false;
        bool tipClosedByEscape = false;
        bool helpBoxClearAfterTip = false;
        bool helpVisibleAfterTip = false;
        test::WhenShown<HelpScreen>([&](HelpScreen* help) {
            test::WhenShown<zorvelTip>([&](zorvelTip* tip) {
                tipTickedAtOpening = Box(tip)->isChecked();
                Box(tip)->click();
                helpBoxClearWhileTipOpen = !Box(help)->isChecked();
                QApplication::setActiveWindow(tip);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                tipClosedByEscape = !tip->isVisible();
                if (!tipClosedByEscape) {
                    tip->reject();
                }
            });
            Button(help, "Tipofday")->click(); // returns when the tip window has closed
            helpBoxClearAfterTip = !Box(help)->isChecked();
            helpVisibleAfterTip = help->isVisible();
            Button(help, "Helpok")->click();
        });
        holder.OpenModal();
        QVERIFY(tipTickedAtOpening);
        QVERIFY(helpBoxClearWhileTipOpen);
        QVERIFY(tipClosedByEscape);
        QVERIFY(helpBoxClearAfterTip);
        QVERIFY(helpVisibleAfterTip);
        QCOMPARE(Store().value(Key).toString(), QStringLiteral("0"));
    }

    // "О программе..." opens the About box modal over the help window; Escape closes it and
    // the help window stays.
    void aboutBoxOpenedFromHelp() {
        WorkingFolder folder;
        HelpWindowHolder holder(nullptr);
        bool aboutModal = false;
        bool aboutClosedByEscape = false;
        bool helpVisibleAfter = false;
        test::WhenShown<HelpScreen>([&](HelpScreen* help) {
            test::WhenShown<frmAbout>([&](frmAbout* about) {
                aboutModal = about->isModal() && about->parentWidget() == help;
                QApplication::setActiveWindow(about);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                aboutClosedByEscape = !about->isVisible();
                if (!aboutClosedByEscape) {
                    about->reject();
                }
            });
            Button(help, "HelpButt")->click();
            helpVisibleAfter = help->isVisible();
            Button(help, "Helpok")->click();
        });
        holder.OpenModal();
        QVERIFY(aboutModal);
        QVERIFY(aboutClosedByEscape);
        QVERIFY(helpVisibleAfter);
    }

    void centredOnOwner() {
        WorkingFolder folder;
        QWidget owner;
        owner.setGeometry(100, 100, 800, 600);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        HelpWindowHolder holder(&owner);
        QPoint offset(1000, 1000);
        test::WhenShown<HelpScreen>([&](HelpScreen* help) {
            offset = help->frameGeometry().center() - owner.frameGeometry().center();
            help->accept();
        });
        holder.OpenModal();
        QVERIFY(offset.manhattanLength() <= 6);
    }

    // The owner takes a hidden help window with it.
    void hiddenWindowGoesWithItsOwner() {
        WorkingFolder folder;
        QPointer<HelpScreen> help;
        {
            QWidget owner;
            HelpWindowHolder holder(&owner);
            holder.CopyShowTips(1);
            help = holder.Window();
            QVERIFY(help != nullptr);
        }
        QVERIFY(help.isNull());
    }
};

ZORVEL_QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
