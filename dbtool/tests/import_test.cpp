// zorvel-db import: each photometric file becomes a type that the program's own readers read
// back exactly as computed; a failed import leaves the database byte for byte as it was.

#include "dbtool/tests/cli_fixture.h"

#include "db/catalogue.h"
#include "db/luminaire_files.h"
#include "db/photometric_file_check.h"
#include "importer/type_draft.h"
#include "photometry/factor_table.h"
#include "photometry/light_distribution.h"
#include "photometry/photometric_file.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QtTest>

#include <cmath>

using namespace zorvel;
using test::CliFixture;
using test::CliRun;

namespace {

const std::filesystem::path FixtureLdt = test::SourceDir / "dbtool/tests/testdata/downlight.ldt";
const std::filesystem::path RealFiles = test::SourceDir / "photometry/tests/testdata/real";

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Every factor within what the table file's encoding keeps (thousandths).
void CompareFactors(const UtilTable& stored, const FactorRows& computed) {
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            const double expected =
                computed[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            QVERIFY2(std::abs(stored.at(column, row) - expected) <= 0.0005 + 1e-12,
                     qPrintable(QStringLiteral("row %1 column %2: %3 stored, %4 computed")
                                    .arg(row)
                                    .arg(column)
                                    .arg(stored.at(column, row))
                                    .arg(expected)));
        }
    }
}

// What a lighting engineer expects of any table: factors above 0 and below about 1.3, rising
// with the room index, falling as the reflectances fall (70/50/30 against 30/10/10).
void CheckBelievable(const UtilTable& table) {
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            QVERIFY(table.at(column, row) > 0.05 && table.at(column, row) < 1.3);
        }
        QVERIFY(table.at(0, row) >= table.at(6, row));
        if (row > 0) {
            QVERIFY(table.at(0, row) >= table.at(0, row - 1));
        }
    }
}

} // namespace

class ImportTest : public QObject {
    Q_OBJECT

private slots:
    void importReadBackByTheProgramsReaders_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("lm57");
        QTest::newRow("LDT, defaults")
            << Text(FixtureLdt.string()) << QStringList() << 1.15 << false;
        QTest::newRow("LDT, name, ratio, lm57")
            << Text(FixtureLdt.string())
            << QStringList{"--name",   QString::fromUtf8("Даунлайт «ДЛ» №2, 2x26"),
                           "--ratio",  "1.3",
                           "--method", "lm57"}
            << 1.3 << true;
        const QStringList real = QDir(Text(RealFiles.string()))
                                     .entryList({"*.IES", "*.ies", "*.LDT", "*.ldt"}, QDir::Files);
        for (const QString& name : real) {
            QTest::newRow(qPrintable(name)) << Text((RealFiles / name.toStdString()).string())
                                            << QStringList() << 1.15 << false;
        }
    }
    void importReadBackByTheProgramsReaders() {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(double, ratio);
        QFETCH(bool, lm57);
        CliFixture fixture;
        const auto before = LoadCatalogue(fixture.database());

        std::vector<std::string> args{"import", file.toStdString()};
        for (const QString& option : options) {
            args.push_back(option.toStdString());
        }
        args.push_back(fixture.database().string());
        const CliRun run = fixture.run(args);
        QVERIFY2(run.status == 0, run.err.c_str());
        QVERIFY(run.err.empty());
        QVERIFY2(run.out.starts_with("added type " + std::to_string(before.size() + 1) + ": "),
                 run.out.c_str());

        // What the file gives, computed here through the same library calls.
        const auto data = photometry::ReadPhotometricFile(file.toStdString());
        const std::optional<std::string> name =
            options.contains("--name")
                ? std::optional<std::string>(options[options.indexOf("--name") + 1].toStdString())
                : std::nullopt;
        const auto draft = importer::DraftType(data, photometry::ReferenceFlux(data), {name, {}},
                                               std::filesystem::path(file.toStdString()).stem());
        const auto factors = photometry::ComputeFactorTable(
            photometry::SummariseDistribution(data),
            lm57 ? photometry::DirectRatioMethod::Lm57 : photometry::DirectRatioMethod::FluxCode);

        // Read back with the program's readers.
        const auto after = LoadCatalogue(fixture.database());
        QCOMPARE(after.size(), before.size() + 1);
        QVERIFY(std::equal(before.begin(), before.end(), after.begin()));
        const CatalogueRow& added = after.back();
        QCOMPARE(Text(added.DisplayName), Text(draft.displayName));
        QCOMPARE(added.AvgToMinRatio, ratio);
        const LampList lamps = ReadLampList(LuminaireFilePath(added.LampFile, fixture.database()));
        QCOMPARE(lamps.size(), draft.lamps.size());
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            QCOMPARE(Text(lamps[i].LampName), Text(draft.lamps[i].LampName));
            QCOMPARE(lamps[i].LampFlux, draft.lamps[i].LampFlux);
            QVERIFY(lamps[i].LampFlux > 0);
        }
        const UtilTable table =
            ReadUtilTable(LuminaireFilePath(added.TableFile, fixture.database()));
        CompareFactors(table, factors);
        CheckBelievable(table);
        const QImage picture(
            Text(LuminaireFilePath(added.PictureFile, fixture.database()).string()));
        // Drawn in the proportions of the main window's 1308 x 1068 twips frame, to a pixel.
        QVERIFY(!picture.isNull());
        QVERIFY(std::abs(picture.width() * 1068 - picture.height() * 1308) < 1308);

        // The database is sound afterwards.
        const CliRun check = fixture.run({"check", fixture.database().string()});
        QCOMPARE(Text(check.out), QString());
        QCOMPARE(check.status, 0);
    }

    void failedImportLeavesTheDatabaseUnchanged_data() {
        QTest::addColumn<QByteArray>("fileBytes"); // written as the file to import
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message"); // part of the error
        const QByteArray ldt = QByteArray::fromStdString(test::FileBytes(FixtureLdt));
        QTest::newRow("name windows-1251 cannot hold")
            << ldt << QStringList{"--name", QString::fromUtf8("Ÿ€ş")}
            << QString::fromUtf8("\"Ÿ\" (U+0178) has no place in the windows-1251 code page");
        QTest::newRow("name with a double quote")
            << ldt << QStringList{"--name", "say \"hi\""} << "cannot hold a double quote";
        QTest::newRow("lamp name windows-1251 cannot hold")
            << ldt << QStringList{"--lamp", QString::fromUtf8("光")}
            << QString::fromUtf8("\"光\" (U+5149) has no place in the windows-1251 code page");
        QTest::newRow("file's name windows-1251 cannot hold")
            << QByteArray("Łuk Lighting\r\n") + ldt.mid(ldt.indexOf('\n') + 1) << QStringList()
            << QString::fromUtf8("holds \"Ł\", which the database's code page (windows-1251) "
                                 "has no byte for; give it with --name");
        QTest::newRow("photometric file cut short")
            << ldt.left(ldt.size() / 2) << QStringList() << "lux.ldt: line ";
        QTest::newRow("IES with a tilt file")
            << QByteArray("IESNA:LM-63-2002\r\n[LUMINAIRE]X\r\nTILT=lamp.tlt\r\n1 1000 1 3 1 1 "
                          "2 0 0 0\r\n1 1 100\r\n0 45 90\r\n0\r\n100 50 0\r\n")
            << QStringList() << "lux.ies: line 3: tilt data in a separate file";
        QTest::newRow("no photometric data at all")
            << QByteArray("hello\n") << QStringList() << "lux.ldt: line 2: ";
        QTest::newRow("empty file") << QByteArray() << QStringList() << "lux.ldt: line 1: ";
    }
    void failedImportLeavesTheDatabaseUnchanged() {
        QFETCH(QByteArray, fileBytes);
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        CliFixture fixture;
        const bool ies = fileBytes.startsWith("IESNA");
        const auto file =
            fixture.folder().write(ies ? "lux.ies" : "lux.ldt", fileBytes.toStdString());
        const auto before = test::Snapshot(fixture.database());

        std::vector<std::string> args{"import", file.string()};
        for (const QString& option : options) {
            args.push_back(option.toStdString());
        }
        args.push_back(fixture.database().string());
        const CliRun run = fixture.run(args);
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.empty());
        QVERIFY2(run.err.starts_with("zorvel-db: "), run.err.c_str());
        QVERIFY2(run.err.find(message.toStdString()) != std::string::npos, run.err.c_str());
        QVERIFY(test::Snapshot(fixture.database()) == before);
    }

    // Without DIR the user's database is used, created from the bundled one the first time.
    void firstImportCreatesTheUserDatabase() {
        CliFixture fixture;
        QVERIFY(!std::filesystem::exists(fixture.userDatabase()));
        const CliRun first = fixture.run({"import", FixtureLdt.string()});
        QVERIFY2(first.status == 0, first.err.c_str());
        QCOMPARE(LoadCatalogue(fixture.userDatabase()).size(), std::size_t(9));
        // The same file again is refused: a type keeps it already.
        const CliRun refused = fixture.run({"import", FixtureLdt.string(), "--name", "Second"});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.find("--again") != std::string::npos, refused.err.c_str());
        QCOMPARE(LoadCatalogue(fixture.userDatabase()).size(), std::size_t(9));
        const CliRun second =
            fixture.run({"import", FixtureLdt.string(), "--name", "Second", "--again"});
        QVERIFY2(second.status == 0, second.err.c_str());
        const auto catalogue = LoadCatalogue(fixture.userDatabase());
        QCOMPARE(catalogue.size(), std::size_t(10));
        QCOMPARE(Text(catalogue.back().DisplayName), QStringLiteral("Second"));
        QVERIFY(catalogue[8].TableFile != catalogue[9].TableFile);
        // The bundled database itself is never written.
        QCOMPARE(LoadCatalogue(test::BundledData).size(), std::size_t(8));
    }

    // Several files in one call: each all or nothing, the refused one named with its line and
    // reason in the summary, the others added with their photometric files kept byte for byte.
    // The second file is the first in UTF-16 with another maker: its name is read, not garbled.
    void severalFilesEachAllOrNothingWithASummary() {
        CliFixture fixture;
        const std::string ldt = test::FileBytes(FixtureLdt);
        const QString utf16Text = QString::fromUtf8("Завод «Свет», Москва\r\n") +
                                  QString::fromStdString(ldt.substr(ldt.find('\n') + 1));
        std::string utf16 = "\xFF\xFE";
        for (const char16_t unit : utf16Text.toStdU16String()) {
            utf16 += static_cast<char>(unit & 0xFF);
            utf16 += static_cast<char>(unit >> 8);
        }
        const auto wide = fixture.folder().write("wide.ldt", utf16);
        const auto broken = fixture.folder().write("broken.ldt", ldt.substr(0, ldt.size() / 2));
        const CliRun run = fixture.run({"import", FixtureLdt.string(), broken.string(),
                                        wide.string(), fixture.database().string()});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.find("2 added, 1 refused\n") != std::string::npos, run.out.c_str());
        QVERIFY2(run.out.find("\nrefused " + broken.string() + ": line ") != std::string::npos,
                 run.out.c_str());
        QVERIFY2(run.out.find("added type 10: Завод «Свет» DL-226/K\n") != std::string::npos,
                 run.out.c_str());

        const auto catalogue = LoadCatalogue(fixture.database());
        QCOMPARE(catalogue.size(), std::size_t(10));
        QCOMPARE(Text(catalogue[9].DisplayName), QString::fromUtf8("Завод «Свет» DL-226/K"));
        const std::string sources[] = {ldt, utf16};
        for (std::size_t i = 0; i < 2; ++i) {
            const auto kept = KeptPhotometricFiles(fixture.database(), catalogue[8 + i].TableFile);
            QCOMPARE(kept.size(), std::size_t(1));
            QVERIFY(test::FileBytes(kept[0]) == sources[i]);
        }
    }

    // remove and rename on a database with one imported type, number 9.
    void removeAndRenameChangeOnlyWhatTheySay_data() {
        QTest::addColumn<QStringList>("args"); // DIR follows
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");     // part of what is printed
        QTest::addColumn<QStringList>("names");  // the last types' names after it
        QTest::addColumn<bool>("keptFileStays"); // type 9's photometric file
        const QString imported = QStringLiteral("Zorvel test fixtures DL-226/K");
        const QString before8 = QString::fromUtf8("С призматическим рассеивателем");
        QTest::newRow("rename") << QStringList{"rename", "9", QString::fromUtf8("Даунлайт 2x26")}
                                << 0 << QString::fromUtf8("renamed type 9: Даунлайт 2x26")
                                << QStringList{before8, QString::fromUtf8("Даунлайт 2x26")} << true;
        QTest::newRow("renameRefusesAQuote") << QStringList{"rename", "9", "say \"hi\""} << 1
                                             << QStringLiteral("cannot hold a double quote")
                                             << QStringList{before8, imported} << true;
        QTest::newRow("remove") << QStringList{"remove", "9"} << 0 << "removed type 9: " + imported
                                << QStringList{before8} << false;
        QTest::newRow("removeExpectingItsName")
            << QStringList{"remove", "9", "--expect", imported} << 0
            << QStringLiteral("files deleted: Dbase/DOWNLIGH.TBL Dbase/DOWNLIGH.LMP "
                              "Dbase/DOWNLIGH.JPG Dbase/DOWNLIGH.LDT")
            << QStringList{before8} << false;
        QTest::newRow("removeExpectingAnotherName")
            << QStringList{"remove", "9", "--expect", before8} << 1
            << QString::fromUtf8("type 9 is \"") + imported + "\", not \"" + before8
            << QStringList{before8, imported} << true;
        QTest::newRow("removeBeyondTheList")
            << QStringList{"remove", "10"} << 1 << QStringLiteral("the catalogue has no type 10")
            << QStringList{before8, imported} << true;
    }
    void removeAndRenameChangeOnlyWhatTheySay() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QStringList, names);
        QFETCH(bool, keptFileStays);
        CliFixture fixture;
        const CliRun import =
            fixture.run({"import", FixtureLdt.string(), fixture.database().string()});
        QVERIFY2(import.status == 0, import.err.c_str());
        const std::string tableFile = LoadCatalogue(fixture.database()).back().TableFile;

        std::vector<std::string> line;
        for (const QString& arg : args) {
            line.push_back(arg.toStdString());
        }
        line.push_back(fixture.database().string());
        const CliRun run = fixture.run(line);
        QCOMPARE(run.status, status);
        const std::string said = run.out + run.err;
        QVERIFY2(said.find(output.toStdString()) != std::string::npos, said.c_str());

        const auto catalogue = LoadCatalogue(fixture.database());
        QStringList last;
        for (std::size_t i = 7; i < catalogue.size(); ++i) {
            last << Text(catalogue[i].DisplayName);
        }
        QCOMPARE(last, names);
        QCOMPARE(KeptPhotometricFiles(fixture.database(), tableFile).size(),
                 std::size_t(keptFileStays ? 1 : 0));
        QVERIFY(test::Snapshot(fixture.database()).count("zorvel.journal") == 0);
    }
};

QTEST_MAIN(ImportTest)
#include "import_test.moc"
