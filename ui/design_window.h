#pragma once

// The window "Проект освещения": the lighting design of the main window's last Calculate, as a
// plan to scale beside its figures and verdicts, printed on one A4 sheet by "Печать". Modal,
// centred on the main window, created afresh for each opening and destroyed when closed.

#include "design/design_view.h"
#include "design/photometry_cache.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace zorvel {

struct ReportEnvironment;

class DesignWindow : public QDialog {
    Q_OBJECT
public:
    // Computes the design of `calculation` (none: before any Calculate, the window only says
    // to calculate first), with the type's photometry from `photometry`, which reads the
    // photometric file in the database `databaseFolder` only when it does not yet hold that
    // type's.
    DesignWindow(QWidget* owner, const std::optional<design::LastCalculation>& calculation,
                 design::TypePhotometryCache& photometry,
                 const std::filesystem::path& databaseFolder);
    ~DesignWindow() override;

    // The design shown; null before any Calculate.
    const design::DesignView* View() const { return view_.get(); }

    // Where "Печать" and "Сохранить в PDF..." go; the system's printer and save dialog unless
    // a test puts in its own.
    void SetReportEnvironment(std::function<ReportEnvironment()> environment);

    // Adds the button "Подбор светильника...", which closes the window and then runs `open`.
    void OfferChoiceOfLuminaire(std::function<void()> open);

    // Centred on the owner's frame each time it is shown.
    void setVisible(bool visible) override;

private:
    void BuildDesign();
    void AddPolarDiagram(QVBoxLayout* side);
    void BuildHint();
    QPushButton* AddButton(const QString& caption, const QString& name);
    void Print();
    void SavePdf();

    std::unique_ptr<design::DesignView> view_;
    std::function<ReportEnvironment()> environment_;
    QHBoxLayout* buttons_ = nullptr;
    QVBoxLayout* column_ = nullptr;
};

} // namespace zorvel
