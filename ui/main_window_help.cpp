// The main window's ways into the help window.

#include "main_window.h"

namespace zorvel {

void Zorvel::OnAboutbuttClick() {
    // The help window opens here, modal.
}

void Zorvel::CopyShowTipsToHelpWindow(int state) {
    // The tip window's box is copied into the help window's box here.
    (void)state;
}

} // namespace zorvel
