// The main window sees its catalogue changed by another program while it runs: new types are
// listed, the chosen type stays chosen wherever it moves, a type removed under it leaves
// nothing loaded, and a catalogue broken meanwhile changes nothing on screen.

#include "testsupport/qt_test_main.h"
#include "ui/tests/photometric_import_fixture.h"
#include "widgets/tests/message_catcher.h"

#include "db/change/database_remove.h"
#include "db/change/database_rename.h"
#include "db/files/catalogue.h"
#include "importer/luminaire_import.h"
#include "pictures/polar_picture.h"
#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "ui/start_up.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <filesystem>
#include <fstream>

using namespace zorvel;
using test::ImportFixture;

namespace {

// A change is listed once the folder's watch has reported it and things were quiet a moment.
constexpr int ListWait = 5'000; // ms

} // namespace

class CatalogueWatchTest : public QObject {
    Q_OBJECT

private slots:
    void changesByAnotherProgramAreListed() {
        // Created before the program changes to its database, as the program's start does.
        ImportFixture fixture;
        std::filesystem::current_path(fixture.root());
        WriteShowTips(0);
        const auto window = std::make_unique<Zorvel>();
        fixture.WorkInUserDatabase();
        const std::filesystem::path folder = fixture.userFolder();
        QVERIFY(StartUp(*window));
        const MainWindowControls& c = window->controls();
        c.Luminame->setCurrentIndex(2);
        const QString chosen = c.Luminame->currentText();
        const std::size_t lamps = window->lampList().size();
        QVERIFY(lamps > 1);
        c.Lampname->setCurrentIndex(1);
        test::MessageCatcher catcher;

        // A type added at the end: listed, the choice and its lamp kept.
        importer::ImportRequest request;
        request.photometricFile = fixture.GoodFile().toStdString();
        importer::ImportLuminaireType(folder, request, pictures::PolarPictureJpeg);
        QTRY_COMPARE_WITH_TIMEOUT(c.Luminame->count(), 9, ListWait);
        QCOMPARE(c.Luminame->currentIndex(), 2);
        QCOMPARE(c.Lampname->currentIndex(), 1);

        // The first type removed: the chosen one moves up and stays loaded.
        RemoveLuminaireType(folder, 0);
        QTRY_COMPARE_WITH_TIMEOUT(c.Luminame->count(), 8, ListWait);
        QCOMPARE(c.Luminame->currentIndex(), 1);
        QCOMPARE(c.Luminame->currentText(), chosen);
        QCOMPARE(window->lampList().size(), lamps);
        QCOMPARE(c.Lampname->currentIndex(), 1);

        // The chosen type renamed: the new name, still chosen.
        RenameLuminaireType(folder, 1, "Мой светильник");
        QTRY_COMPARE_WITH_TIMEOUT(c.Luminame->currentText(), QStringLiteral("Мой светильник"),
                                  ListWait);
        QCOMPARE(c.Luminame->currentIndex(), 1);
        window->Calculate();
        QVERIFY(c.Nolums->text().toInt() >= 1);

        // The chosen type removed: nothing chosen, nothing loaded, as before the first choice.
        RemoveLuminaireType(folder, 1);
        QTRY_COMPARE_WITH_TIMEOUT(c.Luminame->count(), 7, ListWait);
        QCOMPARE(c.Luminame->currentIndex(), -1);
        QCOMPARE(c.Lampname->count(), 0);
        QVERIFY(window->lampList().empty());
        QVERIFY(!window->utilTable().has_value());
        QVERIFY(c.Luminaire->pixmap().isNull());

        // A catalogue broken meanwhile (an editor saving it by hand): the list stays, silently.
        std::ofstream(folder / CatalogueFileName, std::ios::binary) << "9\r\n\"Half";
        QTest::qWait(600);
        QCOMPARE(c.Luminame->count(), 7);
        QVERIFY(catcher.messages().empty());
    }
};

ZORVEL_QTEST_MAIN(CatalogueWatchTest)
#include "catalogue_watch_test.moc"
