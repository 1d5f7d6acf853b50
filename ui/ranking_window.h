#pragma once

// The window "Подбор светильника": every luminaire type of the catalogue with each of its
// lamps and each number of lamps per luminaire, designed for the main window's room and ranked
// in a table that fills while the work runs off the window's thread. Choosing a row hands it
// to the owner; print, PDF and CSV save the table.

#include "ranking/ranking_run.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace zorvel {

class CatalogueWatcher;
class RankingFilterModel;
class RankingTableModel;
struct ReportEnvironment;

class RankingWindow : public QDialog {
    Q_OBJECT
public:
    // Starts the ranking of `request` at once; `store` keeps the types' photometry for the next
    // opening. `choose` is called with the row the user chooses, after the window has closed.
    RankingWindow(QWidget* owner, ranking::RankingRequest request,
                  std::shared_ptr<ranking::PhotometryStore> store,
                  std::function<void(const ranking::RankingRow&)> choose);
    ~RankingWindow() override;

    const RankingTableModel& Model() const { return *model_; }
    // The rows in the order shown, filtered.
    const RankingFilterModel& Shown() const { return *shown_; }
    // Whether the work has ended, done or stopped.
    bool WorkFinished() const;

    // Where "Печать", "Сохранить в PDF..." and "Сохранить CSV..." go; the system's unless a
    // test puts in its own.
    void SetReportEnvironment(std::function<ReportEnvironment()> environment);
    void SetCsvFileChooser(std::function<QString(QWidget*)> choose);

    void setVisible(bool visible) override;
    void done(int result) override;

    // Stops the work (the button "Стоп").
    void StopWork();
    // Chooses the current row (double-click, Enter, "Выбрать").
    void ChooseCurrentRow();

private:
    void BuildControls();
    // Starts the ranking anew (the rows shown are cleared by ShowWorkStarted).
    void StartRun();
    void ShowWorkStarted();
    void StartWork(); // both
    void TakeFinishedRows();
    void ShowDetailOfCurrentRow();
    void Print();
    void SavePdf();
    void SaveCsv();

    ranking::RankingRequest request_;
    std::shared_ptr<ranking::PhotometryStore> store_;
    std::function<void(const ranking::RankingRow&)> choose_;
    std::function<ReportEnvironment()> environment_;
    std::function<QString(QWidget*)> chooseCsvFile_;
    std::unique_ptr<ranking::RankingRun> run_;
    qint64 startedAt_ = 0; // ms since the epoch

    RankingTableModel* model_ = nullptr;
    RankingFilterModel* shown_ = nullptr;
    QLineEdit* filter_ = nullptr;
    QCheckBox* compliantOnly_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* detail_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* stop_ = nullptr;
    QTimer* poll_ = nullptr;
    CatalogueWatcher* watcher_ = nullptr;
};

} // namespace zorvel
