// The main window's ways into the help window.

#include "main_window.h"

namespace zorvel {

void Zorvel::OnAboutbuttClick() {
    helpWindow_.OpenModal();
}

void Zorvel::CopyShowTipsToHelpWindow(int state) {
    helpWindow_.CopyShowTips(state);
}

} // namespace zorvel
