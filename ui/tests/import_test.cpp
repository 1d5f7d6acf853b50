// Photometric files dropped on the main window become luminaire types of the user's database:
// the window lists and selects the first new one, keeps its choice when nothing was added, and
// says in a message what was added or why a file was refused.

#include "testsupport/qt_test_main.h"
#include "ui/tests/photometric_import_fixture.h"
#include "ui/tests/started_main_window.h"
#include "widgets/tests/message_catcher.h"

#include "db/files/catalogue.h"
#include "db/files/luminaire_files.h"
#include "ui/main_window.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <QtTest>

#include <filesystem>

using namespace zorvel;
using test::ImportFixture;
using test::MessageCatcher;
using test::SameFolder;

namespace {

// An import reads the file, computes its table and draws its picture on a worker thread.
constexpr int ImportWait = 30'000; // ms

enum class Start { InUserDatabase, InBundledDatabase };
enum class DropOn { Window, LengthBox };

// Drags `files` from a file manager over `target` and drops them; whether the drag was taken.
bool DropFiles(QWidget* target, const QStringList& files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files) {
        urls << QUrl::fromLocalFile(file);
    }
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace

class ImportTest : public QObject {
    Q_OBJECT

private slots:
    void droppedFileIsAddedAndSelected_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<DropOn>("dropOn");
        QTest::newRow("user's database, on the window") << Start::InUserDatabase << DropOn::Window;
        QTest::newRow("user's database, on a text box")
            << Start::InUserDatabase << DropOn::LengthBox;
        QTest::newRow("bundled database: the user's is made")
            << Start::InBundledDatabase << DropOn::Window;
    }
    void droppedFileIsAddedAndSelected() {
        QFETCH(Start, start);
        QFETCH(DropOn, dropOn);
        ImportFixture fixture;
        if (start == Start::InUserDatabase) {
            fixture.MakeUserDatabase();
            std::filesystem::current_path(fixture.userFolder());
        } else {
            std::filesystem::current_path(fixture.bundled());
        }
        const auto window = test::StartMainWindow();
        QVERIFY(window);
        const MainWindowControls& c = window->controls();
        c.Luminame->setCurrentIndex(1);
        const QString lengthText = c.dimens[0]->text();

        MessageCatcher catcher;
        QVERIFY(
            DropFiles(dropOn == DropOn::Window ? static_cast<QWidget*>(window.get()) : c.dimens[0],
                      {fixture.GoodFile()}));
        QTRY_COMPARE_WITH_TIMEOUT(catcher.messages().size(), std::size_t(1), ImportWait);

        // The type is the last of the user's catalogue, and the window works there now.
        QVERIFY(SameFolder(window->database().folder, fixture.userFolder()));
        const LuminaireCatalogue catalogue = LoadCatalogue(fixture.userFolder());
        QCOMPARE(catalogue.size(), std::size_t(9));
        QCOMPARE(LoadCatalogue(fixture.bundled()).size(), std::size_t(8)); // untouched
        const QString name = QString::fromStdString(catalogue.back().DisplayName);
        QCOMPARE(c.Luminame->count(), 9);
        QCOMPARE(c.Luminame->currentIndex(), 8);
        QCOMPARE(c.Luminame->currentText(), name);
        // Selected as the user selects it: its lamps listed, the first one chosen.
        const LampList lamps =
            ReadLampList(LuminaireFilePath(catalogue.back().LampFile, fixture.userFolder()));
        QCOMPARE(c.Lampname->count(), static_cast<int>(lamps.size()));
        QCOMPARE(c.Lampname->currentIndex(), 0);
        QCOMPARE(window->lampList().size(), lamps.size());
        QCOMPARE(c.dimens[0]->text(), lengthText); // the files were not typed into the box

        const auto& message = catcher.messages().front();
        QCOMPARE(message.title, QStringLiteral("Добавление светильников"));
        QCOMPARE(message.icon, QMessageBox::NoIcon);
        QVERIFY2(
            message.text.startsWith(QStringLiteral("Добавлен тип светильника 9: «%1».").arg(name)),
            qPrintable(message.text));
        QCOMPARE(message.text.contains(QStringLiteral("Создана ваша база светильников")),
                 start == Start::InBundledDatabase);
    }

    // A file that cannot be read adds nothing: the message says where and why, and the window
    // keeps the type and the lamp chosen.
    void refusedFileKeepsTheChoice() {
        ImportFixture fixture;
        fixture.WorkInUserDatabase();
        const auto window = test::StartMainWindow();
        QVERIFY(window);
        const MainWindowControls& c = window->controls();
        c.Luminame->setCurrentIndex(2);
        const int lamp = c.Lampname->count() - 1;
        c.Lampname->setCurrentIndex(lamp);

        MessageCatcher catcher;
        const QString bad = fixture.BadFile();
        QVERIFY(DropFiles(window.get(), {bad}));
        QTRY_COMPARE_WITH_TIMEOUT(catcher.messages().size(), std::size_t(1), ImportWait);

        const auto& message = catcher.messages().front();
        QCOMPARE(message.icon, QMessageBox::Critical);
        QVERIFY2(message.text.startsWith(
                     QStringLiteral("Не удалось добавить светильник из файла «%1»:\n").arg(bad)),
                 qPrintable(message.text));
        QVERIFY2(message.text.endsWith(
                     QStringLiteral("\nстрока 4: число плоскостей C: не число «twenty»")),
                 qPrintable(message.text));
        QCOMPARE(c.Luminame->count(), 8);
        QCOMPARE(c.Luminame->currentIndex(), 2);
        QCOMPARE(c.Lampname->currentIndex(), lamp);
        QCOMPARE(LoadCatalogue(fixture.userFolder()).size(), std::size_t(8));
    }

    // A photometric file imported before is refused, and the message names the type made from
    // it, in Russian, without the command line's advice and without the database's folder.
    void sameFileTwiceIsRefused() {
        ImportFixture fixture;
        fixture.WorkInUserDatabase();
        const auto window = test::StartMainWindow();
        QVERIFY(window);

        MessageCatcher catcher;
        QVERIFY(DropFiles(window.get(), {fixture.GoodFile()}));
        QTRY_COMPARE_WITH_TIMEOUT(catcher.messages().size(), std::size_t(1), ImportWait);
        const QString added = catcher.messages().front().text;
        const QString lead = QStringLiteral("Добавлен тип светильника 9: ");
        QVERIFY2(added.startsWith(lead), qPrintable(added));
        const QString name = added.mid(lead.size()).section(QLatin1Char('\n'), 0, 0).chopped(1);

        QVERIFY(DropFiles(window.get(), {fixture.GoodFile()}));
        QTRY_COMPARE_WITH_TIMEOUT(catcher.messages().size(), std::size_t(2), ImportWait);
        const auto& refusal = catcher.messages().back();
        QCOMPARE(refusal.icon, QMessageBox::Critical);
        QVERIFY2(refusal.text.endsWith(
                     QStringLiteral(
                         "»:\nэтот фотометрический файл уже добавлен: из него сделан тип 9 (") +
                     name + QStringLiteral(")")),
                 qPrintable(refusal.text));
        QVERIFY2(!refusal.text.contains(QStringLiteral("again")), qPrintable(refusal.text));
        QCOMPARE(LoadCatalogue(fixture.userFolder()).size(), std::size_t(9));
    }

    // Files dropped while an import runs wait for it; one message tells about all of them.
    void filesDroppedMeanwhileJoinTheImport() {
        ImportFixture fixture;
        std::filesystem::current_path(fixture.bundled());
        const auto window = test::StartMainWindow();
        QVERIFY(window);

        MessageCatcher catcher;
        QVERIFY(DropFiles(window.get(), {fixture.GoodFile(), fixture.BadFile()}));
        QVERIFY(DropFiles(window.get(), {fixture.OtherGoodFile()})); // before the first is done
        QTRY_COMPARE_WITH_TIMEOUT(catcher.messages().size(), std::size_t(1), ImportWait);
        QTest::qWait(200);
        QCOMPARE(catcher.messages().size(), std::size_t(1));

        const QString text = catcher.messages().front().text;
        QVERIFY2(text.contains(QStringLiteral("Добавлен тип светильника 9: ")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Добавлен тип светильника 10: ")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Не удалось добавить светильник")), qPrintable(text));
        QCOMPARE(window->controls().Luminame->count(), 10);
        QCOMPARE(window->controls().Luminame->currentIndex(), 8); // the first new one
    }

    // Drags without local files (text, web links) are not taken as files.
    void otherDragsAreNotFiles() {
        ImportFixture fixture;
        std::filesystem::current_path(fixture.bundled());
        const auto window = test::StartMainWindow();
        QVERIFY(window);
        QMimeData data;
        data.setUrls({QUrl(QStringLiteral("https://example.com/lamp.ldt"))});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QVERIFY(!enter.isAccepted());
    }

    // Each real manufacturer's file of the tests, dropped on its own: a type that the window
    // selects, shows the picture of and counts luminaires with.
    void eachRealFileBecomesAWorkingType_data() {
        QTest::addColumn<QString>("file");
        const std::filesystem::path testdata = test::SourceDir / "photometry/tests/testdata";
        for (const char* name :
             {"real/1.IES", "real/3.IES", "real/4.IES", "real/5.IES", "real/6.IES", "real/7.IES",
              "glare/sample_01.ldt", "glare/sample_02.ldt", "glare/sample_11.ldt"}) {
            QTest::newRow(name) << QString::fromStdString((testdata / name).string());
        }
    }
    void eachRealFileBecomesAWorkingType() {
        QFETCH(QString, file);
        ImportFixture fixture;
        fixture.WorkInUserDatabase();
        const auto window = test::StartMainWindow();
        QVERIFY(window);
        const MainWindowControls& c = window->controls();

        MessageCatcher catcher;
        QVERIFY(DropFiles(window.get(), {file}));
        QTRY_COMPARE_WITH_TIMEOUT(catcher.messages().size(), std::size_t(1), ImportWait);
        const QString text = catcher.messages().front().text;
        QVERIFY2(text.startsWith(QStringLiteral("Добавлен тип светильника 9: «")),
                 qPrintable(text));
        QCOMPARE(c.Luminame->currentIndex(), 8);
        QVERIFY(!c.Luminaire->pixmap().isNull());
        QVERIFY(c.Lampname->count() >= 1);
        window->Calculate();
        QVERIFY2(c.Nolums->text().toInt() >= 1, qPrintable(c.Nolums->text()));
    }
};

ZORVEL_QTEST_MAIN(ImportTest)
#include "import_test.moc"
