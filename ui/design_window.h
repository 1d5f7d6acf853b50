#pragma once

// The window "Проект освещения": the lighting design of the main window's last Calculate, as a
// plan to scale beside its figures and verdicts, printed on one A4 sheet by "Печать". Modal,
// centred on the main window, created afresh for each opening and destroyed when closed. The
// design is computed on a thread of its own: the window opens at once with its heading and a
// line saying that the light is being computed, and shows the plan and figures when they are
// ready.

#include "design/design_view.h"
#include "design/photometry_cache.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace zorvel {

class DesignComputation;
struct ReportEnvironment;

class DesignWindow : public QDialog {
    Q_OBJECT
public:
    // Starts computing the design of `calculation` (none: before any Calculate, the window
    // only says to calculate first), with the type's photometry kept in `photometry` or, when
    // it does not hold that type's, read from the photometric file in the database
    // `databaseFolder` with the design and then kept there. `photometry` outlives the window.
    DesignWindow(QWidget* owner, const std::optional<design::LastCalculation>& calculation,
                 design::TypePhotometryCache& photometry,
                 const std::filesystem::path& databaseFolder);
    // Stops a computation still running and waits for its thread.
    ~DesignWindow() override;

    // The design shown; null before any Calculate and until designReady.
    const design::DesignView* View() const { return view_.get(); }

    // Where "Печать" and "Сохранить в PDF..." go; the system's printer and save dialog unless
    // a test puts in its own.
    void SetReportEnvironment(std::function<ReportEnvironment()> environment);

    // Adds the button "Подбор светильника...", which closes the window and then runs `open`.
    void OfferChoiceOfLuminaire(std::function<void()> open);

    // Centred on the owner's frame each time it is shown.
    void setVisible(bool visible) override;

signals:
    // The plan and figures are in the window (View is set) and the buttons enabled.
    void designReady();

private:
    void BuildHeading(const design::LastCalculation& calculation);
    void ShowDesign();
    QWidget* BuildDesign();
    void AddPolarDiagram(QVBoxLayout* side, QWidget* body);
    void BuildHint();
    QPushButton* AddButton(const QString& caption, const QString& name);
    void Print();
    void SavePdf();

    std::unique_ptr<design::DesignView> view_;
    std::function<ReportEnvironment()> environment_;
    QHBoxLayout* buttons_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QLabel* computing_ = nullptr; // where the plan and figures will be; gone once they are
    QPushButton* print_ = nullptr;
    QPushButton* savePdf_ = nullptr;
    design::TypePhotometryCache& photometry_;
    // What the cache held; nothing: the worker reads the file, kept when the design arrives.
    design::TypePhotometryCache::Lookup photometryLookup_;
    // Running, or done and kept until the window goes; none in the hint window.
    std::unique_ptr<DesignComputation> computation_;
};

} // namespace zorvel
