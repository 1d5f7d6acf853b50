// The program's start: the database folder it runs in, and the photometric files named on its
// command line, which become types of the user's database shown in the window.

#include "app/command_line.h"
#include "app/program_start.h"
#include "testsupport/message_texts.h"
#include "testsupport/qt_test_main.h"
#include "ui/tests/photometric_import_fixture.h"
#include "widgets/tests/message_catcher.h"

#include "db/files/catalogue.h"
#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "ui/tip_window.h"

#include <QComboBox>
#include <QtTest>

#include <filesystem>
#include <sstream>

using namespace zorvel;
using test::ImportFixture;
using test::MessageCatcher;
using test::SameFolder;

namespace {

CommandLine Parse(std::vector<std::string> arguments) {
    std::vector<const char*> argv{"zorvel"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

} // namespace

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    // `zorvel lamps/downlight.ldt` in a folder without a database: the program runs in the
    // user's database, which gets the type, and shows it selected.
    void filesOnTheCommandLineAreImported() {
        ImportFixture fixture;
        fixture.MakeUserDatabase();
        const auto start = fixture.root() / "projects";
        std::filesystem::create_directories(start / "lamps");
        std::filesystem::copy_file(ImportFixture::SourceFile("downlight.ldt"),
                                   start / "lamps/downlight.ldt");
        std::filesystem::current_path(start);

        MessageCatcher catcher;
        Zorvel window;
        std::ostringstream errors;
        QVERIFY(StartProgram(window, Parse({"lamps/downlight.ldt"}), ProcessEnvironment(), errors));
        QVERIFY(SameFolder(window.database().folder, fixture.userFolder()));
        QVERIFY(SameFolder(std::filesystem::current_path(), start)); // the start stays put
        QTRY_COMPARE_WITH_TIMEOUT(catcher.messages().size(), std::size_t(1), 30'000);
        QVERIFY2(catcher.messages().front().text.startsWith(
                     QStringLiteral("Добавлен тип светильника 9: ")),
                 qPrintable(catcher.messages().front().text));
        QCOMPARE(window.controls().Luminame->count(), 9);
        QCOMPARE(window.controls().Luminame->currentIndex(), 8);
        QCOMPARE(LoadCatalogue(fixture.userFolder()).size(), std::size_t(9));
        QVERIFY(errors.str().empty());
    }

    // With the tip of the day on, the file is imported while the tip is open; the window lists
    // the new type and says what was added only when the tip has closed.
    void filesAreImportedWhileTheTipIsOpen() {
        ImportFixture fixture;
        fixture.MakeUserDatabase();
        WriteShowTips(1);
        const auto start = fixture.root() / "projects";
        std::filesystem::create_directories(start);
        std::filesystem::copy_file(ImportFixture::SourceFile("downlight.ldt"),
                                   start / "downlight.ldt");
        std::filesystem::current_path(start);

        MessageCatcher catcher;
        Zorvel window;
        bool importedUnderTheTip = false;
        std::size_t messagesUnderTheTip = 0;
        int typesListedUnderTheTip = 0;
        test::WhenShown<zorvelTip>([&](zorvelTip* tip) {
            // The import has ended when the window's busy cursor is gone.
            importedUnderTheTip = QTest::qWaitFor(
                [&] {
                    return window.cursor().shape() != Qt::BusyCursor &&
                           LoadCatalogue(fixture.userFolder()).size() == 9;
                },
                30'000);
            QTest::qWait(20);
            messagesUnderTheTip = catcher.messages().size();
            typesListedUnderTheTip = window.controls().Luminame->count();
            tip->accept();
        });
        std::ostringstream errors;
        QVERIFY(StartProgram(window, Parse({"downlight.ldt"}), ProcessEnvironment(), errors));
        QVERIFY(importedUnderTheTip);
        QCOMPARE(messagesUnderTheTip, std::size_t(0));
        QCOMPARE(typesListedUnderTheTip, 8);
        QTRY_COMPARE(catcher.messages().size(), std::size_t(1));
        QVERIFY2(catcher.messages().front().text.startsWith(
                     QStringLiteral("Добавлен тип светильника 9: ")),
                 qPrintable(catcher.messages().front().text));
        QCOMPARE(window.controls().Luminame->count(), 9);
        QCOMPARE(window.controls().Luminame->currentIndex(), 8);
    }

    // No database in the start folder, none of the user's, no bundled one: the prescribed
    // message, and on standard error each folder looked in.
    void withoutAnyDatabaseSaysWhereItLooked() {
        ImportFixture fixture;
        std::filesystem::remove_all(fixture.bundled());
        const auto start = fixture.root() / "empty";
        std::filesystem::create_directories(start);
        std::filesystem::current_path(start);

        MessageCatcher catcher;
        Zorvel window;
        std::ostringstream errors;
        QVERIFY(!StartProgram(window, Parse({}), ProcessEnvironment(), errors));
        QCOMPARE(catcher.texts(),
                 QStringList{QString::fromUtf8(test::messages::ReinstallDatabase)});
        const std::string expected =
            "zorvel: no luminaire database (zorvel.ini) in " + start.string() + "\n" +
            "zorvel: no luminaire database (zorvel.ini) in " + fixture.userFolder().string() +
            "\n" + "zorvel: no luminaire database (zorvel.ini) in " + fixture.bundled().string() +
            "\n";
        QCOMPARE(errors.str(), expected);
    }
};

ZORVEL_QTEST_MAIN(ProgramStartTest)
#include "program_start_test.moc"
