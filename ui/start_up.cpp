#include "ui/start_up.h"

#include "db/files/catalogue.h"
#include "ui/database_message.h"
#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "ui/tip_window.h"
#include "widgets/message_box.h"
#include "widgets/window_placement.h"

#include <QComboBox>
#include <QLineEdit>

namespace zorvel {

bool StartUp(Zorvel& window, const QStringList& filesToImport) {
    // 1. The setting, read once; an empty text is stored as "1" and taken as "1".
    QString showTips = ReadShowTips();
    if (showTips.isEmpty()) {
        WriteShowTips(1);
        showTips = QStringLiteral("1");
    }

    const MainWindowControls& c = window.controls();
    window.design().ResetDesign(); // 3.
    c.Nlamps->setCurrentIndex(0);  // 4. "1"; Nlamps is read when it loses the focus
    c.KZ->setCurrentIndex(3);      // 5. "1.4": its click sets the safety factor
    LuminaireCatalogue catalogue;  // 6.
    if (!ReadOrReportBrokenDatabase(nullptr,
                                    [&] { catalogue = LoadCatalogue(window.database().folder); })) {
        window.close();
        return false;
    }
    window.SetCatalogue(std::move(catalogue));

    // 7. Shown, with the focus in the room length box.
    c.dimens[0]->setFocus(Qt::OtherFocusReason);
    window.show();
    window.activateWindow();
    WaitUntilOnScreen(&window);

    // The files the program was opened with are imported at once, on the import's own thread,
    // also while the tip window below is open; what was added is shown when it has closed.
    window.ImportPhotometricFiles(filesToImport);

    // 8.
    if (IsShowTipsOn(showTips)) {
        window.HoldImportReports(true);
        zorvelTip tip(&window);
        QObject::connect(&tip, &zorvelTip::showTipsChanged, &window,
                         &Zorvel::CopyShowTipsToHelpWindow);
        tip.Open();
        window.HoldImportReports(false);
    }
    return true;
}

} // namespace zorvel
