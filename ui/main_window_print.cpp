// The report command (PrintIt).

#include "ui/main_window.h"

#include "report/calculation_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zorvel {

void Zorvel::PrintReport() {
    if (!CheckLuminaireSelection()) {
        return;
    }
    // The count is computed again, whatever the mode; inverse mode stays as it was.
    CalcCountIntoNolums();

    ReportData data;
    data.design = design_;
    data.roomTypeText = c_.Appname->currentText();
    data.luminaireText = c_.Luminame->currentText();
    data.lampText = c_.Lampname->currentText();
    data.lampFlux = lampList_[std::size_t(c_.Lampname->currentIndex())].LampFlux;
    data.countText = c_.Nolums->text();
    data.logo = c_.Logo->pixmap();
    data.luminairePicture = c_.Luminaire->pixmap();
    PrintCalculationReport(this, data, !c_.printprev->isChecked());
}

} // namespace zorvel
