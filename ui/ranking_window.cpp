#include "ui/ranking_window.h"

#include "report/calculation_report.h"
#include "ui/catalogue_watcher.h"
#include "ui/design_texts.h"
#include "ui/ranking_model.h"
#include "ui/ranking_sheet.h"
#include "ui/regional_separator.h"
#include "widgets/program_icon.h"
#include "widgets/qt_text.h"
#include "widgets/twips.h"
#include "widgets/window_font.h"
#include "widgets/window_placement.h"

#include "db/files/catalogue.h"
#include "db/files/database_error.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace zorvel {

namespace {

// How often the window takes the rows the workers have finished, ms: often until the first
// rows are shown, so that they come at once; then often enough that the table fills as they
// finish, seldom enough that redrawing it takes little from the workers and the user.
constexpr int FirstRowsPollInterval = 5;
constexpr int FillPollInterval = 100;

// The system's printer, and the save dialog proposing the table's own file name.
ReportEnvironment RankingEnvironment() {
    ReportEnvironment environment = ReportEnvironment::System();
    environment.choosePdfFile = [](QWidget* parent) {
        return ChoosePdfFileName(parent, QStringLiteral("Сохранить таблицу в PDF"),
                                 QStringLiteral("Подбор светильника.pdf"));
    };
    return environment;
}

QString ChooseCsvFile(QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить CSV"),
                                        QStringLiteral("Подбор светильника.csv"),
                                        QStringLiteral("Таблица CSV (*.csv)"));
}

// Enter on the table chooses its current row; elsewhere it keeps its meaning.
class EnterChooses : public QObject {
public:
    EnterChooses(QObject* parent, std::function<void()> choose)
        : QObject(parent), choose_(std::move(choose)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                choose_();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> choose_;
};

QString RoomSummary(const ranking::RankingRoom& room, const std::string& separator) {
    const LightingDesign& d = room.design;
    const bool european = d.NormSystem == EuropeanNorms;
    return QStringLiteral("Помещение %1 × %2 × %3 м, рабочая плоскость %4 м; %5 освещенность "
                          "%6 лк (нормы %7), коэффициент запаса %8")
        .arg(Text(ShortDecimals(d.RoomLength, 2, separator)),
             Text(ShortDecimals(d.RoomWidth, 2, separator)),
             Text(ShortDecimals(d.RoomHeight, 2, separator)),
             Text(ShortDecimals(d.PlaneHeight, 2, separator)),
             european ? QStringLiteral("средняя") : QStringLiteral("минимальная"),
             Text(ShortDecimals(d.RequiredIlluminance(), 1, separator)),
             european ? QStringLiteral("европейские") : QStringLiteral("российские"),
             Text(ShortDecimals(d.SafetyFactor, 2, separator)));
}

} // namespace

RankingWindow::RankingWindow(QWidget* owner, ranking::RankingRequest request,
                             std::shared_ptr<ranking::PhotometryStore> store,
                             std::function<void(const ranking::RankingRow&)> choose)
    : QDialog(owner), request_(std::move(request)), store_(std::move(store)),
      choose_(std::move(choose)), environment_(RankingEnvironment), chooseCsvFile_(ChooseCsvFile) {
    setObjectName(QStringLiteral("RankingWindow"));
    setWindowTitle(QStringLiteral("Подбор светильника"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint);
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());
    // The work starts first: the room is prepared while the window is built.
    StartRun();
    BuildControls();

    // The catalogue changed on disk while the window is open: rank it again as it now is.
    watcher_ = new CatalogueWatcher(this);
    connect(watcher_, &CatalogueWatcher::catalogueChanged, this, [this] {
        try {
            request_.catalogue = LoadCatalogue(request_.databaseFolder);
        } catch (const DatabaseError&) {
            request_.catalogue.clear(); // unreadable: nothing to rank
        }
        StartWork();
    });
    watcher_->Watch(request_.databaseFolder);
    ShowWorkStarted();
}

RankingWindow::~RankingWindow() {
    run_.reset(); // stops and waits for the workers before the store goes
}

void RankingWindow::BuildControls() {
    auto* column = new QVBoxLayout(this);
    const std::string separator = RegionalDecimalSeparator();

    auto* heading = new QLabel(RoomSummary(request_.room, separator), this);
    heading->setObjectName(QStringLiteral("RankingHeading"));
    heading->setWordWrap(true);
    column->addWidget(heading);

    auto* filters = new QHBoxLayout;
    auto* filterCaption = new QLabel(QStringLiteral("&Название:"), this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("RankingFilter"));
    filter_->setPlaceholderText(QStringLiteral("часть названия светильника или лампы"));
    filter_->setClearButtonEnabled(true);
    filterCaption->setBuddy(filter_);
    compliantOnly_ = new QCheckBox(QStringLiteral("&Только выполняющие все нормы"), this);
    compliantOnly_->setObjectName(QStringLiteral("RankingCompliantOnly"));
    filters->addWidget(filterCaption);
    filters->addWidget(filter_, 1);
    filters->addSpacing(Twips(240));
    filters->addWidget(compliantOnly_);
    column->addLayout(filters);

    model_ = new RankingTableModel(request_.room.design.NormSystem, separator, this);
    shown_ = new RankingFilterModel(this);
    shown_->setSourceModel(model_);
    connect(filter_, &QLineEdit::textChanged, shown_, &RankingFilterModel::SetNameFilter);
    connect(compliantOnly_, &QCheckBox::toggled, shown_, &RankingFilterModel::SetCompliantOnly);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("RankingTable"));
    table_->setModel(shown_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSortingEnabled(true);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    // The ranking's own order: compliant first, then by power.
    table_->sortByColumn(static_cast<int>(RankingColumn::Mark), Qt::AscendingOrder);
    table_->setColumnWidth(static_cast<int>(RankingColumn::Type), Twips(3600));
    table_->setColumnWidth(static_cast<int>(RankingColumn::Lamps), Twips(2600));
    for (int c = static_cast<int>(RankingColumn::Count); c < static_cast<int>(RankingColumn::Mark);
         ++c) {
        table_->setColumnWidth(
            c, Twips(c == static_cast<int>(RankingColumn::WattsPer100Lux) ? 1500 : 900));
    }
    table_->setMinimumSize(Twips(15600), Twips(5400));
    table_->installEventFilter(new EnterChooses(table_, [this] { ChooseCurrentRow(); }));
    connect(table_, &QTableView::doubleClicked, this, [this] { ChooseCurrentRow(); });
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { ShowDetailOfCurrentRow(); });
    column->addWidget(table_, 1);

    detail_ = new QLabel(this);
    detail_->setObjectName(QStringLiteral("RankingDetail"));
    detail_->setWordWrap(true);
    detail_->setMinimumHeight(2 * detail_->fontMetrics().height());
    column->addWidget(detail_);

    auto* work = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("RankingProgress"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("RankingStatus"));
    stop_ = new QPushButton(QStringLiteral("Стоп"), this);
    stop_->setObjectName(QStringLiteral("RankingStop"));
    stop_->setAutoDefault(false);
    connect(stop_, &QPushButton::clicked, this, &RankingWindow::StopWork);
    work->addWidget(progress_, 1);
    work->addWidget(status_, 1);
    work->addWidget(stop_);
    column->addLayout(work);

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const QString& caption, const QString& name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        button->setMinimumWidth(Twips(1200));
        buttons->addWidget(button);
        return button;
    };
    connect(addButton(QStringLiteral("&Выбрать"), QStringLiteral("RankingChoose")),
            &QPushButton::clicked, this, &RankingWindow::ChooseCurrentRow);
    connect(addButton(QStringLiteral("&Печать"), QStringLiteral("RankingPrint")),
            &QPushButton::clicked, this, &RankingWindow::Print);
    connect(addButton(QStringLiteral("Сохранить в &PDF..."), QStringLiteral("RankingSavePdf")),
            &QPushButton::clicked, this, &RankingWindow::SavePdf);
    connect(addButton(QStringLiteral("Сохранить &CSV..."), QStringLiteral("RankingSaveCsv")),
            &QPushButton::clicked, this, &RankingWindow::SaveCsv);
    buttons->addStretch(1);
    connect(addButton(QStringLiteral("&Закрыть"), QStringLiteral("RankingClose")),
            &QPushButton::clicked, this, &QDialog::reject);
    column->addLayout(buttons);

    poll_ = new QTimer(this);
    connect(poll_, &QTimer::timeout, this, &RankingWindow::TakeFinishedRows);
}

void RankingWindow::StartRun() {
    run_.reset();
    startedAt_ = QDateTime::currentMSecsSinceEpoch();
    run_ = std::make_unique<ranking::RankingRun>(request_, store_);
}

void RankingWindow::StartWork() {
    StartRun();
    ShowWorkStarted();
}

void RankingWindow::ShowWorkStarted() {
    model_->Clear();
    detail_->clear();
    progress_->setRange(0, std::max<int>(1, static_cast<int>(request_.catalogue.size())));
    progress_->setValue(0);
    status_->setText(QStringLiteral("Расчет..."));
    stop_->setEnabled(true);
    poll_->start(FirstRowsPollInterval);
}

bool RankingWindow::WorkFinished() const {
    return run_ == nullptr || (run_->Finished() && !poll_->isActive());
}

void RankingWindow::TakeFinishedRows() {
    if (run_ == nullptr) {
        poll_->stop();
        return;
    }
    const bool finished = run_->Finished(); // before taking: no row is left behind
    // The best row stays the current one while rows come in, unless the user chose another.
    const bool currentAtTop =
        !table_->currentIndex().isValid() || table_->currentIndex().row() == 0;
    model_->Append(run_->TakeRows());
    progress_->setValue(run_->TypesDone());
    if (model_->rowCount() > 0 && poll_->interval() != FillPollInterval) {
        poll_->setInterval(FillPollInterval);
    }
    if (currentAtTop && shown_->rowCount() > 0) {
        table_->setCurrentIndex(shown_->index(
            0, table_->currentIndex().column() < 0 ? 0 : table_->currentIndex().column()));
    }
    if (!finished) {
        return;
    }
    poll_->stop();
    stop_->setEnabled(false);
    const double seconds = double(QDateTime::currentMSecsSinceEpoch() - startedAt_) / 1000;
    const QString rows = QString::number(model_->rowCount());
    status_->setText(run_->Stopped()
                         ? QStringLiteral("Остановлено: %1 вариантов").arg(rows)
                         : QStringLiteral("Готово: %1 вариантов за %2 с")
                               .arg(rows, Text(ShortDecimals(seconds, seconds < 1 ? 2 : 1,
                                                             RegionalDecimalSeparator()))));
}

void RankingWindow::StopWork() {
    if (run_ != nullptr) {
        run_->Stop();
    }
}

void RankingWindow::ShowDetailOfCurrentRow() {
    const QModelIndex current = shown_->mapToSource(table_->currentIndex());
    if (!current.isValid()) {
        detail_->clear();
        return;
    }
    const ranking::RankingRow& row = model_->Row(current.row());
    detail_->setText(Text(row.typeName + ", " + RankingCell(row, RankingColumn::Lamps, {}) + ": " +
                          RankingDetail(row)));
}

void RankingWindow::ChooseCurrentRow() {
    const QModelIndex current = shown_->mapToSource(table_->currentIndex());
    if (!current.isValid()) {
        return;
    }
    const ranking::RankingRow row = model_->Row(current.row());
    if (row.mark == ranking::Mark::Broken || !row.design) {
        return; // nothing to design
    }
    accept();
    if (choose_) {
        choose_(row);
    }
}

static std::vector<const ranking::RankingRow*> ShownRows(const RankingFilterModel& shown,
                                                         const RankingTableModel& model) {
    std::vector<const ranking::RankingRow*> rows;
    for (int k = 0; k < shown.rowCount(); ++k) {
        rows.push_back(&model.Row(shown.mapToSource(shown.index(k, 0)).row()));
    }
    return rows;
}

void RankingWindow::SetReportEnvironment(std::function<ReportEnvironment()> environment) {
    environment_ = std::move(environment);
}

void RankingWindow::SetCsvFileChooser(std::function<QString(QWidget*)> choose) {
    chooseCsvFile_ = std::move(choose);
}

void RankingWindow::Print() {
    PrintRankingSheets(this, {request_.room, RegionalDecimalSeparator()},
                       ShownRows(*shown_, *model_), environment_());
}

void RankingWindow::SavePdf() {
    SaveRankingSheetsAsPdf(this, {request_.room, RegionalDecimalSeparator()},
                           ShownRows(*shown_, *model_), environment_());
}

void RankingWindow::SaveCsv() {
    const QString fileName = chooseCsvFile_ ? chooseCsvFile_(this) : QString();
    if (!fileName.isEmpty()) {
        SaveRankingCsv(this, fileName, {request_.room, RegionalDecimalSeparator()},
                       ShownRows(*shown_, *model_));
    }
}

void RankingWindow::setVisible(bool visible) {
    if (visible && !isVisible()) {
        adjustSize();
        CentreOnOwner(this, parentWidget());
    }
    QDialog::setVisible(visible);
}

void RankingWindow::done(int result) {
    // Closing stops the work at once: each worker ends after the row it is making.
    poll_->stop();
    run_.reset();
    QDialog::done(result);
}

} // namespace zorvel
