// zorvel-db check: silent on a sound database; on a broken one every problem named, one line
// each as FILE: field N: reason (line N for a kept photometric file), with exit status 1.

#include "dbtool/tests/cli_fixture.h"
#include "dbtool/tests/text_lines.h"
#include "testsupport/qt_test_main.h"

#include <QtTest>

#include <functional>
#include <sstream>

using namespace zorvel;
using test::CliFixture;
using test::CliRun;

using zorvel::test::Lines;

namespace {

using Breakage = std::function<void(const CliFixture&)>;

void Write(const CliFixture& fixture, const std::string& name, const std::string& bytes) {
    fixture.folder().write(std::filesystem::path("db") / name, bytes);
}

void Remove(const CliFixture& fixture, const std::string& name) {
    std::filesystem::remove(fixture.database() / name);
}

// The bundled catalogue with `from` replaced by `to` (windows-1251 bytes).
void EditCatalogue(const CliFixture& fixture, const std::string& from, const std::string& to) {
    std::string catalogue = test::FileBytes(fixture.database() / "zorvel.ini");
    const auto at = catalogue.find(from);
    QVERIFY(at != std::string::npos);
    catalogue.replace(at, from.size(), to);
    Write(fixture, "zorvel.ini", catalogue);
}

// The bundled type's EULUMDAT file with the first line that reads `from` changed to `to`.
void EditLdt(const CliFixture& fixture, const std::string& name, const std::string& from,
             const std::string& to) {
    std::string bytes = test::FileBytes(fixture.database() / name);
    const auto at = bytes.find("\r\n" + from + "\r\n");
    QVERIFY(at != std::string::npos);
    bytes.replace(at + 2, from.size(), to);
    Write(fixture, name, bytes);
}

std::string Table(int numbers, const std::string& value) {
    std::string text;
    for (int i = 0; i < numbers; ++i) {
        text += value + (i % 7 == 6 ? "\r\n" : ",");
    }
    return text;
}

} // namespace

Q_DECLARE_METATYPE(Breakage)

class CheckTest : public QObject {
    Q_OBJECT

private slots:
    void soundDatabasesPrintNothing() {
        CliFixture fixture;
        for (const auto& folder : {test::BundledData, fixture.database()}) {
            const CliRun run = fixture.run({"check", folder.string()});
            QCOMPARE(QString::fromStdString(run.out), QString());
            QCOMPARE(QString::fromStdString(run.err), QString());
            QCOMPARE(run.status, 0);
        }
    }

    void everyProblemNamed_data() {
        QTest::addColumn<Breakage>("breakage");
        // Each must begin a line of its own, in this order of the lines.
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("no catalogue")
            << Breakage([](const CliFixture& f) { Remove(f, "zorvel.ini"); })
            << QStringList{"zorvel.ini: "};
        QTest::newRow("catalogue ends early")
            << Breakage([](const CliFixture& f) { EditCatalogue(f, "8\r\n", "9\r\n"); })
            << QStringList{"zorvel.ini: field 42: "};
        QTest::newRow("ratio is text") << Breakage([](const CliFixture& f) {
            EditCatalogue(f, "\"RASTR418.JPG\",1.1", "\"RASTR418.JPG\",abc");
        }) << QStringList{"zorvel.ini: field 6: "};
        QTest::newRow("file name leaves the folder") << Breakage([](const CliFixture& f) {
            EditCatalogue(f, "\"OPAL.TBL\"", "\"../OPAL.TBL\"");
        }) << QStringList{"zorvel.ini: field 8: "};
        QTest::newRow("lamp list missing")
            << Breakage([](const CliFixture& f) { Remove(f, "Dbase/OPAL.LMP"); })
            << QStringList{"Dbase/OPAL.LMP: "};
        QTest::newRow("lamp flux is text") << Breakage([](const CliFixture& f) {
            Write(f, "Dbase/OPAL.LMP", "2\r\n\"A\",bright\r\n\"B\",100\r\n");
        }) << QStringList{"Dbase/OPAL.LMP: field 3: "};
        QTest::newRow("table one number short")
            << Breakage([](const CliFixture& f) { Write(f, "Dbase/PODVES.TBL", Table(69, "700")); })
            << QStringList{"Dbase/PODVES.TBL: field 70: "};
        QTest::newRow("negative factor")
            << Breakage([](const CliFixture& f) { Write(f, "Dbase/PODVES.TBL", Table(70, "100")); })
            << QStringList{"Dbase/PODVES.TBL: field 1: "};
        QTest::newRow("picture missing")
            << Breakage([](const CliFixture& f) { Remove(f, "Dbase/LED600.JPG"); })
            << QStringList{"Dbase/LED600.JPG: "};
        QTest::newRow("picture not an image") << Breakage([](const CliFixture& f) {
            Write(f, "Dbase/PRIZMA.JPG", "\xFF\xD8\xFF this is no JPEG at all");
        }) << QStringList{"Dbase/PRIZMA.JPG: "};
        // Line 6 of an EULUMDAT file is the number of gamma angles (181 every degree).
        QTest::newRow("kept EULUMDAT file broken")
            << Breakage([](const CliFixture& f) { EditLdt(f, "Dbase/OPAL.LDT", "181", "many"); })
            << QStringList{"Dbase/OPAL.LDT: line 6: "};
        QTest::newRow("kept IES file beside a type") << Breakage([](const CliFixture& f) {
            Write(f, "Dbase/prizma.ies", "IESNA:LM-63-2002\r\nTILT=NONE\r\n1 1000\r\n");
        }) << QStringList{"Dbase/prizma.ies: "};
        QTest::newRow("three problems in three files") << Breakage([](const CliFixture& f) {
            Remove(f, "Dbase/OPAL.LMP");
            Write(f, "Dbase/PODVES.TBL", Table(69, "700"));
            Write(f, "Dbase/PRIZMA.JPG", "GIF89a broken");
        }) << QStringList{"Dbase/OPAL.LMP: ", "Dbase/PODVES.TBL: field 70: ", "Dbase/PRIZMA.JPG: "};
    }
    void everyProblemNamed() {
        QFETCH(Breakage, breakage);
        QFETCH(QStringList, problems);
        CliFixture fixture;
        breakage(fixture);
        const CliRun run = fixture.run({"check", fixture.database().string()});
        QCOMPARE(run.status, 1);
        QCOMPARE(QString::fromStdString(run.err), QString());
        const auto lines = Lines(run.out);
        QVERIFY2(lines.size() >= static_cast<std::size_t>(problems.size()), run.out.c_str());
        std::size_t next = 0;
        for (const QString& problem : problems) {
            const std::string wanted = problem.toStdString();
            while (next < lines.size() && !lines[next].starts_with(wanted)) {
                ++next;
            }
            QVERIFY2(next < lines.size(),
                     qPrintable(problem + "\nmissing from:\n" + QString::fromStdString(run.out)));
            ++next;
        }
        // Every line has the form "FILE: field N: reason" or "FILE: reason".
        for (const auto& line : lines) {
            const auto colon = line.find(": ");
            QVERIFY2(colon != std::string::npos && colon > 0 && line.size() > colon + 2,
                     line.c_str());
        }
    }
};

ZORVEL_QTEST_MAIN(CheckTest)
#include "check_test.moc"
