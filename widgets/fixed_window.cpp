#include "widgets/fixed_window.h"

#include "widgets/program_icon.h"
#include "widgets/twips.h"
#include "widgets/window_font.h"

#include <QWidget>

namespace zorvel {

void SetupFixedWindow(QWidget* window, const QString& caption, int clientWidthTwips,
                      int clientHeightTwips) {
    const Qt::WindowFlags type = window->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setWindowTitle(caption);
    window->setWindowIcon(ProgramIcon());
    window->setFont(WindowFont());
    window->setFixedSize(Twips(clientWidthTwips), Twips(clientHeightTwips));
}

} // namespace zorvel
