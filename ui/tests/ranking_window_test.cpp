// The window "Подбор светильника" over the main window, on the bundled database: F3 opens it,
// the table fills off the window's thread, a chosen row becomes the main window's choice with
// the same figures as the design window shows, stop and close end the work, a broken type is
// a row that says so, the filter narrows the rows, and the table goes to CSV and PDF.

#include "testsupport/qt_test_main.h"
#include "ui/tests/started_main_window.h"

#include "ranking/ranking_order.h"
#include "report/calculation_report.h"
#include "ui/design_texts.h"
#include "ui/design_window.h"
#include "ui/main_window.h"
#include "ui/ranking_choice.h"
#include "ui/ranking_model.h"
#include "ui/ranking_texts.h"
#include "ui/ranking_window.h"
#include "ui/regional_separator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include <functional>
#include <set>

using namespace zorvel;

namespace {

// The bundled database with its photometric files in a temporary working directory; the
// catalogue may be repeated `copies` times, and a type with a missing table added at its end.
class RankingDatabase {
public:
    // Copies every file of data/Dbase into the temporary folder. It then writes a zorvel.ini whose
    // first line is the type count and whose next lines repeat the bundled entries copies times.
    // Start(150) is expected to give 1200 types, and brokenType adds one more after them.
    explicit RankingDatabase(int copies = 1, bool brokenType = false) {
        const QDir source(QStringLiteral(ZORVEL_SOURCE_DIR "/data"));
        QDir target(folder_.path());
        target.mkdir(QStringLiteral("Dbase"));
        const QDir dbase(source.filePath(QStringLiteral("Dbase")));
        for (const QString& name : dbase.entryList(QDir::Files)) {
            QFile::copy(dbase.filePath(name), target.filePath(QStringLiteral("Dbase/") + name));
        }
        QFile bundled(source.filePath(QStringLiteral("zorvel.ini")));
        bundled.open(QIODevice::ReadOnly);
        QList<QByteArray> lines = bundled.readAll().split('\n');
        // The number on the first line decides how many of the following lines are catalogue
        // entries. Lines after those are not carried over.
        const int types = lines.front().trimmed().toInt();
        QByteArray catalogue = QByteArray::number(types * copies + (brokenType ? 1 : 0)) + "\n";
        for (int copy = 0; copy < copies; ++copy) {
            for (int k = 1; k <= types; ++k) {
                catalogue += lines[k].trimmed() + "\n";
            }
        }
        if (brokenType) {
            // The broken entry names a table file the copy never creates, so loading its type
            // fails.
            catalogue += "\"Broken\",\"MISSING.TBL\",\"OPAL.LMP\",\"OPAL.JPG\",1.1\n";
        }
        QFile file(target.filePath(QStringLiteral("zorvel.ini")));
        file.open(QIODevice::WriteOnly);
        file.write(catalogue);
        file.close();
        // The working directory moves to the folder and the destructor moves it back. A window
        // started afterwards reads this catalogue, and cleanup resets window_ before the database.
        previous_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
    }
    ~RankingDatabase() { QDir::setCurrent(previous_); }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QString previous_;
};

// Runs `open`, which shows a modal window of type W, and `inspect` on it once it is up; then
// closes it with Esc. True when the window came.
template <class W>
bool WithModal(const std::function<void()>& open, const std::function<void(W&)>& inspect) {
    // open() blocks in the modal window's own event loop, so only the 10 ms timer can reach the
    // window. It fires inside that loop and waits for a visible W as the active modal widget. It
    // then stops, runs inspect and presses Esc so that open() can return.
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible()) {
            return;
        }
        poll.stop();
        seen = true;
        inspect(*window);
        // inspect may already have closed the window, as a choice does; then no Esc is sent.
        if (window->isVisible()) {
            QTest::keyClick(window, Qt::Key_Escape);
        }
    });
    poll.start();
    open();
    // This stops the timer when no W ever appeared; seen tells the caller whether inspect ran.
    poll.stop();
    return seen;
}

// Joins every label's text, so a test can look for the window's wording without knowing which
// label holds it.
QString AllTexts(const QWidget& window) {
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        texts << label->text();
    }
    return texts.join(QLatin1Char('\n'));
}

// Formats a cell as the ranking table does, with the regional decimal separator. Expected texts
// therefore match on any locale.
QString Cell(const ranking::RankingRow& row, RankingColumn column) {
    return QString::fromStdString(RankingCell(row, column, RegionalDecimalSeparator()));
}

// Gives rows in the order shown: each row of the filter model is mapped back to its row in the
// source model, so sorting and filtering both show.
std::vector<ranking::RankingRow> ShownRows(const RankingWindow& window) {
    std::vector<ranking::RankingRow> rows;
    const RankingFilterModel& shown = window.Shown();
    for (int k = 0; k < shown.rowCount(); ++k) {
        rows.push_back(window.Model().Row(shown.mapToSource(shown.index(k, 0)).row()));
    }
    return rows;
}

} // namespace

class RankingWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RankingDatabase> database_;
    std::unique_ptr<Zorvel> window_;

    const MainWindowControls& c() const { return window_->controls(); }

    // Each test calls Start itself because the copies and the broken type vary. The room index is
    // computed straight on the record for 12 × 8 m, 3.2 m high with a 0.8 m plane, after European
    // norms are clicked; Appname 6 is the office.
    void Start(int copies = 1, bool brokenType = false) {
        database_ = std::make_unique<RankingDatabase>(copies, brokenType);
        window_ = test::StartMainWindow();
        QVERIFY(window_ != nullptr);
        // 12 x 8 m, 3.2 m high, European norms, an office (its UGR and U0 limits).
        QTest::mouseClick(c().Normselect[1], Qt::LeftButton);
        window_->design().ComputeRoomIndex(12, 8, 3.2, 0.8, nullptr);
        c().Appname->setCurrentIndex(6);
    }

    // A ranking window over the main window for its room, not shown.
    std::unique_ptr<RankingWindow>
    Ranking(std::function<void(const ranking::RankingRow&)> choose = {}) {
        // The request carries the database folder, the catalogue, and the design paired with the
        // room kind's position.
        ranking::RankingRequest request{window_->database().folder,
                                        window_->catalogue(),
                                        {window_->design(), c().Appname->currentIndex()}};
        return std::make_unique<RankingWindow>(window_.get(), std::move(request),
                                               std::make_shared<ranking::PhotometryStore>(),
                                               std::move(choose));
    }

private slots:
    void cleanup() {
        window_.reset();
        database_.reset();
    }

    // F3 on the main window opens the ranking window modally. Every check runs inside inspect
    // while that window is up.
    void f3OpensTheWindowWhichFillsAndRanks() {
        Start();
        const bool seen = WithModal<RankingWindow>(
            [&] { QTest::keyClick(window_.get(), Qt::Key_F3); },
            [&](RankingWindow& ranking) {
                QCOMPARE(ranking.windowTitle(), QString::fromUtf8("Подбор светильника"));
                for (const char* name :
                     {"RankingTable", "RankingFilter", "RankingCompliantOnly", "RankingProgress",
                      "RankingStop", "RankingPrint", "RankingSavePdf", "RankingSaveCsv",
                      "RankingChoose", "RankingClose", "RankingDetail", "RankingHeading"}) {
                    QVERIFY2(ranking.findChild<QWidget*>(QString::fromLatin1(name)) != nullptr,
                             name);
                }
                // Filling runs off the window's thread, so the wait allows up to a minute.
                QTRY_VERIFY_WITH_TIMEOUT(ranking.WorkFinished(), 60000);
                // 21 lamps in the bundled database, each with 1, 2 and 4 lamps a luminaire.
                QCOMPARE(ranking.Model().rowCount(), 63);
                const std::vector<ranking::RankingRow> rows = ShownRows(ranking);
                // The shown rows must already be in RanksBefore order, with no sorting by the
                // test.
                QVERIFY(std::is_sorted(rows.begin(), rows.end(), ranking::RanksBefore));
                // Once the work has finished, Stop is disabled.
                QVERIFY(
                    !ranking.findChild<QPushButton*>(QStringLiteral("RankingStop"))->isEnabled());
            });
        QVERIFY(seen);
        // Closing with Esc leaves no ranking window behind among the main window's children.
        QVERIFY(window_->findChildren<RankingWindow*>().isEmpty());
    }

    // The figures of a chosen row are those the main window and the design window show for
    // the same choice, which the choice makes through the main window's own lists.
    void aChosenRowIsTheMainAndDesignWindowsOwnChoice() {
        Start();
        auto ranking = Ranking();
        QTRY_VERIFY_WITH_TIMEOUT(ranking->WorkFinished(), 60000);
        const std::vector<ranking::RankingRow> rows = ShownRows(*ranking);
        QVERIFY(rows.size() > 20);
        int checked = 0;
        // Rows 0, 7 and 20 sample the top, the middle and near the end of the ranking.
        for (const std::size_t k : {std::size_t(0), std::size_t(7), std::size_t(20)}) {
            const ranking::RankingRow& row = rows[k];
            QVERIFY(row.design.has_value());
            // ChooseRankedRow sets the main window's lists and opens the design window modally, so
            // inspect runs while it is up.
            const bool seen = WithModal<DesignWindow>(
                [&] { QVERIFY(ChooseRankedRow(*window_, row)); },
                [&](DesignWindow& design) {
                    QVERIFY(design.findChild<QPushButton*>(QStringLiteral("DesignRanking")) !=
                            nullptr);
                    // The design is computed on its own thread and shown when ready.
                    if (design.View() == nullptr) {
                        QSignalSpy ready(&design, &DesignWindow::designReady);
                        QVERIFY(ready.wait(60000));
                    }
                    // The choice went through Luminame, Lampname and Nlamps, so those controls
                    // show the row's positions.
                    QCOMPARE(c().Luminame->currentIndex(), row.typePosition);
                    QCOMPARE(c().Lampname->currentIndex(), row.lampPosition);
                    QCOMPARE(c().Nlamps->currentText(), QString::number(row.lampsPerLuminaire));
                    QCOMPARE(window_->design().LampsPerLuminaire, row.lampsPerLuminaire);
                    QCOMPARE(c().Nolums->text(), Cell(row, RankingColumn::Count));
                    QVERIFY(design.View() != nullptr);
                    const design::RoomDesign& room = design.View()->room;
                    QCOMPARE(room.arrangement, row.design->arrangement);
                    QCOMPARE(room.placedIlluminance, row.design->placedIlluminance);
                    QVERIFY(room.pointCheck.has_value() && row.design->pointCheck.has_value());
                    // The ranking solves the room's exchange once for all its rows, the window
                    // iterates it to a millionth: the same far below U0's shown digits, which
                    // are compared as shown below.
                    QVERIFY(std::abs(room.pointCheck->uniformity -
                                     row.design->pointCheck->uniformity) < 1e-6);
                    QVERIFY(room.glare.has_value() && row.design->glare.has_value());
                    QCOMPARE(room.glare->alongLength, row.design->glare->alongLength);
                    QVERIFY(room.power.has_value() && row.design->power.has_value());
                    QCOMPARE(room.power->watts, row.design->power->watts);
                    // And as the design window words them.
                    const QString texts = AllTexts(design);
                    QVERIFY2(texts.contains(Cell(row, RankingColumn::Watts) +
                                            QString::fromUtf8(" Вт; ") +
                                            Cell(row, RankingColumn::WattsPerArea)),
                             qPrintable(texts));
                    QVERIFY2(texts.contains(Cell(row, RankingColumn::Uniformity)),
                             qPrintable(texts));
                    QVERIFY2(texts.contains(Cell(row, RankingColumn::Glare)), qPrintable(texts));
                    ++checked;
                });
            QVERIFY(seen);
        }
        // This confirms that inspect ran for all three rows, not only that a window came.
        QCOMPARE(checked, 3);
    }

    void enterOnTheTableChoosesTheRow() {
        Start();
        std::optional<ranking::RankingRow> chosen;
        auto ranking = Ranking([&](const ranking::RankingRow& row) { chosen = row; });
        ranking->show();
        QTRY_VERIFY_WITH_TIMEOUT(ranking->WorkFinished(), 60000);
        auto* table = ranking->findChild<QWidget*>(QStringLiteral("RankingTable"));
        table->setFocus();
        // Return on the table chooses the current row, which is the first shown. It calls choose
        // and hides the window.
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->typeName, ShownRows(*ranking).front().typeName);
        QVERIFY(!ranking->isVisible());
    }

    void stopAndCloseEndTheWorkWithWholeTypesOnly() {
        Start(150); // 1200 types
        auto ranking = Ranking();
        ranking->show();
        // Waiting for the first rows makes Stop arrive while the work is still going.
        QTRY_VERIFY(ranking->Model().rowCount() > 0);
        QTest::mouseClick(ranking->findChild<QPushButton*>(QStringLiteral("RankingStop")),
                          Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(ranking->WorkFinished(), 60000);
        QVERIFY(ranking->findChild<QLabel*>(QStringLiteral("RankingStatus"))
                    ->text()
                    .startsWith(QString::fromUtf8("Остановлено")));
        // Each type gives three rows, for 1, 2 and 4 lamps. Stopping keeps only whole types, so
        // every type position has a multiple of three rows.
        std::map<int, int> perType;
        for (const ranking::RankingRow& row : ranking->Model().Rows()) {
            ++perType[row.typePosition];
        }
        for (const auto& [type, rows] : perType) {
            QCOMPARE(rows % 3, 0);
        }

        auto another = Ranking();
        another->show();
        QTRY_VERIFY(another->Model().rowCount() > 0);
        another->reject(); // closing stops and waits for the workers
        QVERIFY(another->WorkFinished());
        QVERIFY(another->Model().rowCount() < 1200 * 8);
    }

    void aBrokenTypeIsARowThatSaysSoAndCannotBeChosen() {
        Start(1, true);
        std::optional<ranking::RankingRow> chosen;
        auto ranking = Ranking([&](const ranking::RankingRow& row) { chosen = row; });
        QTRY_VERIFY_WITH_TIMEOUT(ranking->WorkFinished(), 60000);
        const std::vector<ranking::RankingRow> rows = ShownRows(*ranking);
        // The broken type comes last in the shown order, with its own mark and a detail naming the
        // missing table.
        QCOMPARE(rows.back().typeName, std::string("Broken"));
        QCOMPARE(rows.back().mark, ranking::Mark::Broken);
        QVERIFY(QString::fromStdString(RankingDetail(rows.back())).contains("MISSING.TBL"));
        auto* table = ranking->findChild<QTableView*>(QStringLiteral("RankingTable"));
        // The broken row is made current and chosen, yet choose is never called with it.
        table->setCurrentIndex(ranking->Shown().index(ranking->Shown().rowCount() - 1, 0));
        ranking->ChooseCurrentRow();
        QVERIFY(!chosen.has_value());
    }

    void theFilterAndTheCheckBoxNarrowTheRows() {
        Start();
        auto ranking = Ranking();
        QTRY_VERIFY_WITH_TIMEOUT(ranking->WorkFinished(), 60000);
        ranking->findChild<QLineEdit*>(QStringLiteral("RankingFilter"))
            ->setText(QString::fromUtf8("даунлайт"));
        QCOMPARE(ranking->Shown().rowCount(), 9); // 3 lamps x 1, 2, 4
        for (const ranking::RankingRow& row : ShownRows(*ranking)) {
            QVERIFY(QString::fromStdString(row.typeName).startsWith(QString::fromUtf8("Даунлайт")));
        }
        ranking->findChild<QLineEdit*>(QStringLiteral("RankingFilter"))->clear();
        // Clearing the filter brings back all 63 rows.
        QCOMPARE(ranking->Shown().rowCount(), 63);
        ranking->findChild<QCheckBox*>(QStringLiteral("RankingCompliantOnly"))->setChecked(true);
        const std::vector<ranking::RankingRow> meets = ShownRows(*ranking);
        QVERIFY(meets.size() < 63);
        for (const ranking::RankingRow& row : meets) {
            QCOMPARE(row.mark, ranking::Mark::Meets);
        }
        // Counting the Meets rows in the whole model shows that the check box hides exactly the
        // others, no more.
        const auto all = ranking->Model().Rows();
        QCOMPARE(static_cast<std::size_t>(std::count_if(
                     all.begin(), all.end(),
                     [](const auto& row) { return row.mark == ranking::Mark::Meets; })),
                 meets.size());
    }

    void theTableGoesToCsvAndPdf() {
        Start();
        auto ranking = Ranking();
        QTRY_VERIFY_WITH_TIMEOUT(ranking->WorkFinished(), 60000);
        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("table.csv"));
        // The chooser stands in for the file dialog, so the click writes straight to csv.
        ranking->SetCsvFileChooser([&](QWidget*) { return csv; });
        QTest::mouseClick(ranking->findChild<QPushButton*>(QStringLiteral("RankingSaveCsv")),
                          Qt::LeftButton);
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes.count("\r\n"), 64); // the heading and 63 rows
        QVERIFY(QString::fromUtf8(bytes).contains(
            QString::fromStdString(ShownRows(*ranking).front().typeName)));

        const QString pdf = folder.filePath(QStringLiteral("table.pdf"));
        // The environment comes from a function. Only its PDF file chooser is set, so saving goes
        // to pdf without a dialog.
        ranking->SetReportEnvironment([&] {
            ReportEnvironment environment;
            environment.choosePdfFile = [&](QWidget*) { return pdf; };
            return environment;
        });
        QTest::mouseClick(ranking->findChild<QPushButton*>(QStringLiteral("RankingSavePdf")),
                          Qt::LeftButton);
        QFile sheets(pdf);
        QVERIFY(sheets.open(QIODevice::ReadOnly));
        const QByteArray document = sheets.readAll();
        // The file must start with the PDF header and be more than 2000 bytes long.
        QVERIFY(document.startsWith("%PDF"));
        QVERIFY(document.size() > 2000);
    }
};

ZORVEL_QTEST_MAIN(RankingWindowTest)
#include "ranking_window_test.moc"
