// zorvel-db import: each photometric file becomes a type that the program's own readers read
// back, with the factors its light distribution gives; a failed import leaves the database
// byte for byte as it was.

#include "dbtool/tests/cli_fixture.h"

#include "db/check/photometric_file_check.h"
#include "db/files/catalogue.h"
#include "db/files/luminaire_files.h"
#include "importer/type_draft.h"
#include "photometry/direct_ratio.h"
#include "photometry/flux_code.h"
#include "photometry/formats/photometric_file.h"
#include "photometry/interreflection.h"
#include "photometry/light_distribution.h"
#include "testsupport/qt_test_main.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace zorvel;
using test::CliFixture;
using test::CliRun;

namespace {

const std::filesystem::path FixtureLdt = test::SourceDir / "dbtool/tests/testdata/downlight.ldt";
const std::filesystem::path RealFiles = test::SourceDir / "photometry/tests/testdata/real";

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

constexpr double Pi = std::numbers::pi;

// What the file's light distribution gives, when it is known in closed form.
enum class Expected {
    CosineFixture, // downlight.ldt: the closed form below
    RealFile,      // a manufacturer's absolute file: a table the model can give (FitsTheModel)
};

// downlight.ldt holds 420 cos^3(gamma) cd/klm below the horizontal and 15 |cos gamma| above
// it, the same in every plane: 2 pi 420 / 4 = 210 pi lm of each 1000 lamp lumens leave
// downward and 2 pi 15 / 2 = 15 pi upward; the share of the downward flux within gamma is
// 1 - cos^4(gamma). Through the inter-reflection model, whose factors for given ratios are
// checked against a published table in the photometry tests, these give the table below.
FactorRows CosineFixtureTable(bool lm57) {
    const double downward = 0.21 * Pi;
    const double upward = 0.015 * Pi;
    const auto within = [](double cosine) { return 100 * (1 - std::pow(cosine, 4)); };
    const photometry::PerRoomIndex fluxCodeRatios =
        photometry::DirectRatios({within(0.75), within(0.5), within(0.25), 100});
    photometry::ZoneShares zones{};
    for (std::size_t zone = 0; zone < zones.size(); ++zone) {
        const auto cosine = [](double degrees) { return std::cos(degrees * Pi / 180); };
        zones[zone] = std::pow(cosine(10.0 * zone), 4) - std::pow(cosine(10.0 * (zone + 1)), 4);
    }
    FactorRows table{};
    for (std::size_t row = 0; row < UtilTableRows; ++row) {
        const double directRatio =
            lm57 ? photometry::ZonalDirectRatio(zones, 5 / RowRoomIndex[row]) : fluxCodeRatios[row];
        for (std::size_t column = 0; column < UtilFactorColumns; ++column) {
            table[row][column] = photometry::UtilizationFactor(
                RowRoomIndex[row], ColumnReflectances[column], {downward, upward, directRatio});
        }
    }
    return table;
}

// The file stores the distribution at every 10 degrees, and the program draws straight lines
// between the samples: against the closed form that makes the downward flux 0.75 % larger
// (factors up by as much as 0.007) and the flux code's shares 0.2 to 0.75 percentage points
// smaller (direct ratios, and so factors, down), and the two partly cancel. The factors land
// within 0.005 of the closed form's, plus the half thousandth that the table file rounds.
constexpr double CosineFixtureTolerance = 0.005 + 0.0005;

void CompareFactors(const UtilTable& stored, const FactorRows& expected, double tolerance) {
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            const double value =
                expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            QVERIFY2(std::abs(stored.at(column, row) - value) <= tolerance,
                     qPrintable(QStringLiteral("row %1 column %2: %3 stored, %4 expected")
                                    .arg(row)
                                    .arg(column)
                                    .arg(stored.at(column, row))
                                    .arg(value)));
        }
    }
}

// The inter-reflection model is linear in what the luminaire sends to the room. Per unit of
// lamp flux: `missing` for downward light that misses the working plane, `direct` for downward
// light that falls on it directly, `upward` for upward light.
struct ModelWeights {
    double missing = 0;
    double direct = 0;
    double upward = 0;
};

ModelWeights WeightsOf(int row, int column) {
    const double k = RowRoomIndex[static_cast<std::size_t>(row)];
    const Reflectances& room = ColumnReflectances[static_cast<std::size_t>(column)];
    return {photometry::UtilizationFactor(k, room, {1, 0, 0}),
            photometry::UtilizationFactor(k, room, {1, 0, 1}),
            photometry::UtilizationFactor(k, room, {0, 1, 0})};
}

// An absolute file sends all its flux out: a share u upward and 1 - u downward, of which a
// share D falls directly on the working plane. A factor is then
//   missing + u (upward - missing) + x (direct - missing),   x = (1 - u) D,
// linear in u and x. Each row of the stored table is fitted by least squares over its seven
// columns; the fit must leave no more than the table's rounding (a thousandth, with the
// rounding of the fitted values), give every row an uplight share within `uplight` (what the
// manufacturer's file is known to send upward, widened by the percent that fitting
// rounded factors wanders), and a direct ratio between 0 and 1 that rises with the room
// index.
struct Share {
    double low = 0;
    double high = 0;
};
constexpr double FitWander = 0.01;

void FitsTheModel(const UtilTable& stored, Share uplight) {
    double lastDirectRatio = 0;
    for (int row = 0; row < UtilTableRows; ++row) {
        // Normal equations of the fit in (u, x).
        double uu = 0, ux = 0, xx = 0, uy = 0, xy = 0;
        for (int column = 0; column < UtilFactorColumns; ++column) {
            const ModelWeights w = WeightsOf(row, column);
            const double du = w.upward - w.missing;
            const double dx = w.direct - w.missing;
            const double y = stored.at(column, row) - w.missing;
            uu += du * du;
            ux += du * dx;
            xx += dx * dx;
            uy += du * y;
            xy += dx * y;
        }
        const double determinant = uu * xx - ux * ux;
        QVERIFY(determinant > 0);
        const double u = (uy * xx - xy * ux) / determinant;
        const double x = (xy * uu - uy * ux) / determinant;
        for (int column = 0; column < UtilFactorColumns; ++column) {
            const ModelWeights w = WeightsOf(row, column);
            const double fitted =
                w.missing + u * (w.upward - w.missing) + x * (w.direct - w.missing);
            QVERIFY2(std::abs(stored.at(column, row) - fitted) <= 0.001,
                     qPrintable(QStringLiteral("row %1 column %2: %3 stored, %4 by the model")
                                    .arg(row)
                                    .arg(column)
                                    .arg(stored.at(column, row))
                                    .arg(fitted)));
        }
        QVERIFY2(u >= uplight.low && u <= uplight.high,
                 qPrintable(QStringLiteral("row %1: uplight %2").arg(row).arg(u)));
        const double directRatio = x / (1 - u);
        QVERIFY2(directRatio > lastDirectRatio && directRatio < 1,
                 qPrintable(QStringLiteral("row %1: direct ratio %2").arg(row).arg(directRatio)));
        lastDirectRatio = directRatio;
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

Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(Share)

class ImportTest : public QObject {
    Q_OBJECT

private slots:
    void importReadBackByTheProgramsReaders_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("lm57");
        QTest::addColumn<Expected>("expected");
        QTest::addColumn<Share>("uplight"); // of a real file: its known share of upward light
        QTest::newRow("LDT, defaults") << Text(FixtureLdt.string()) << QStringList() << 1.15
                                       << false << Expected::CosineFixture << Share{};
        QTest::newRow("LDT, name, ratio, lm57")
            << Text(FixtureLdt.string())
            << QStringList{"--name",   QString::fromUtf8("Даунлайт «ДЛ» №2, 2x26"),
                           "--ratio",  "1.3",
                           "--method", "lm57"}
            << 1.3 << true << Expected::CosineFixture << Share{};
        const QStringList real = QDir(Text(RealFiles.string()))
                                     .entryList({"*.IES", "*.ies", "*.LDT", "*.ldt"}, QDir::Files);
        for (const QString& name : real) {
            // 1.IES sends 24 % of its light upward (a whole percent, so 23.5 to 24.5); the
            // others are downlights and high-bay luminaires with under 2 % above the horizontal.
            const Share known = name == "1.IES" ? Share{0.235, 0.245} : Share{0, 0.02};
            const Share uplight{known.low - FitWander, known.high + FitWander};
            QTest::newRow(qPrintable(name))
                << Text((RealFiles / name.toStdString()).string()) << QStringList() << 1.15 << false
                << Expected::RealFile << uplight;
        }
    }
    void importReadBackByTheProgramsReaders() {
        QFETCH(QString, file);
        QFETCH(QStringList, options);
        QFETCH(double, ratio);
        QFETCH(bool, lm57);
        QFETCH(Expected, expected);
        QFETCH(Share, uplight);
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

        // The type's texts and lamps as the importer drafts them from the file.
        const auto data = photometry::ReadPhotometricFile(file.toStdString());
        const std::optional<std::string> name =
            options.contains("--name")
                ? std::optional<std::string>(options[options.indexOf("--name") + 1].toStdString())
                : std::nullopt;
        const auto draft = importer::DraftType(data, photometry::ReferenceFlux(data), {name, {}},
                                               std::filesystem::path(file.toStdString()).stem());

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
        if (expected == Expected::CosineFixture) {
            CompareFactors(table, CosineFixtureTable(lm57), CosineFixtureTolerance);
        } else {
            FitsTheModel(table, uplight);
        }
        CheckBelievable(table);
        const QImage picture(
            Text(LuminaireFilePath(added.PictureFile, fixture.database()).string()));
        // Drawn in the proportions of the main window's 1308 x 1068 twips frame, to a pixel.
        QVERIFY(!picture.isNull());
        QVERIFY(std::abs(picture.width() * 1068 - picture.height() * 1308) < 1308);

        // import prints the table as show prints it back from the table file, cell for cell.
        const CliRun show =
            fixture.run({"show", std::to_string(after.size()), fixture.database().string()});
        QCOMPARE(show.status, 0);
        const auto tableOf = [](const std::string& out) {
            return out.substr(std::min(out.find("ceiling %"), out.size()));
        };
        QVERIFY(!tableOf(show.out).empty());
        QCOMPARE(Text(tableOf(run.out)), Text(tableOf(show.out)));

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

ZORVEL_QTEST_MAIN(ImportTest)
#include "import_test.moc"
