// A type imported from a manufacturer's file, seen in the program: it is listed in Luminame,
// its lamps fill Lampname, its picture shows, and Calculate gives a believable count.

#include "dbtool/tests/cli_fixture.h"

#include "db/files/catalogue.h"
#include "db/files/luminaire_files.h"
#include "testsupport/qt_test_main.h"
#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "ui/start_up.h"
#include "widgets/tests/message_catcher.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace zorvel;
using test::CliFixture;
using test::CliRun;
using test::MessageCatcher;

namespace {

const std::filesystem::path RealFiles = test::SourceDir / "photometry/tests/testdata/real";

} // namespace

class MainWindowImportTest : public QObject {
    Q_OBJECT

private slots:
    void importedTypeInTheMainWindow_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("LDT downlight") << QString::fromStdString(
            (test::SourceDir / "dbtool/tests/testdata/downlight.ldt").string());
        for (const char* name : {"1.IES", "3.IES", "7.IES"}) {
            QTest::newRow(name) << QString::fromStdString((RealFiles / name).string());
        }
    }
    void importedTypeInTheMainWindow() {
        QFETCH(QString, file);
        CliFixture fixture;
        const CliRun run = fixture.run({"import", file.toStdString(), fixture.database().string()});
        QVERIFY2(run.status == 0, run.err.c_str());
        const CatalogueRow added = LoadCatalogue(fixture.database()).back();
        const LampList lamps = ReadLampList(LuminaireFilePath(added.LampFile, fixture.database()));

        const QString previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(fixture.database().string()));
        WriteShowTips(0); // no tip window over the test
        {
            Zorvel window;
            QVERIFY(StartUp(window));
            const MainWindowControls& c = window.controls();
            QCOMPARE(c.Luminame->count(), 9);
            QCOMPARE(c.Luminame->itemText(8), QString::fromStdString(added.DisplayName));

            MessageCatcher catcher;
            c.Luminame->setCurrentIndex(8);
            QCOMPARE(c.Lampname->count(), static_cast<int>(lamps.size()));
            for (int i = 0; i < c.Lampname->count(); ++i) {
                QCOMPARE(c.Lampname->itemText(i),
                         QString::fromStdString(lamps[static_cast<std::size_t>(i)].LampName));
            }
            QCOMPARE(c.Lampname->currentIndex(), 0);
            QVERIFY(!c.Luminaire->pixmap().isNull());
            // The picture has its frame's proportions, to a pixel: the frame does not distort it.
            const QSize picture = c.Luminaire->pixmap().size();
            const QSize frame = c.Luminaire->size();
            QVERIFY(std::abs(picture.width() * frame.height() - picture.height() * frame.width()) <
                    frame.width());

            // The start room (6.5 x 9.5 m, offices 300 lx, Russian norms) with the first lamp.
            c.Appname->setCurrentIndex(0);
            c.Nlamps->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            QTest::mouseClick(c.Calcbutt, Qt::LeftButton);
            QVERIFY(catcher.messages().empty());
            bool number = false;
            const int count = c.Nolums->text().toInt(&number);
            QVERIFY2(number && count >= 1 && count <= 200, qPrintable(c.Nolums->text()));
        }
        QDir::setCurrent(previous);
    }
};

ZORVEL_QTEST_MAIN(MainWindowImportTest)
#include "main_window_import_test.moc"
